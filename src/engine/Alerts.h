#pragma once
// Native-style alerts, drawn by the engine above every scene. An open alert takes the
// touches (they do not reach the scene beneath) but never blocks the loop: timers and
// transitions go on while it is up. One alert shows at a time; a second one waits.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Display.h"

namespace engine {

using AlertId = std::uint64_t;

// The outcome: clicked is false when the alert closed without a click (cancelled);
// index counts the buttons from 1.
struct AlertOutcome {
    bool clicked = false;
    int index = 0;
};

struct AlertRequest {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
    std::function<void(AlertOutcome)> onComplete;
};

class DisplayFactory;

class Alerts {
public:
    AlertId show(AlertRequest request);
    // Closes the alert without a click; its callback learns clicked = false.
    void cancel(AlertId id);
    // Answers the open alert as if button `index` (from 1) was clicked.
    void click(int index);
    bool isOpen() const { return !queue_.empty(); }
    std::optional<AlertRequest> current() const;
    std::optional<AlertId> currentId() const;

    // The overlay that draws the open alert and takes its touches (built by the engine).
    void buildOverlay(DisplayFactory& display, Group& overlay);
    // Touch in content coordinates while an alert is open; clicks a button under it.
    void touchEnded(Point p);

private:
    struct Open {
        AlertId id;
        AlertRequest request;
    };
    void refreshOverlay();
    void finish(std::size_t position, AlertOutcome outcome);
    std::vector<Open> queue_;
    AlertId nextId_ = 1;
    DisplayFactory* display_ = nullptr;
    Group* overlay_ = nullptr;
    std::vector<Rect> buttonRects_;
};

}  // namespace engine
