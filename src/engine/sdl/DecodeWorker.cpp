#include "engine/sdl/DecodeWorker.h"

#include <algorithm>

#include "engine/Threading.h"
#include "engine/sdl/AssetArrival.h"

namespace engine::sdl {

DecodeWorker::DecodeWorker(Decode decode) : decode_(std::move(decode)) {
    if constexpr (threadsAvailable) thread_ = std::thread([this] { run(); });
}

DecodeWorker::~DecodeWorker() {
    if (!thread_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    thread_.join();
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
            const bool inHand = ready_.count(file) != 0 || decoding_ == file;
            if (!inHand && std::find(queue_.begin(), queue_.end(), file) == queue_.end()) queue_.push_back(file);
        }
        wanted_ = next;
    }
    wake_.notify_all();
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
    if (!thread_.joinable()) decodeOneHere();
    std::lock_guard lock(mutex_);
    if (ready_.empty()) return std::nullopt;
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

void DecodeWorker::decodeOneHere() {
    if (!ready_.empty()) return;
    const auto arrived = std::find_if(queue_.begin(), queue_.end(), [](const auto& file) { return assetArrived(file); });
    if (arrived == queue_.end()) return;
    std::filesystem::path file = std::move(*arrived);
    queue_.erase(arrived);
    if (SurfacePtr surface = decode_(file)) ready_[file] = std::move(surface);
}

void DecodeWorker::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        std::filesystem::path file = std::move(queue_.front());
        queue_.pop_front();
        decoding_ = file;
        lock.unlock();
        SurfacePtr surface = decode_(file);
        lock.lock();
        decoding_.reset();
        // Taken by the game thread meanwhile, or no longer wanted: thrown away (unlocked).
        if (surface && wanted_.count(file) != 0 && !stopping_) {
            ready_[file] = std::move(surface);
        } else if (surface) {
            lock.unlock();
            surface.reset();
            lock.lock();
        }
    }
}

}  // namespace engine::sdl
