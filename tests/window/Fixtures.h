#pragma once
// Small files the window tests make for themselves: flat-colour PNGs, a two-frame sheet,
// short WAV tones. Their folders are scratch folders (support/ScratchFolder.h).

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <SDL.h>

#include "support/ScratchFolder.h"

namespace windowtest {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    bool operator==(const Rgb&) const = default;
};

std::string describe(Rgb c);
// Channel-wise closeness (filtering and blending may move a colour a little).
bool near(Rgb a, Rgb b, int tolerance = 12);

using boxing::testkit::ScratchFolder;

// A w x h PNG in one colour.
void writeSolidPng(const std::filesystem::path& file, int w, int h, Rgb colour);
// A PNG of equal square frames side by side, frame k in colours[k - 1].
void writeStripPng(const std::filesystem::path& file, int frameSize, const std::vector<Rgb>& colours);
// A mono 16-bit WAV tone.
void writeToneWav(const std::filesystem::path& file, int milliseconds, double frequency);
// The same tone as an MP3 (the game's sound format).
void writeToneMp3(const std::filesystem::path& file, int milliseconds, double frequency);

// The pixel at (x, y) of an RGBA32 surface.
Rgb pixelAt(const SDL_Surface& surface, int x, int y);

}  // namespace windowtest
