/*
 * Supplies menu screens with scene changes, a rebuild after a change of shape, and helpers that
 * create images and buttons in the screen's view and name them. Frames of the interface atlas need
 * loadInterfaceSheet first, because uiFrame draws from the sheet it stores in uiSheet_. Positions
 * passed to the helpers are worked out when layOut runs, so a new shape needs a new layout.
 */
#include "screens/MenuScreen.h"

#include "atlases/Atlases.h"
#include "game/GameState.h"
#include "screens/ScreenImages.h"

namespace boxing {

namespace {
constexpr const char* interfaceAtlas = "sprites.uispritesheet";
}  // namespace

void MenuScreen::exit(const engine::SceneEvent&) {
    engine().log().line("leaving " + engine().scenes().currentName());
}

void MenuScreen::shapeChanged(const engine::ShapeChange&) {
    // layOut adds objects to the view, so without this step the old set would stay beside the new
    // one.
    view().removeChildren();
    layOut();
}

void MenuScreen::loadInterfaceSheet() {
    uiSheet_ = display().newImageSheet(interfaceSheetImage, atlases::atlas(interfaceAtlas).getSheet());
}

engine::Look MenuScreen::uiFrame(const std::string& frameName) {
    const auto frame = atlases::atlas(interfaceAtlas).getFrameIndex(frameName);
    // A sheet not yet loaded and a name the atlas lacks both end here with the same warning. The
    // test also guards the dereference of frame below.
    if (!uiSheet_ || !frame) {
        engine().log().warn("interface frame missing: " + frameName);
        return engine::Look::fromFile("");
    }
    return engine::Look::fromSheet(uiSheet_, *frame);
}

void MenuScreen::goTo(const std::string& sceneName) { engine().scenes().gotoScene(sceneName, context_.state.options); }

std::shared_ptr<engine::Image> MenuScreen::image(const std::string& objectName, const engine::Look& look, double x,
                                                 double y) {
    auto made = display().newImage(view(), look, x, y);
    made->name = objectName;
    return made;
}

std::shared_ptr<engine::Image> MenuScreen::image(const std::string& objectName, const std::string& file, double x,
                                                 double y) {
    return image(objectName, engine::Look::fromFile(file), x, y);
}

std::shared_ptr<engine::Button> MenuScreen::button(const std::string& objectName, const engine::Look& released,
                                                   const engine::Look& pressed, double x, double y,
                                                   std::function<void()> onRelease) {
    auto made = display().newButton(view(), released, pressed, std::move(onRelease), x, y);
    made->name = objectName;
    return made;
}

}  // namespace boxing
