#pragma once
// Decodes image files ahead of need: a screen names the images the next screen will show,
// and they are read while the player still looks at this one. Nothing waits for it: an image
// that is not ready when it is needed is no longer wanted here, and the game thread reads it
// itself.
//
// The decoding is work done in slices (engine/Threading.h), one slice the first wanted file
// whose bytes have arrived (engine/sdl/AssetArrival.h). Where the build has threads a thread
// of its own decodes as soon as files are wanted; where it has none, each takeAnyReady() with
// nothing ready decodes one file on the game thread, between frames.

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "engine/Threading.h"
#include "engine/sdl/SdlHandles.h"

namespace engine::sdl {

class DecodeWorker final : private SlicedWork {
public:
    using Decode = std::function<SurfacePtr(const std::filesystem::path&)>;

    explicit DecodeWorker(Decode decode);
    ~DecodeWorker();  // drops what is left, once a decode under way has ended
    DecodeWorker(const DecodeWorker&) = delete;
    DecodeWorker& operator=(const DecodeWorker&) = delete;

    // The files wanted from now on, in order. Wishes not in the list are dropped, decoded
    // pictures of them freed.
    void want(const std::vector<std::filesystem::path>& files);
    // The decoded picture of a file, handed over; null when it is not ready (it is then no
    // longer wanted, and its decode, if running, is thrown away).
    SurfacePtr take(const std::filesystem::path& file);
    // Any one decoded picture, handed over with its file.
    std::optional<std::pair<std::filesystem::path, SurfacePtr>> takeAnyReady();
    // Nothing waiting, nothing being decoded.
    bool idle() const;
    // Decoded pictures not yet taken.
    std::size_t readyCount() const;

private:
    bool step() override;

    Decode decode_;
    mutable std::mutex mutex_;
    std::deque<std::filesystem::path> queue_;
    std::set<std::filesystem::path> wanted_;  // queued, being decoded, or ready
    std::map<std::filesystem::path, SurfacePtr> ready_;
    std::optional<std::filesystem::path> decoding_;
    bool stopping_ = false;
    SliceDriver driver_{*this};  // last: drives once everything above exists
};

}  // namespace engine::sdl
