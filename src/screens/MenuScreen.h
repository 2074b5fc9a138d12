#pragma once
// What every menu screen shares: the game's context, the visible screen's edges and the
// interface sheet.

#include <memory>
#include <string>

#include "engine/DisplayFactory.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "game/GameContext.h"

namespace boxing {

// The display's default size for plain texts.
inline constexpr double defaultTextSize = 14;
// Texts on the paper backgrounds are dark ink, like the art.
inline constexpr engine::Color inkColor{0.10, 0.11, 0.16, 1.0};

class MenuScreen : public engine::Scene {
public:
    MenuScreen(engine::Engine& engine, GameContext& context) : engine::Scene(engine), context_(context) {}

    void exit(const engine::SceneEvent&) override;
    // A menu screen holds no running state in its view: after a change of shape the view
    // is emptied and layOut builds it again for the new visible screen, from the shared
    // state and what the screen itself keeps (its timers go on).
    void shapeChanged(const engine::ShapeChange& change) override;

protected:
    GameContext& context() { return context_; }
    // Builds the whole view for the visible screen as it is now; create calls it once.
    virtual void layOut() {}
    engine::DisplayFactory& display() { return engine().display(); }

    // Visible screen edges and the content centre, in content units.
    double left() { return engine().viewport().screenOriginX(); }
    double top() { return engine().viewport().screenOriginY(); }
    double right() { return left() + engine().viewport().actualContentWidth(); }
    double bottom() { return top() + engine().viewport().actualContentHeight(); }
    double cx() { return engine().viewport().contentCenterX(); }
    double cy() { return engine().viewport().contentCenterY(); }

    // Builds this screen's own image sheet of the interface atlas.
    void loadInterfaceSheet();
    // A frame of the interface sheet by name (an empty look when the atlas lacks it).
    engine::Look uiFrame(const std::string& frameName);

    void goTo(const std::string& sceneName);  // passes the shared empty options

    // A plain image, named for tests, at a centre point.
    std::shared_ptr<engine::Image> image(const std::string& objectName, const engine::Look& look, double x, double y);
    std::shared_ptr<engine::Image> image(const std::string& objectName, const std::string& file, double x, double y);
    std::shared_ptr<engine::Button> button(const std::string& objectName, const engine::Look& released,
                                           const engine::Look& pressed, double x, double y,
                                           std::function<void()> onRelease);

private:
    GameContext& context_;
    std::shared_ptr<engine::ImageSheet> uiSheet_;
};

}  // namespace boxing
