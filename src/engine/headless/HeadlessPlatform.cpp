/*
 * Stands in for a real device: sounds and drawing become lists of recorded calls, and text gets a
 * size by formula instead of from a font. The platform owns the file names, the held-back set and
 * the time, while its audio and renderer objects hold references to them and so see later changes
 * at once. Textures carry an index into files_, through which the renderer turns a drawn texture
 * back into a file name. A frame is gathered between beginFrame() and endFrame() and can be read
 * from lastFrame() once it has ended.
 */
#include "engine/headless/HeadlessPlatform.h"

#include <cstdlib>
#include <map>
#include <set>
#include <system_error>

#include "engine/Scheduler.h"
#include "engine/ImageHeader.h"

namespace engine::headless {

namespace fs = std::filesystem;

namespace {

fs::path fromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    // A variable set to nothing counts as unset; the constructor takes the empty path as a sign to
    // try the next source.
    if (value == nullptr || *value == '\0') return {};
    return fs::path(value);
}

fs::path makeTemporaryFolder() {
    // mkdtemp overwrites the six X's in place with a unique ending and creates the folder, so it
    // needs a writable string. If it fails, the caller gets an empty path.
    std::string pattern = (fs::temp_directory_path() / "boxing-documents-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return {};
    return fs::path(pattern);
}

// "a/b.png" -> "a/b@2x.png"
std::string doubleSizeName(const std::string& file) {
    const auto slash = file.find_last_of('/');
    const auto dot = file.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return file + "@2x";
    return file.substr(0, dot) + "@2x" + file.substr(dot);
}

// Counts the bytes that do not continue a UTF-8 character (those not of the form 10xxxxxx). "é" is
// C3 A9: C3 counts, A9 masks to 80 and is skipped, giving 1.
std::size_t codePoints(const std::string& text) {
    std::size_t n = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    }
    return n;
}

}  // namespace

// Records each call with its time instead of making a sound. The clock is held as a reference to
// the platform's pointer, so a clock attached after construction is picked up.
class HeadlessAudio final : public AudioOutput {
public:
    HeadlessAudio(const fs::path& assetDir, const Clock*& clock, const Ms& fallbackTime)
        : assetDir_(assetDir), clock_(clock), fallbackTime_(fallbackTime) {}

    SoundId loadSound(const std::string& file) override { return load("loadSound", file); }
    SoundId loadStream(const std::string& file) override { return load("loadStream", file); }

    void play(SoundId sound, int channel, int loops) override {
        record(AudioCall{now(), "play", fileOf(sound), channel, loops});
    }
    void pauseAll() override { record(AudioCall{now(), "pauseAll", {}, 0, 0}); }
    void resumeAll() override { record(AudioCall{now(), "resumeAll", {}, 0, 0}); }
    void stop(int channel) override { record(AudioCall{now(), "stop", {}, channel, 0}); }
    void dispose(SoundId sound) override {
        // Recorded before the erase, which would lose the file name.
        record(AudioCall{now(), "dispose", fileOf(sound), 0, 0});
        sounds_.erase(sound);
    }

    std::vector<AudioCall> calls;

private:
    SoundId load(const std::string& op, const std::string& file) {
        // With an asset folder a missing file fails as it would on a device; without one
        // every sound "loads", so screens can be tested without the generated assets.
        if (!assetDir_.empty() && !present(file)) {
            // A failed load leaves the same record as a good one; the difference is the -1
            // returned. That id is not in sounds_, so playing it records an empty file name.
            record(AudioCall{now(), op, file, 0, 0});
            return -1;
        }
        const SoundId id = nextId_++;
        sounds_[id] = file;
        record(AudioCall{now(), op, file, 0, 0});
        return id;
    }
    // A sound file found once is taken to stay (the match loads its sounds on every entry);
    // a missing one is looked for again next time.
    bool present(const std::string& file) {
        if (presentFiles_.count(file) != 0) return true;
        std::error_code ec;
        if (!fs::is_regular_file(assetDir_ / file, ec)) return false;
        presentFiles_.insert(file);
        return true;
    }
    std::string fileOf(SoundId sound) const {
        auto it = sounds_.find(sound);
        return it == sounds_.end() ? std::string{} : it->second;
    }
    Ms now() const { return clock_ != nullptr ? clock_->now() : fallbackTime_; }
    void record(AudioCall call) { calls.push_back(std::move(call)); }

    const fs::path& assetDir_;
    const Clock*& clock_;
    const Ms& fallbackTime_;
    SoundId nextId_ = 1;
    std::map<SoundId, std::string> sounds_;
    std::set<std::string> presentFiles_;
};

// Collects draw calls in drawing_ and hands them over at endFrame(), so lastFrame keeps the
// previous whole frame while a new one is being drawn.
class HeadlessRenderer final : public Renderer {
public:
    HeadlessRenderer(const std::vector<std::string>& files, const std::set<std::string>& heldBack)
        : files_(files), heldBack_(heldBack) {}

    void beginFrame() override { drawing_.clear(); }
    void drawTexture(const Texture& texture, const Rect& source, const Rect& destination, double alpha) override {
        DrawCall call;
        call.kind = DrawCall::Kind::Texture;
        // An id outside the list leaves the file name empty, and the call is still recorded.
        if (texture.id >= 0 && static_cast<std::size_t>(texture.id) < files_.size()) {
            call.file = files_[static_cast<std::size_t>(texture.id)];
        }
        // A file still on its way has no pixels to draw.
        if (heldBack_.count(call.file) != 0) return;
        call.source = source;
        call.destination = destination;
        call.alpha = alpha;
        drawing_.push_back(std::move(call));
    }
    void fillRect(const Rect& destination, Color color, double alpha) override {
        DrawCall call;
        call.kind = DrawCall::Kind::Rect;
        call.destination = destination;
        call.color = color;
        call.alpha = alpha;
        drawing_.push_back(std::move(call));
    }
    void drawText(const std::string& text, double fontSize, Color color, Point centre, double alpha) override {
        DrawCall call;
        call.kind = DrawCall::Kind::Text;
        call.text = text;
        // The same formula as measureText(), so layout and drawing agree; change both together.
        // Four characters at size 20 are 44 wide and 24 high, and centred on (100, 50) they start
        // at (78, 38).
        const double width = 0.55 * fontSize * static_cast<double>(codePoints(text));
        const double height = fontSize * 1.2;
        call.destination = Rect{centre.x - width / 2, centre.y - height / 2, width, height};
        call.color = color;
        call.alpha = alpha;
        drawing_.push_back(std::move(call));
    }
    // A moved-from vector has no promised contents, so it is cleared as well.
    void endFrame() override { lastFrame = std::move(drawing_); drawing_.clear(); }

    std::vector<DrawCall> lastFrame;

private:
    const std::vector<std::string>& files_;
    const std::set<std::string>& heldBack_;
    std::vector<DrawCall> drawing_;
};

// Folders given in the options win over the environment. With no documents folder from either, a
// temporary one is made; with no asset folder, the path stays empty and sounds load without a
// file.
HeadlessPlatform::HeadlessPlatform(HeadlessOptions options) : options_(std::move(options)) {
    if (options_.assetDir.empty()) options_.assetDir = fromEnvironment("BOXING_ASSETS");
    documentsDir_ = options_.documentsDir;
    if (documentsDir_.empty()) documentsDir_ = fromEnvironment("BOXING_DOCUMENTS");
    if (documentsDir_.empty()) {
        documentsDir_ = makeTemporaryFolder();
        // Marks a folder made here, so that the destructor deletes that one and leaves a folder
        // named by the caller or the environment alone.
        ownsDocumentsDir_ = !documentsDir_.empty();
    }
    audio_ = std::make_unique<HeadlessAudio>(options_.assetDir, clock_, time_);
    renderer_ = std::make_unique<HeadlessRenderer>(files_, heldBack_);
}

HeadlessPlatform::~HeadlessPlatform() {
    if (ownsDocumentsDir_) {
        std::error_code ignored;
        // The error code form reports a failed removal without throwing, which a destructor must
        // not do.
        fs::remove_all(documentsDir_, ignored);
    }
}

// Finds an image's file, size and scale once and keeps them under the name asked for, not the name
// chosen. A miss is not kept, so a file that turns up later is found by the next call.
const HeadlessPlatform::KnownImage* HeadlessPlatform::knownImage(const std::string& file) {
    if (auto it = knownImages_.find(file); it != knownImages_.end()) return &it->second;
    std::string chosen = file;
    double scale = 1;
    std::error_code ec;
    if (options_.imageScale >= 1.5) {
        const std::string larger = doubleSizeName(file);
        if (fs::is_regular_file(options_.assetDir / larger, ec)) {
            chosen = larger;
            scale = 2;
        }
    }
    const auto size = readImageSize(options_.assetDir / chosen);
    if (!size) return nullptr;
    // The id is the index the name is about to get in files_, so it must be taken before the push.
    const int id = static_cast<int>(files_.size());
    files_.push_back(chosen);
    const auto known = knownImages_.emplace(file, KnownImage{chosen, Texture{id, size->width, size->height, scale}});
    return &known.first->second;
}

Texture HeadlessPlatform::loadTexture(const std::string& file) {
    const KnownImage* image = knownImage(file);
    if (image == nullptr) return Texture{};
    // Lists every successful load, repeats included, under the name of the file really chosen.
    loadedFiles_.push_back(image->chosen);
    return image->texture;
}

void HeadlessPlatform::holdBack(const std::string& file) {
    // Both names are held, because the renderer compares the chosen file while imagesHere() is
    // asked about the plain one.
    heldBack_.insert(file);
    heldBack_.insert(doubleSizeName(file));
}

void HeadlessPlatform::arrive(const std::string& file) {
    // Added rather than joined with ||, which would stop after the first success and leave the
    // other name held.
    const bool wasHeld = heldBack_.erase(file) + heldBack_.erase(doubleSizeName(file)) > 0;
    if (!wasHeld) return;
    // An image not yet looked up raises no flag, as no texture of it has been given out.
    const bool loaded = knownImages_.count(file) != 0;
    if (loaded) lateArrived_ = true;
}

bool HeadlessPlatform::imagesHere(const std::vector<std::string>& files) {
    for (const std::string& file : files) {
        if (heldBack_.count(file) != 0) return false;
    }
    return true;
}

bool HeadlessPlatform::lateImagesArrived() {
    // Reading the flag clears it, so several arrivals between two calls are reported once.
    const bool arrived = lateArrived_;
    lateArrived_ = false;
    return arrived;
}

Size HeadlessPlatform::measureText(const std::string& text, double fontSize) {
    return Size{0.55 * fontSize * static_cast<double>(codePoints(text)), fontSize * 1.2};
}

Renderer& HeadlessPlatform::renderer() { return *renderer_; }
AudioOutput& HeadlessPlatform::audio() { return *audio_; }

const std::vector<AudioCall>& HeadlessPlatform::audioCalls() const { return audio_->calls; }
void HeadlessPlatform::clearAudioCalls() { audio_->calls.clear(); }
const std::vector<DrawCall>& HeadlessPlatform::lastFrame() const { return renderer_->lastFrame; }
void HeadlessPlatform::setTime(Ms now) { time_ = now; }
void HeadlessPlatform::attachClock(const Clock* clock) { clock_ = clock; }

}  // namespace engine::headless
