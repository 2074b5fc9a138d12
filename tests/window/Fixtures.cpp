/*
 * Makes the image and sound files the window tests load, and reads pixels back out of surfaces to
 * compare colours. The PNG writers share one path: a new RGBA32 surface, opaque fills, then a save
 * that creates the folder. The tone writers compute the same sine samples, stored raw behind a WAV
 * header or encoded with LAME, and need their folder to exist already. A failed surface, PNG save
 * or encoder step throws.
 */
#include "Fixtures.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <vector>

#include <SDL_image.h>
#include <lame/lame.h>

#include "engine/sdl/SdlHandles.h"

namespace windowtest {

std::string describe(Rgb c) {
    return "rgb(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

// The channels promote to int before subtracting, so the order of a and b doesn't matter. The
// limit is inclusive: with tolerance 12, 100 is near 112 but not 113.
bool near(Rgb a, Rgb b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

namespace {

engine::sdl::SurfacePtr newSurface(int w, int h) {
    engine::sdl::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!s) throw std::runtime_error(std::string("no surface: ") + SDL_GetError());
    return s;
}

void fill(SDL_Surface& s, const SDL_Rect& area, Rgb c) {
    SDL_FillRect(&s, &area, SDL_MapRGBA(s.format, c.r, c.g, c.b, 255));
}

void save(SDL_Surface& s, const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    if (IMG_SavePNG(&s, file.string().c_str()) != 0) throw std::runtime_error("cannot write " + file.string());
}

// Low byte first, as WAV requires on any host: 22050 (0x5622) in two bytes goes out as 22 56.
void putLe(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

void writeSolidPng(const std::filesystem::path& file, int w, int h, Rgb colour) {
    auto s = newSurface(w, h);
    fill(*s, SDL_Rect{0, 0, w, h}, colour);
    save(*s, file);
}

void writeStripPng(const std::filesystem::path& file, int frameSize, const std::vector<Rgb>& colours) {
    auto s = newSurface(frameSize * static_cast<int>(colours.size()), frameSize);
    for (std::size_t k = 0; k < colours.size(); ++k) {
        fill(*s, SDL_Rect{static_cast<int>(k) * frameSize, 0, frameSize, frameSize}, colours[k]);
    }
    save(*s, file);
}

void writeToneWav(const std::filesystem::path& file, int milliseconds, double frequency) {
    constexpr std::uint32_t rate = 22050;
    // Multiplying before dividing keeps fractions of a second: 400 ms gives 8820 samples.
    const auto samples = static_cast<std::uint32_t>(rate * static_cast<std::uint32_t>(milliseconds) / 1000);
    std::ofstream out(file, std::ios::binary);
    out.write("RIFF", 4);
    // Counts the bytes after this field: 4 for WAVE, 24 for the format chunk, 8 for the data
    // header, then the samples. 8820 samples give 17676.
    putLe(out, 36 + samples * 2, 4);
    out.write("WAVEfmt ", 8);
    putLe(out, 16, 4);
    putLe(out, 1, 2);         // PCM
    putLe(out, 1, 2);         // mono
    putLe(out, rate, 4);
    putLe(out, rate * 2, 4);  // bytes per second
    putLe(out, 2, 2);         // block align
    putLe(out, 16, 2);        // bits per sample
    out.write("data", 4);
    putLe(out, samples * 2, 4);
    for (std::uint32_t i = 0; i < samples; ++i) {
        const double v = std::sin(2 * std::numbers::pi * frequency * i / rate) * 8000;
        // The mask keeps the 16-bit two's complement of negative samples: -1 becomes 0xFFFF.
        putLe(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(v)) & 0xFFFF, 2);
    }
}

void writeToneMp3(const std::filesystem::path& file, int milliseconds, double frequency) {
    constexpr int rate = 22050;
    const int samples = rate * milliseconds / 1000;
    std::vector<short> pcm(static_cast<std::size_t>(samples));
    for (int i = 0; i < samples; ++i) {
        pcm[static_cast<std::size_t>(i)] = static_cast<short>(std::sin(2 * std::numbers::pi * frequency * i / rate) * 8000);
    }
    struct LameDeleter {
        void operator()(lame_global_flags* l) const { lame_close(l); }
    };
    std::unique_ptr<lame_global_flags, LameDeleter> lame(lame_init());
    if (!lame) throw std::runtime_error("lame_init failed");
    lame_set_in_samplerate(lame.get(), rate);
    lame_set_num_channels(lame.get(), 1);
    lame_set_mode(lame.get(), MONO);
    lame_set_brate(lame.get(), 64);
    // Applies the settings above, so it must come after them and before any encoding.
    if (lame_init_params(lame.get()) < 0) throw std::runtime_error("lame parameters refused");
    // LAME's worst case for encoding is 1.25 bytes per sample plus 7200; the second 7200 leaves
    // room for the flush.
    std::vector<unsigned char> out(static_cast<std::size_t>(samples) * 5 / 4 + 7200 + 7200);
    int used = lame_encode_buffer(lame.get(), pcm.data(), pcm.data(), samples, out.data(), static_cast<int>(out.size()));
    if (used < 0) throw std::runtime_error("mp3 encoding failed");
    // Appends the frames LAME still holds back; without it the end of the tone would be missing.
    used += lame_encode_flush(lame.get(), out.data() + used, static_cast<int>(out.size()) - used);
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(out.data()), used);
}

Rgb pixelAt(const SDL_Surface& surface, int x, int y) {
    if (x < 0 || y < 0 || x >= surface.w || y >= surface.h) throw std::out_of_range("pixel outside the frame");
    // Rows are pitch bytes apart, which may be more than four times the width.
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
    Uint8 r = 0;
    Uint8 g = 0;
    Uint8 b = 0;
    Uint32 value = 0;
    // Copies four bytes, so the surface must have 32-bit pixels.
    std::memcpy(&value, row + x * 4, 4);
    SDL_GetRGB(value, surface.format, &r, &g, &b);
    return Rgb{r, g, b};
}

}  // namespace windowtest
