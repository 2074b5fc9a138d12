/*
 * Keeps the game's images as textures in a table of slots, where a texture's id is its slot number
 * and byPath_ finds the slot of a file. load and release count users; a texture without users
 * either waits as wished for a coming screen or is queued in unused_ to be destroyed later.
 * prefetch records the wishes and has the worker decode the files not held yet. afterPresent does
 * the slow part between frames within time budgets: destroying, uploading, filling in late
 * pictures and completing gradual ones.
 */
#include "engine/sdl/TextureStore.h"

#include <algorithm>
#include <system_error>

#include <SDL_image.h>

#include "engine/FileCompleteness.h"
#include "engine/ImageHeader.h"
#include "engine/Log.h"
#include "engine/sdl/AssetArrival.h"
#include "engine/sdl/SdlMemory.h"

namespace engine::sdl {

namespace {
// The countdown is lowered in the same afterPresent call that starts it, so the memory goes back
// two calls later; a new start in between begins it again.
constexpr int trimDelayFrames = 3;
}  // namespace

TextureStore::TextureStore(SDL_Renderer& renderer, DecodeWorker& worker, Logger& log, ImageVariant variant,
                           TextureUploads uploads)
    : renderer_(renderer), worker_(worker), log_(log), variant_(std::move(variant)), uploads_(uploads) {}

// The answer is remembered per name and scale. Later calls therefore get the same path, which the
// other tables use as their key, even if the files on disk have changed.
ImageFile TextureStore::choose(const std::filesystem::path& assetDir, const std::string& file, double imageScale) {
    const auto key = std::make_pair(file, imageScale);
    auto it = chosen_.find(key);
    if (it == chosen_.end()) {
        it = chosen_.emplace(key, chooseImageFile(assetDir, file, imageScale, variant_.suffix, variant_.fromScale)).first;
    }
    return it->second;
}

// Tries the cheapest source first: a texture already held, then the worker's decoded picture, then
// a placeholder for a file not yet arrived, and last decoding on the spot, which holds up the
// caller. A successful load adds one user and needs one release; a failure returns a default
// Texture and adds none.
Texture TextureStore::load(const std::filesystem::path& assetDir, const std::string& file, double imageScale) {
    const ImageFile chosen = choose(assetDir, file, imageScale);
    int id = -1;
    // Keyed by the chosen path, so two names that lead to the same file share one texture and one
    // user count.
    if (auto it = byPath_.find(chosen.path); it != byPath_.end()) {
        id = it->second;
    } else {
        SurfacePtr surface = worker_.take(chosen.path);
        if (!surface && !assetArrived(chosen.path)) {
            id = storeLate(chosen, file);
            if (id < 0) return Texture{};
        }
        if (id < 0 && !surface) surface = decodeImage(chosen.path);
        if (id < 0 && !surface) {
            // A missing file is reported by the display; a broken one is reported here.
            std::error_code ec;
            if (std::filesystem::exists(chosen.path, ec)) log_.warn("image: cannot load " + file + ": " + IMG_GetError());
            return Texture{};
        }
        if (id < 0) id = store(chosen, std::move(surface), file);
        if (id < 0) return Texture{};
    }
    Entry& entry = entries_[static_cast<std::size_t>(id)];
    entry.wished = false;
    ++entry.users;
    // The wish is fulfilled. Left in place, it would make release keep the texture for a following
    // screen that never asked for it.
    wishes_.erase(chosen.path);
    Texture result;
    result.id = id;
    result.pixelWidth = entry.width;
    result.pixelHeight = entry.height;
    result.scale = entry.scale;
    return result;
}

// Expects a decoded surface and takes it over. On failure it returns -1 with nothing placed in the
// table, so a later load can try again.
int TextureStore::store(const ImageFile& file, SurfacePtr surface, const std::string& name) {
    // The decoders take a file cut short without a word. Each file is looked at once a run.
    if (judged_.insert(file.path).second) {
        if (auto cut = cutShort(file.path)) {
            log_.warn("image: " + file.path.filename().string() + " " + *cut +
                      ": the file was cut short; showing what could be read of it");
        }
    }
    Entry entry = entryOf(file, name, surface->w, surface->h);
    const std::size_t pixels = static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h);
    // Large pictures are uploaded in bands over several frames to avoid one long stall; the
    // gradual texture keeps the decoded pixels until it is whole. Smaller ones, or formats it does
    // not support, go up in one call.
    if (pixels >= uploads_.gradualFromPixels && GradualTexture::supportsFormat(renderer_, surface->format->format)) {
        entry.gradual = std::make_unique<GradualTexture>(renderer_, std::move(surface), uploads_.bandRows);
    } else {
        TexturePtr texture(SDL_CreateTextureFromSurface(&renderer_, surface.get()));
        if (!texture) {
            log_.warn("image: cannot make a texture of " + name + ": " + SDL_GetError());
            return -1;
        }
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        entry.texture = std::move(texture);
        surface.reset();  // the pixels live in the texture now
    }
    return place(std::move(entry));
}

TextureStore::Entry TextureStore::entryOf(const ImageFile& file, const std::string& name, int width, int height) {
    Entry entry;
    entry.path = file.path;
    entry.name = name;
    entry.width = width;
    entry.height = height;
    entry.scale = file.scale;
    return entry;
}

int TextureStore::place(Entry entry) {
    // Ids are reused along with slots, so the generation is what tells this texture from an
    // earlier one in the same slot.
    entry.generation = nextGeneration_++;
    // Reuse the slot of a texture given back before growing the table.
    std::size_t slot = 0;
    while (slot < entries_.size() && entries_[slot].occupied()) ++slot;
    if (slot == entries_.size()) entries_.emplace_back();
    // Copied first, because the move on the next line empties the entry's own path.
    const std::filesystem::path path = entry.path;
    entries_[slot] = std::move(entry);
    byPath_[path] = static_cast<int>(slot);
    return static_cast<int>(slot);
}

// Places an entry that has a size but no texture, so the caller can lay out the screen at once.
// Until makeArrivedTextures fills it in, drawSource returns a null texture and the picture is
// simply not drawn.
int TextureStore::storeLate(const ImageFile& file, const std::string& name) {
    // The size comes from the file's header, which is here before its bytes.
    const auto size = readImageSize(file.path);
    // Without a size there is nothing to lay out, so no entry is made and load returns a default
    // Texture.
    if (!size) {
        log_.warn("image: " + name + " has not arrived and its size is unknown");
        return -1;
    }
    askForAssetSoon(file.path);
    Entry entry = entryOf(file, name, size->width, size->height);
    entry.late = true;
    return place(std::move(entry));
}

// The start time comes from afterPresent, so uploads already made there count against the same
// budget. One arrived picture is handled even when that budget is spent, otherwise busy frames
// could put it off forever.
void TextureStore::makeArrivedTextures(Uint64 start, double budgetMs) {
    // With a counter running at 10 MHz this is 10,000 ticks, so a budget of 4 ms allows 40,000.
    const double ticksPerMs = static_cast<double>(SDL_GetPerformanceFrequency()) / 1000.0;
    bool first = true;
    for (Entry& entry : entries_) {
        if (!entry.late || !assetArrived(entry.path)) continue;
        if (!first && static_cast<double>(SDL_GetPerformanceCounter() - start) > budgetMs * ticksPerMs) return;
        first = false;
        // Cleared before decoding, so a picture that fails is not tried again every frame. The
        // arrival is reported through lateArrived_ in that case too.
        entry.late = false;
        lateArrived_ = true;
        SurfacePtr surface = worker_.take(entry.path);
        if (!surface) surface = decodeImage(entry.path);
        if (!surface) {
            log_.warn("image: cannot load " + entry.name + " on its arrival: " + IMG_GetError());
            entry.failed = true;
            continue;
        }
        // Only logged: the entry keeps the header's size, which load has already handed out.
        if (surface->w != entry.width || surface->h != entry.height) {
            log_.warn("image: " + entry.name + " arrived at another size than its header said");
        }
        // Drawn from its whole texture (a late picture is never made gradually: the screen waits for nothing).
        TexturePtr texture(SDL_CreateTextureFromSurface(&renderer_, surface.get()));
        if (!texture) {
            log_.warn("image: cannot make a texture of " + entry.name + ": " + SDL_GetError());
            entry.failed = true;
            continue;
        }
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        entry.texture = std::move(texture);
    }
}

// Reading clears the flag, so several arrivals between two calls are reported as one.
bool TextureStore::takeLateArrivals() {
    const bool arrived = lateArrived_;
    lateArrived_ = false;
    return arrived;
}

// Ids out of range, empty slots and releases beyond the number of loads are ignored. After two
// loads the first release only lowers the count; the second decides what happens to the texture.
void TextureStore::release(int id) {
    if (id < 0 || static_cast<std::size_t>(id) >= entries_.size()) return;
    Entry& entry = entries_[static_cast<std::size_t>(id)];
    if (!entry.occupied() || entry.users <= 0) return;
    if (--entry.users == 0) {
        // Named ahead for the screen that follows: it stays for that one, as if read ahead.
        if (wishes_.count(entry.path) != 0) {
            entry.wished = true;
        } else {
            giveBack(id);
        }
    }
}

// Only queues the texture. Destroying it waits until another frame has been shown, which leaves
// the next screen time to take it over without reading the file again.
void TextureStore::giveBack(int id) {
    unused_.push_back(Unused{id, entries_[static_cast<std::size_t>(id)].generation, presented_});
}

void TextureStore::drop(int id) {
    Entry& entry = entries_[static_cast<std::size_t>(id)];
    // The path must be used before the entry is reset, since the reset clears it. Assigning an
    // empty entry destroys the textures and frees the slot.
    byPath_.erase(entry.path);
    entry = Entry{};
}

void TextureStore::prefetch(const std::filesystem::path& assetDir, const std::vector<std::string>& files,
                            double imageScale) {
    std::vector<ChosenImage> chosen;
    for (const std::string& file : files) {
        ImageFile image = choose(assetDir, file, imageScale);
        // Different names can resolve to the same file; the first name is kept and later used in
        // the log.
        const bool seen = std::any_of(chosen.begin(), chosen.end(),
                                      [&image](const ChosenImage& c) { return c.file.path == image.path; });
        if (!seen) chosen.push_back(ChosenImage{file, std::move(image)});
    }
    prefetch(chosen);
}

// Replaces the previous wishes. Files without an entry go to the worker, while those held already
// are only kept from being given back.
void TextureStore::prefetch(const std::vector<ChosenImage>& images) {
    std::vector<std::filesystem::path> toDecode;
    std::map<std::filesystem::path, Wish> wishes;
    for (const ChosenImage& image : images) {
        if (wishes.count(image.file.path) != 0) continue;
        wishes[image.file.path] = Wish{image.name, image.file.scale};
        const auto held = byPath_.find(image.file.path);
        if (held == byPath_.end()) {
            toDecode.push_back(image.file.path);
            continue;
        }
        // Given back by the screen just left and named again: it stays, as if read ahead,
        // instead of going and being read again on the spot.
        Entry& entry = entries_[static_cast<std::size_t>(held->second)];
        // A texture still in use needs no mark now: its path stays in wishes_, and release sets
        // the mark when the last user leaves.
        if (entry.users == 0) entry.wished = true;
    }
    // Made for the previous wish and not taken: given back between frames.
    for (std::size_t id = 0; id < entries_.size(); ++id) {
        Entry& entry = entries_[id];
        if (entry.occupied() && entry.wished && wishes.count(entry.path) == 0) {
            entry.wished = false;
            if (entry.users == 0) giveBack(static_cast<int>(id));
        }
    }
    wishes_ = std::move(wishes);
    worker_.want(toDecode);
}

bool TextureStore::releaseUnused(double budgetMs) {
    const Uint64 start = SDL_GetPerformanceCounter();
    const double ticksPerMs = static_cast<double>(SDL_GetPerformanceFrequency()) / 1000.0;
    bool gaveBack = false;
    // A texture given back at count 7 can go once the count is 8. The queue is in order of giving
    // back, so the first one that is too recent ends the search.
    while (!unused_.empty() && unused_.front().shownWhenGiven < presented_) {
        const Unused next = unused_.front();
        unused_.pop_front();
        Entry& entry = entries_[static_cast<std::size_t>(next.id)];
        // Taken over meanwhile, or its slot holds another texture by now: it stays.
        if (!entry.occupied() || entry.generation != next.generation || entry.users != 0 || entry.wished) {
            continue;
        }
        drop(next.id);
        gaveBack = true;
        // Checked after a drop, so a call with something to destroy destroys at least one, however
        // small the budget.
        if (static_cast<double>(SDL_GetPerformanceCounter() - start) > budgetMs * ticksPerMs) break;
    }
    return gaveBack;
}

void TextureStore::afterPresent(double budgetMs, double releaseBudgetMs) {
    // The driver frees a destroyed texture's pixels only once it has drawn past it, and the
    // last pictures read ahead are freed as they are uploaded: the memory goes back to the
    // system a few frames later.
    if (releaseUnused(releaseBudgetMs)) framesToTrim_ = trimDelayFrames;

    // Taken after the releasing, which has its own budget. The uploads, late arrivals and gradual
    // steps below all share this one.
    const Uint64 start = SDL_GetPerformanceCounter();
    const double ticksPerMs = static_cast<double>(SDL_GetPerformanceFrequency()) / 1000.0;
    while (!wishes_.empty()) {
        auto decoded = worker_.takeAnyReady();
        if (!decoded) break;
        auto wish = wishes_.find(decoded->first);
        // The picture is no longer wished for, or was loaded in the meantime: its pixels are
        // discarded when decoded goes out of scope.
        if (wish == wishes_.end() || byPath_.count(decoded->first) != 0) continue;
        const ImageFile file{decoded->first, wish->second.scale};
        const int id = store(file, std::move(decoded->second), wish->second.name);
        // Removed even when the upload failed, so it is not repeated every frame; a later load
        // makes its own attempt.
        wishes_.erase(wish);
        if (id >= 0) {
            Entry& entry = entries_[static_cast<std::size_t>(id)];
            // The texture has no user yet. The mark protects it until load takes it over or a new
            // prefetch leaves it out.
            entry.wished = true;
        }
        if (wishes_.empty()) framesToTrim_ = trimDelayFrames;
        if (static_cast<double>(SDL_GetPerformanceCounter() - start) > budgetMs * ticksPerMs) break;
    }
    makeArrivedTextures(start, budgetMs);
    fillGradualTextures(start, budgetMs);
    if (framesToTrim_ > 0 && --framesToTrim_ == 0) returnFreedMemory();
}

// At least one step a frame, so that every picture gets whole; more while time is left.
void TextureStore::fillGradualTextures(Uint64 start, double budgetMs) {
    const double ticksPerMs = static_cast<double>(SDL_GetPerformanceFrequency()) / 1000.0;
    bool first = true;
    for (Entry& entry : entries_) {
        while (entry.gradual && entry.gradual->pending()) {
            if (!first && static_cast<double>(SDL_GetPerformanceCounter() - start) > budgetMs * ticksPerMs) return;
            first = false;
            // A failed step ends this picture's turn for the frame, and the loop goes on with the
            // next one.
            if (!entry.gradual->step()) {
                log_.warn("image: cannot make the whole texture of " + entry.name + ": " + SDL_GetError() +
                          "; it is drawn from pages");
                break;
            }
            if (entry.gradual->full()) {
                log_.line("image: " + entry.name + " whole, drawn from " + std::to_string(entry.gradual->pageCount()) +
                          " pages until now");
                // The whole texture is taken out before the reset, which would destroy it with the
                // pages. From here on drawSource uses it instead of the pages.
                entry.texture = entry.gradual->takeFull();
                entry.gradual.reset();  // its pages and decoded pixels
                framesToTrim_ = trimDelayFrames;
            }
        }
    }
}

// A gradual picture chooses the texture and the area within it; otherwise the area is passed
// through unchanged. The texture may be null, which the caller has to check.
TextureStore::DrawSource TextureStore::drawSource(int id, const SDL_Rect& area) {
    if (id < 0 || static_cast<std::size_t>(id) >= entries_.size()) return DrawSource{};
    Entry& entry = entries_[static_cast<std::size_t>(id)];
    if (entry.gradual) return entry.gradual->source(area);
    return DrawSource{entry.texture.get(), area};
}

bool TextureStore::held(int id) const {
    return id >= 0 && static_cast<std::size_t>(id) < entries_.size() && entries_[static_cast<std::size_t>(id)].occupied();
}

// A late picture has an entry under its path but no texture, so the answer is false until it has
// been filled in.
bool TextureStore::hasTexture(const std::filesystem::path& file) const {
    const auto it = byPath_.find(file);
    if (it == byPath_.end()) return false;
    const Entry& entry = entries_[static_cast<std::size_t>(it->second)];
    return entry.texture || entry.gradual;
}

bool TextureStore::uploadsPending() const {
    return std::any_of(entries_.begin(), entries_.end(), [](const Entry& e) { return e.gradual && e.gradual->pending(); });
}

// Returns null for a picture still drawn from pages, because its whole texture is set only when
// complete; drawSource covers both cases.
SDL_Texture* TextureStore::get(int id) const {
    if (id < 0 || static_cast<std::size_t>(id) >= entries_.size()) return nullptr;
    return entries_[static_cast<std::size_t>(id)].texture.get();
}

std::size_t TextureStore::textureCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.occupied(); }));
}

// Calculated from the sizes at 4 bytes a pixel, not asked of SDL: a 1024x512 picture counts as
// 2,097,152 bytes. The pages of gradual pictures are not added.
std::size_t TextureStore::textureBytes() const {
    std::size_t bytes = 0;
    for (const Entry& e : entries_) {
        if (e.occupied()) bytes += static_cast<std::size_t>(e.width) * static_cast<std::size_t>(e.height) * 4;
    }
    return bytes;
}

// Leaves out textures without users, so the difference from textureBytes is what is read ahead or
// waiting to be given back.
std::size_t TextureStore::bytesInUse() const {
    std::size_t bytes = 0;
    for (const Entry& e : entries_) {
        if (e.occupied() && e.users > 0) bytes += static_cast<std::size_t>(e.width) * static_cast<std::size_t>(e.height) * 4;
    }
    return bytes;
}

// The trim countdown counts as work because only afterPresent advances it. Late pictures count
// too: their arrival is noticed only by looking for it there.
bool TextureStore::hasWorkBetweenFrames() const {
    return !unused_.empty() || framesToTrim_ > 0 || !prefetchSettled() || uploadsPending() ||
           std::any_of(entries_.begin(), entries_.end(), [](const Entry& e) { return e.late; });
}

// Wishes can remain after the worker is done, for instance for textures already held, so an idle
// worker with nothing ready also counts as settled.
bool TextureStore::prefetchSettled() const { return wishes_.empty() || (worker_.idle() && worker_.readyCount() == 0); }

}  // namespace engine::sdl
