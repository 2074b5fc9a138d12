#pragma once
// The textures of the window, by file. A texture is shared by every load of its file and
// given back when the last user releases it, but only after the next frame has been
// presented: a screen that follows another and shows the same files takes them over
// instead of reading them again. Files kept for the app (the sheets several screens share)
// are never given back. Images named ahead of need are decoded by the worker and made
// into textures a few a frame, so that the screen that shows them finds them ready.
// Textures are made and drawn on the game thread only.

#include <cstddef>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/Display.h"
#include "engine/sdl/DecodeWorker.h"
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

class TextureStore {
public:
    TextureStore(SDL_Renderer& renderer, DecodeWorker& worker, Logger& log, ImageVariant variant);

    // The texture of `file` below `assetDir` at this image scale; id -1 when it cannot be read.
    Texture load(const std::filesystem::path& assetDir, const std::string& file, double imageScale);
    // One user fewer; without users the texture goes after the next present.
    void release(int id);
    // This file's texture (whichever variant) lives as long as the store.
    void keepForApp(const std::string& file);
    // The files the next screen will show: decoded on the worker, made into textures over
    // the next frames. Replaces the previous wish; what was made for it and not taken goes.
    void prefetch(const std::filesystem::path& assetDir, const std::vector<std::string>& files, double imageScale);
    // The same for files already chosen.
    void prefetch(const std::vector<ChosenImage>& images);
    // After a frame was presented: gives back what nobody took over, then makes textures of
    // decoded pictures for about `budgetMs` (at least one).
    void afterPresent(double budgetMs);

    SDL_Texture* get(int id) const;
    std::size_t textureCount() const;     // every texture held, in use or not
    std::size_t textureBytes() const;     // their pixels, 4 bytes each
    bool prefetchSettled() const;         // every wished file decoded and made into a texture

private:
    struct Entry {
        TexturePtr texture;
        std::filesystem::path path;
        std::string name;  // as the game asked for it
        int width = 0;
        int height = 0;
        double scale = 1;
        int users = 0;
        bool kept = false;
        bool wished = false;  // made ahead of need, not yet taken
    };
    int store(const ImageFile& file, SurfacePtr surface, const std::string& name);
    void drop(int id);

    SDL_Renderer& renderer_;
    DecodeWorker& worker_;
    Logger& log_;
    ImageVariant variant_;
    std::vector<Entry> entries_;               // by texture id; an empty texture is a free slot
    std::map<std::filesystem::path, int> byPath_;
    std::set<std::filesystem::path> judged_;  // files looked at for a cut once in this run
    std::set<std::string> keptNames_;
    struct Wish {
        std::string name;
        double scale = 1;
    };
    std::map<std::filesystem::path, Wish> wishes_;
    std::vector<int> unused_;                  // released, to go after the next present
    int framesToTrim_ = 0;                     // frames until freed memory goes back to the system
};

}  // namespace engine::sdl
