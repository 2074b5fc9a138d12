#include "screens/Tutorial.h"

#include "game/Bouts.h"
#include "game/ImageNames.h"
#include "screens/ScreenImages.h"

namespace boxing {

TutorialScreen::Objects TutorialScreen::statusGroup(const std::string& groupName, const std::string& label,
                                                    const std::string& star, double labelX, double starX, double y) {
    auto labelImage = image(groupName + "Label", uiFrame(label), labelX, y);
    auto starImage = image(groupName + "Star", uiFrame(star), starX, y);
    return {labelImage, starImage};
}

// Expects the star to be the last object in the group, as statusGroup leaves it. A second call on
// the same group would centre its number on the first number instead.
void TutorialScreen::addNumber(Objects& group, const std::string& groupName, const std::string& number) {
    // Centred on the group's star, as on the match screen.
    const auto& star = group.back();
    auto text = display().newText(view(), number, star->x, star->y, 17);
    text->name = groupName + "Text";
    // star refers into the vector, and push_back may move the elements, so it must not be used
    // after this line.
    group.push_back(text);
}

void TutorialScreen::create(const engine::SceneEvent&) {
    loadInterfaceSheet();
    layOut();
    // The tutorial leads to the poster of the first bout.
    engine().platform().prefetchImages(posterImages(tutorialBout));
}

void TutorialScreen::layOut() {
    tutorialPages_.clear();
    const double L = left();
    const double T = top();
    const double R = right();
    const double B = bottom();

    // The ring of the bout the tutorial leads to, as its match will show it.
    image("ring", ringImage(Championship::ofBout(tutorialBout)), cx(), cy() - 60);
    image("topPaperBackground", "sprites/papertop.jpg", cx(), T - 69);
    image("bottomPaperBackground", "sprites/paperbottom.jpg", cx(), B - 30);
    image("topBanner", uiFrame("starbanner"), R - 355, T + 54);
    image("lowerBanner", uiFrame("starbanner"), cx(), B - 137);
    image("blueBanner", uiFrame("bluebanner"), cx(), B - 76);

    // The five status groups: labels and stars first, then their numbers over them.
    Objects playerHealth = statusGroup("playerHealth", "healthlabel", "bluestar1", L + 50, L + 87, B - 102);
    playerStamina_ = statusGroup("playerStamina", "staminalabel", "bluestar2", cx() - 5, cx() + 32, B - 102);
    playerActions_ = statusGroup("playerActions", "actionslabel", "bluestar3", R - 60, R - 23, B - 102);
    Objects enemyHealth = statusGroup("enemyHealth", "healthlabel", "bluestar2", L + 50, L + 87, T + 20);
    enemyStamina_ = statusGroup("enemyStamina", "staminalabel", "bluestar3", cx() - 5, cx() + 32, T + 20);
    addNumber(playerHealth, "playerHealth", "10");
    addNumber(playerStamina_, "playerStamina", "15");
    addNumber(playerActions_, "playerAction", "4");  // held as playerActionText
    addNumber(enemyHealth, "enemyHealth", "10");
    addNumber(enemyStamina_, "enemyStamina", "15");

    moveButtons_ = {image("attackButton", uiFrame("attackbutton"), L + 60, B - 35),
                    image("defendButton", uiFrame("defendbutton"), cx(), B - 35),
                    image("specialButton", uiFrame("specialbutton"), R - 60, B - 35)};
    image("pauseButton", uiFrame("pausebutton"), R - 33, T + 33);

    for (int page = 1; page <= pageCount; ++page) {
        auto pageImage = image("tutorialPages" + std::to_string(page), "tut" + std::to_string(page) + ".png", cx(),
                               cy() - 30);
        tutorialPages_.push_back(pageImage);
    }

    firstRowIcon_ = image("playerFirstRowIcon", "02c.png", L + 23, T + 93);
    firstRowSecondIcon_ = image("playerFirstRowSecondIcon", "02e4ic.png", L + 23, T + 93);
    enemySlots_ = {image("enemyActionIcon1", "02a.png", R - 23, T + 93),
                   image("enemyActionBackground1", "hea_attack.png", R - 104, T + 93),
                   image("enemyActionIcon2", "02b.png", R - 23, T + 135),
                   image("enemyActionBackground2", "hea_attack.png", R - 104, T + 135)};

    auto pageButton = display().newButton(view(), engine::Look::fromFile("bigbutton.png"),
                                          engine::Look::fromFile("bigbutton.png"), [this] { turnPage(); });
    pageButton->name = "pageButton";
    pageButton->alpha = 0.01;
    // Its top-left corner at the content area's top-left corner.
    pageButton->x = pageButton->size().width / 2;
    pageButton->y = pageButton->size().height / 2;
    showState();
}

void TutorialScreen::setShown(const Objects& objects, bool shown) {
    for (const auto& object : objects) object->isVisible = shown;
}

void TutorialScreen::showState() {
    // Each page shows the parts of the mock it explains: the move buttons and the actions go
    // on pages 2 to 4, the stamina on page 2; the first row's icon shows on pages 6 and 7,
    // its second icon on page 8, and the opponent's slots from page 10 on.
    const int c = screencounter_;
    setShown(moveButtons_, c < 2 || c > 4);
    setShown(playerActions_, c < 2 || c > 4);
    setShown(playerStamina_, c != 2);
    setShown(enemyStamina_, c != 2);
    firstRowIcon_->isVisible = c == 6 || c == 7;
    firstRowSecondIcon_->isVisible = c == 8;
    setShown(enemySlots_, c >= 10);
    for (std::size_t k = 0; k < tutorialPages_.size(); ++k) {
        tutorialPages_[k]->isVisible = static_cast<int>(k) + 1 == c;
    }
}

void TutorialScreen::turnPage() {
    ++screencounter_;
    if (screencounter_ > pageCount) {
        goTo("poster");
        return;
    }
    showState();
}

}  // namespace boxing
