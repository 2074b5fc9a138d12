/*
 * Keeps alerts in a queue and draws only the front one. Showing, clicking or cancelling changes
 * the queue, and whenever the front changes the overlay is cleared and rebuilt from it. The
 * rebuild also records the button rectangles, which a touch is tested against to become a click.
 * Both a click and a cancel end in the same step, which removes the alert and then calls its
 * callback once with the outcome.
 */
#include "engine/Alerts.h"

#include <algorithm>

#include "engine/DisplayFactory.h"
#include "engine/Viewport.h"

namespace engine {

namespace {

constexpr double panelWidth = 260;
constexpr double panelPadding = 14;
constexpr double titleSize = 18;
constexpr double messageSize = 14;
constexpr double buttonHeight = 36;
constexpr double buttonGap = 10;
constexpr Color backdropColor{0, 0, 0, 0.5};
constexpr Color panelColor{0.95, 0.95, 0.95, 1};
constexpr Color titleColor{0.1, 0.1, 0.1, 1};
constexpr Color messageColor{0.25, 0.25, 0.25, 1};
constexpr Color buttonColor{0.2, 0.45, 0.85, 1};
constexpr Color buttonTextColor{1, 1, 1, 1};

}  // namespace

AlertId Alerts::show(AlertRequest request) {
    const AlertId id = nextId_++;
    queue_.push_back(Open{id, std::move(request)});
    // Only an alert that lands at the front is drawn now; later ones wait until those before them
    // finish.
    if (queue_.size() == 1) refreshOverlay();
    return id;
}

void Alerts::cancel(AlertId id) {
    auto it = std::find_if(queue_.begin(), queue_.end(), [id](const Open& o) { return o.id == id; });
    if (it == queue_.end()) return;
    // A cancel reports index 0, which no click can, since buttons count from 1.
    finish(static_cast<std::size_t>(it - queue_.begin()), AlertOutcome{false, 0});
}

void Alerts::click(int index) {
    if (queue_.empty()) return;
    const auto count = static_cast<int>(queue_.front().request.buttons.size());
    // The index comes from outside and may not fit the alert now in front, so one out of range is
    // ignored and the alert stays open.
    if (index < 1 || index > count) return;
    finish(0, AlertOutcome{true, index});
}

void Alerts::finish(std::size_t position, AlertOutcome outcome) {
    // The alert leaves the queue (and the screen) before its callback runs, so the
    // callback may show another alert or cancel one without surprises.
    std::function<void(AlertOutcome)> onComplete = std::move(queue_[position].request.onComplete);
    queue_.erase(queue_.begin() + static_cast<std::ptrdiff_t>(position));
    // Removing a waiting alert leaves the visible one untouched; removing the front one brings up
    // the next.
    if (position == 0) refreshOverlay();
    if (onComplete) onComplete(outcome);
}

std::optional<AlertRequest> Alerts::current() const {
    if (queue_.empty()) return std::nullopt;
    return queue_.front().request;
}

std::optional<AlertId> Alerts::currentId() const {
    if (queue_.empty()) return std::nullopt;
    return queue_.front().id;
}

// Only the addresses are kept, so both objects must outlive their use here. Alerts queued before
// this call are drawn by it.
void Alerts::buildOverlay(DisplayFactory& display, Group& overlay) {
    display_ = &display;
    overlay_ = &overlay;
    refreshOverlay();
}

void Alerts::touchEnded(Point p) {
    for (std::size_t i = 0; i < buttonRects_.size(); ++i) {
        if (buttonRects_[i].contains(p)) {
            click(static_cast<int>(i) + 1);
            // The click has rebuilt the rectangle list, so the loop must stop here; going on could
            // press a button of the next alert with the same touch.
            return;
        }
    }
}

void Alerts::refreshOverlay() {
    // Cleared before the early returns, so a closed alert leaves no rectangles to hit.
    buttonRects_.clear();
    if (overlay_ == nullptr || display_ == nullptr) return;
    // The list is copied because removing a child changes the group's own list.
    const auto old = overlay_->children();
    for (const auto& child : old) child->removeSelf();
    if (queue_.empty()) return;

    const AlertRequest& request = queue_.front().request;
    const double cx = Viewport::contentWidth / 2;
    const double cy = Viewport::contentHeight / 2;

    // The backdrop reaches well past the content so it dims letterboxed margins too.
    auto backdrop = display_->newRect(*overlay_, cx, cy, Viewport::contentWidth * 4, Viewport::contentHeight * 4,
                                      backdropColor);
    backdrop->name = "alertBackdrop";

    // Comes to 14 + 25.2 + 22.4 + 14 + 36 + 14 = 125.6.
    const double panelHeight = panelPadding + titleSize * 1.4 + messageSize * 1.6 + panelPadding + buttonHeight +
                               panelPadding;
    const double top = cy - panelHeight / 2;
    auto panel = display_->newRect(*overlay_, cx, cy, panelWidth, panelHeight, panelColor);
    panel->name = "alertPanel";

    auto title = display_->newText(*overlay_, request.title, cx, top + panelPadding + titleSize * 0.7, titleSize,
                                   titleColor);
    title->name = "alertTitle";
    auto message = display_->newText(*overlay_, request.message, cx,
                                     top + panelPadding + titleSize * 1.4 + messageSize * 0.8, messageSize,
                                     messageColor);
    message->name = "alertMessage";

    const auto count = request.buttons.size();
    // Without buttons there is nothing to touch, so only cancel can end such an alert.
    if (count == 0) return;
    const double inner = panelWidth - 2 * panelPadding;
    // Buttons share the inner width of 232 equally after the gaps: two are (232 - 10) / 2 = 111
    // wide, centred 60.5 to either side of the middle.
    const double width = (inner - buttonGap * static_cast<double>(count - 1)) / static_cast<double>(count);
    const double buttonY = top + panelHeight - panelPadding - buttonHeight / 2;
    for (std::size_t i = 0; i < count; ++i) {
        const double bx = cx - inner / 2 + width / 2 + static_cast<double>(i) * (width + buttonGap);
        auto face = display_->newRect(*overlay_, bx, buttonY, width, buttonHeight, buttonColor);
        face->name = "alertButton" + std::to_string(i + 1);
        auto label = display_->newText(*overlay_, request.buttons[i], bx, buttonY, messageSize, buttonTextColor);
        label->name = "alertButtonLabel" + std::to_string(i + 1);
        // Pushed in button order, so rectangle i belongs to button i + 1. Rect takes the top left
        // corner, while the shapes above are placed by their centre.
        buttonRects_.push_back(Rect{bx - width / 2, buttonY - buttonHeight / 2, width, buttonHeight});
    }
}

}  // namespace engine
