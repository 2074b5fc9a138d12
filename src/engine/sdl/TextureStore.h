#pragma once
// The textures of the window, by file. A texture is shared by every load of its file and
// given back when the last user releases it, but only once a frame has been presented
// after that, and a few at a time between frames: a screen that follows another and shows
// the same files takes them over instead of reading them again, and the new screen's
// first frame never waits for the old one's textures to go. A texture given back that the
// next screen names ahead stays, as if read ahead. Files kept for the app (the sheets
// several screens share) are never given back. Images named ahead of need are decoded by the worker and made
// into textures a few a frame, so that the screen that shows them finds them ready.
// A picture larger than `TextureUploads::gradualFromPixels` is made into its texture over
// the frames after it is first shown (see GradualTexture): draws ask drawSource() for the
// texture and the part of it to draw from. A picture loaded before its file has arrived
// (in the browser) has its size from the file's header at once and is drawn from the frame
// after its file arrives. Textures are made and drawn on the game thread only.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Display.h"
#include "engine/sdl/DecodeWorker.h"
#include "engine/sdl/GradualTexture.h"
#include "engine/sdl/ImageFiles.h"
#include "engine/sdl/SdlHandles.h"

namespace engine {
class Logger;
}

namespace engine::sdl {

struct ImageVariant {
    std::string suffix = "@2x";
    double fromScale = 1.5;
};

// How pictures become textures: from gradualFromPixels on, gradually, bandRows rows of the
// whole texture at a time.
struct TextureUploads {
    std::size_t gradualFromPixels = std::numeric_limits<std::size_t>::max();  // never, unless set
    int bandRows = 128;
};

class TextureStore {
public:
    TextureStore(SDL_Renderer& renderer, DecodeWorker& worker, Logger& log, ImageVariant variant,
                 TextureUploads uploads);

    // The file an image name stands for at this image scale (ImageFiles.h), chosen once per
    // name and scale: the asset folder does not change while the game runs.
    ImageFile choose(const std::filesystem::path& assetDir, const std::string& file, double imageScale);
    // The texture of `file` below `assetDir` at this image scale; id -1 when it cannot be read.
    Texture load(const std::filesystem::path& assetDir, const std::string& file, double imageScale);
    // One user fewer; without users the texture goes after the next present.
    void release(int id);
    // The files the next screen will show: decoded on the worker, made into textures over
    // the next frames. Replaces the previous wish; what was made for it and not taken goes.
    void prefetch(const std::filesystem::path& assetDir, const std::vector<std::string>& files, double imageScale);
    // The same for files already chosen.
    void prefetch(const std::vector<ChosenImage>& images);
    // A frame was presented, or the one on screen stays as it was: nothing given back
    // before this is drawn any more.
    void noteFrameShown() { ++presented_; }
    // Between frames, after one was presented: gives back what nobody took over for about
    // `releaseBudgetMs`, then makes textures of decoded pictures for about `budgetMs` (at
    // least one of each).
    void afterPresent(double budgetMs, double releaseBudgetMs = 2);
    // Something is left to do between frames: textures to give back, pictures read ahead
    // still coming, memory to return.
    bool hasWorkBetweenFrames() const;

    // The texture to draw `area` of picture `id` from, and where in it that part lies; no
    // texture when there is none.
    using DrawSource = GradualTexture::Source;
    DrawSource drawSource(int id, const SDL_Rect& area);
    // The whole texture of picture `id`: null when there is none, or while it is still
    // being made gradually.
    SDL_Texture* get(int id) const;
    bool held(int id) const;              // the picture is still in the store
    bool hasTexture(const std::filesystem::path& file) const;  // made of this file, ready to draw
    bool uploadsPending() const;          // a picture is still being made gradually
    std::size_t textureCount() const;     // every texture held, in use or not
    std::size_t textureBytes() const;     // their pixels, 4 bytes each
    std::size_t bytesInUse() const;       // the pixels of those a screen shows now
    bool prefetchSettled() const;         // every wished file decoded and made into a texture
    // Whether a picture loaded before its file arrived has got its texture since the last call.
    bool takeLateArrivals();

private:
    struct Entry {
        TexturePtr texture;
        std::unique_ptr<GradualTexture> gradual;  // until its whole texture is full
        std::filesystem::path path;
        std::string name;  // as the game asked for it
        int width = 0;
        int height = 0;
        double scale = 1;
        int users = 0;
        bool wished = false;  // made ahead of need, not yet taken
        bool late = false;    // loaded before its file arrived: sized, not drawn until it is here
        bool failed = false;  // arrived late and could not be read: nothing is drawn of it
        std::uint64_t generation = 0;  // tells a slot's textures apart
        bool occupied() const { return texture || gradual || late || failed; }
    };
    // A texture given back; it goes once `presented_` has passed `shownWhenGiven`.
    struct Unused {
        int id = -1;
        std::uint64_t generation = 0;
        std::uint64_t shownWhenGiven = 0;
    };
    void giveBack(int id);
    bool releaseUnused(double budgetMs);
    int store(const ImageFile& file, SurfacePtr surface, const std::string& name);
    int storeLate(const ImageFile& file, const std::string& name);
    // An entry for this file as the game named it, of this size in pixels, not yet placed.
    static Entry entryOf(const ImageFile& file, const std::string& name, int width, int height);
    int place(Entry entry);
    void makeArrivedTextures(Uint64 start, double budgetMs);
    void drop(int id);
    void fillGradualTextures(Uint64 start, double budgetMs);

    SDL_Renderer& renderer_;
    DecodeWorker& worker_;
    Logger& log_;
    ImageVariant variant_;
    TextureUploads uploads_;
    std::vector<Entry> entries_;               // by texture id; an empty texture is a free slot
    std::map<std::filesystem::path, int> byPath_;
    std::map<std::pair<std::string, double>, ImageFile> chosen_;
    std::set<std::filesystem::path> judged_;  // files looked at for a cut once in this run
    struct Wish {
        std::string name;
        double scale = 1;
    };
    std::map<std::filesystem::path, Wish> wishes_;
    std::deque<Unused> unused_;                // released, to go once a frame has been presented
    std::uint64_t presented_ = 0;              // frames presented so far
    std::uint64_t nextGeneration_ = 1;
    bool lateArrived_ = false;
    int framesToTrim_ = 0;                     // frames until freed memory goes back to the system
};

}  // namespace engine::sdl
