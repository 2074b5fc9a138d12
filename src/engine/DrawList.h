#pragma once
// One frame as a list of what it draws, in order: the engine records each frame here
// first and hands it to the backend only when it differs from the frame last shown, so an
// unchanged screen costs no drawing and no present. Whatever the display tree changes
// (a position, an opacity, a visibility, a look, a text, an object added, removed or
// moved in the order) shows up as a different list, without any object having to say so.

#include <string>
#include <vector>

#include "engine/Renderer.h"

namespace engine {

class DrawList final : public Renderer {
public:
    void beginFrame() override { calls_.clear(); }
    void drawTexture(const Texture& texture, const Rect& source, const Rect& destination, double alpha) override;
    void fillRect(const Rect& destination, Color color, double alpha) override;
    void drawText(const std::string& text, double fontSize, Color color, Point centre, double alpha) override;
    void endFrame() override {}

    // Draws the recorded frame on `renderer`, from beginFrame to endFrame.
    void replay(Renderer& renderer) const;
    std::size_t size() const { return calls_.size(); }
    void swap(DrawList& other) noexcept { calls_.swap(other.calls_); }
    bool operator==(const DrawList& other) const { return calls_ == other.calls_; }

private:
    struct Call {
        enum class Kind { Texture, Rect, Text } kind = Kind::Texture;
        Texture texture;
        Rect source;
        Rect destination;  // the text's centre in x, y
        Color color;
        double alpha = 1;
        double fontSize = 0;
        std::string text;
        bool operator==(const Call& other) const;
    };
    std::vector<Call> calls_;
};

}  // namespace engine
