/*
 * Passes decoded pictures from a decoding slice to the game thread under one mutex. want()
 * replaces the queue and the set of wanted files, and step() takes one arrived file off the queue,
 * decodes it with the mutex released and stores the picture only if the file is still wanted.
 * take() and takeAnyReady() move pictures out and end the wish for them.
 */
#include "engine/sdl/DecodeWorker.h"

#include <algorithm>

#include "engine/sdl/AssetArrival.h"

namespace engine::sdl {

DecodeWorker::DecodeWorker(Decode decode) : decode_(std::move(decode)) {}

DecodeWorker::~DecodeWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    // Comes after the block above because step() needs the mutex to finish. With the queue empty
    // it finds no further file, and stopping_ makes it discard a picture still being decoded.
    driver_.stop();
}

void DecodeWorker::want(const std::vector<std::filesystem::path>& files) {
    std::vector<SurfacePtr> unwanted;  // freed outside the lock
    {
        std::lock_guard lock(mutex_);
        const std::set<std::filesystem::path> next(files.begin(), files.end());
        for (auto it = ready_.begin(); it != ready_.end();) {
            if (next.count(it->first) == 0) {
                unwanted.push_back(std::move(it->second));
                it = ready_.erase(it);
            } else {
                ++it;
            }
        }
        queue_.clear();
        for (const auto& file : files) {
            // A file being decoded is not queued again: being in wanted_ is enough for step() to
            // keep its picture, even if take() had given it up meanwhile.
            const bool inHand = ready_.count(file) != 0 || decoding_ == file;
            if (!inHand && std::find(queue_.begin(), queue_.end(), file) == queue_.end()) queue_.push_back(file);
        }
        wanted_ = next;
    }
    driver_.wake();
    askForAssets(files);
}

SurfacePtr DecodeWorker::take(const std::filesystem::path& file) {
    std::lock_guard lock(mutex_);
    wanted_.erase(file);
    queue_.erase(std::remove(queue_.begin(), queue_.end(), file), queue_.end());
    auto it = ready_.find(file);
    if (it == ready_.end()) return nullptr;
    SurfacePtr surface = std::move(it->second);
    ready_.erase(it);
    return surface;
}

std::optional<std::pair<std::filesystem::path, SurfacePtr>> DecodeWorker::takeAnyReady() {
    bool noneReady = false;
    {
        std::lock_guard lock(mutex_);
        noneReady = ready_.empty();
    }
    // Called with the mutex released, since step() locks it and std::mutex is not recursive.
    if (noneReady) driver_.stepBetweenFrames();
    std::lock_guard lock(mutex_);
    if (ready_.empty()) return std::nullopt;
    // The map's first entry goes out, so pictures leave in path order, not in the order wanted.
    auto node = ready_.extract(ready_.begin());
    wanted_.erase(node.key());
    return std::make_pair(std::move(node.key()), std::move(node.mapped()));
}

bool DecodeWorker::idle() const {
    std::lock_guard lock(mutex_);
    return queue_.empty() && !decoding_;
}

std::size_t DecodeWorker::readyCount() const {
    std::lock_guard lock(mutex_);
    return ready_.size();
}

bool DecodeWorker::step() {
    std::unique_lock lock(mutex_);
    const auto hasArrived = [](const std::filesystem::path& file) { return assetArrived(file); };
    // A file still on its way does not hold up those behind it: with a, b queued and only b here,
    // b is decoded and a stays first.
    const auto arrived = std::find_if(queue_.begin(), queue_.end(), hasArrived);
    if (arrived == queue_.end()) return false;
    std::filesystem::path file = std::move(*arrived);
    queue_.erase(arrived);
    decoding_ = file;
    lock.unlock();
    SurfacePtr surface = decode_(file);
    lock.lock();
    decoding_.reset();
    // Taken by the game thread meanwhile, or no longer wanted: thrown away (unlocked).
    if (surface && wanted_.count(file) != 0 && !stopping_) ready_[file] = std::move(surface);
    const bool more = std::any_of(queue_.begin(), queue_.end(), hasArrived);
    lock.unlock();
    surface.reset();
    return more;
}

}  // namespace engine::sdl
