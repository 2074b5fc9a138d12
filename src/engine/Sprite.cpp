#include "engine/Sprite.h"

#include <algorithm>

#include "engine/Renderer.h"

namespace engine {

namespace {

const SequenceData& emptySequence() {
    // Static because callers keep a reference to it; it stands in when the sprite has no
    // sequences.
    static const SequenceData empty{};
    return empty;
}

// One pass of a sequence without a time shows each frame for one frame of a 30 fps clock.
Ms passTime(const SequenceData& sequence) {
    if (sequence.time > 0) return sequence.time;
    // Six frames give 200 ms; a single frame gives 33 ms, as the division drops the rest.
    return static_cast<Ms>(sequence.frames.size()) * 1000 / 30;
}

}  // namespace

Sprite::Sprite(const Clock& clock, std::shared_ptr<const ImageSheet> sheet, std::vector<SequenceData> sequences)
    : clock_(clock), sheet_(std::move(sheet)), sequences_(std::move(sequences)) {}

const SequenceData& Sprite::current() const {
    if (current_ >= sequences_.size()) return emptySequence();
    return sequences_[current_];
}

Ms Sprite::elapsed() const { return playing_ ? clock_.now() - startedAt_ : elapsedWhenPaused_; }

void Sprite::setSequence(const std::string& sequenceName) {
    auto it = std::find_if(sequences_.begin(), sequences_.end(),
                           [&](const SequenceData& s) { return s.name == sequenceName; });
    if (it == sequences_.end()) return;
    current_ = static_cast<std::size_t>(it - sequences_.begin());
    playing_ = false;
    elapsedWhenPaused_ = 0;
}

void Sprite::play() {
    if (playing_) return;
    // Sets the start back by the time already played: paused at 120 ms and played again at 1000,
    // the start becomes 880 and the elapsed time goes on from 120.
    startedAt_ = clock_.now() - elapsedWhenPaused_;
    playing_ = true;
}

void Sprite::pause() {
    if (!playing_) return;
    elapsedWhenPaused_ = clock_.now() - startedAt_;
    const SequenceData& s = current();
    // A finished one-shot pass stays finished: the paused time never runs past its end.
    if (s.loopCount > 0) elapsedWhenPaused_ = std::min(elapsedWhenPaused_, passTime(s) * s.loopCount);
    playing_ = false;
}

bool Sprite::isPlaying() const {
    if (!playing_) return false;
    const SequenceData& s = current();
    // A sequence that loops for ever, or has no frames, has no end to reach and counts as playing
    // until it is paused or switched.
    if (s.loopCount <= 0 || s.frames.empty()) return true;
    return elapsed() < passTime(s) * s.loopCount;
}

const std::string& Sprite::sequence() const { return current().name; }

int Sprite::frameIndexInSequence() const {
    const SequenceData& s = current();
    if (s.frames.empty()) return 0;
    const auto n = static_cast<Ms>(s.frames.size());
    // Not zero here, since there is at least one frame, so it can be divided by below. With 4
    // frames in 400 ms, 250 ms elapsed give step 250 * 4 / 400 = 2, which is position 3.
    const Ms time = passTime(s);
    // Frame i of a pass shows from i*time/n to (i+1)*time/n.
    const Ms step = std::max<Ms>(elapsed(), 0) * n / time;
    // Steps count on across passes: with 4 frames and 2 loops, step 8 and later hold position 4,
    // where the modulo would start again at 1.
    if (s.loopCount > 0 && step >= n * s.loopCount) return static_cast<int>(n);
    return static_cast<int>(step % n) + 1;
}

int Sprite::frame() const {
    const int index = frameIndexInSequence();
    // Position 0 means the sequence is empty; frame number 0 is then what size and draw ask the
    // sheet for.
    if (index < 1) return 0;
    return current().frames[static_cast<std::size_t>(index - 1)];
}

Size Sprite::size() const {
    if (!sheet_) return {};
    return sheet_->frame(frame()).drawnSize;
}

std::optional<Ms> Sprite::nextChangeAt() const {
    if (!playing_ || !isVisible || isRemoved() || alpha <= 0 || !sheet_) return std::nullopt;
    const SequenceData& s = current();
    if (s.frames.size() < 2) return std::nullopt;  // one frame: nothing ever changes
    const auto n = static_cast<Ms>(s.frames.size());
    const Ms time = passTime(s);
    const Ms step = std::max<Ms>(elapsed(), 0) * n / time;
    // The last frame of a finished pass stays.
    if (s.loopCount > 0 && step + 1 >= n * s.loopCount) return std::nullopt;
    // Step k + 1 starts at the first whole millisecond where elapsed * n / time reaches it.
    const Ms nextStepAt = ((step + 1) * time + n - 1) / n;
    return startedAt_ + nextStepAt;
}

void Sprite::draw(Renderer& renderer, Point origin, double parentAlpha) const {
    if (!isVisible || isRemoved() || !sheet_) return;
    const double a = parentAlpha * alpha;
    if (a <= 0) return;
    drawPicture(renderer, sheet_->frame(frame()), Point{origin.x + x, origin.y + y}, a);
}

}  // namespace engine
