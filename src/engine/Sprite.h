#pragma once
// Animated sprites: named sequences of sheet frames.
//
// A sequence lists frame numbers, the duration of one pass over them and a loop count
// (0: for ever). The frame shown is derived from the clock: each frame lasts
// duration / frameCount. A finished sequence stays on its last frame. setSequence
// switches (and rewinds) without playing; play starts or continues; pause freezes the
// current frame and keeps the time within the pass.

#include <memory>
#include <string>
#include <vector>

#include "engine/Display.h"
#include "engine/ImageSheet.h"
#include "engine/Scheduler.h"

namespace engine {

struct SequenceData {
    std::string name;
    std::vector<int> frames;
    Ms time = 0;
    int loopCount = 0;  // 0: repeat without end
};

class Sprite : public DisplayObject {
public:
    Sprite(const Clock& clock, std::shared_ptr<const ImageSheet> sheet, std::vector<SequenceData> sequences);

    void setSequence(const std::string& sequenceName);  // unknown names are ignored
    void play();
    void pause();
    bool isPlaying() const;                 // false once a one-shot sequence has finished
    const std::string& sequence() const;    // current sequence name
    int frame() const;                      // current sheet frame number
    int frameIndexInSequence() const;       // 1-based position within the sequence

    Size size() const override;
    void draw(Renderer& renderer, Point origin, double parentAlpha) const override;
    // While it plays on screen: the time its next frame shows.
    std::optional<Ms> nextChangeAt() const override;

private:
    Ms elapsed() const;
    const SequenceData& current() const;
    const Clock& clock_;
    std::shared_ptr<const ImageSheet> sheet_;
    std::vector<SequenceData> sequences_;
    std::size_t current_ = 0;
    bool playing_ = false;
    Ms startedAt_ = 0;        // clock time at which the (virtual) pass started
    Ms elapsedWhenPaused_ = 0;
};

}  // namespace engine
