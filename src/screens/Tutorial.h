#pragma once
// The tutorial "tutorial": a still mock of the match screen with eleven pages of
// explanation, turned by an all but invisible button over everything. Each page shows or
// hides the parts of the mock it explains; after the eleventh, the fight poster.

#include <memory>
#include <vector>

#include "screens/MenuScreen.h"

namespace boxing {

class TutorialScreen final : public MenuScreen {
public:
    using MenuScreen::MenuScreen;
    void create(const engine::SceneEvent& event) override;
    void layOut() override;

    static constexpr int pageCount = 11;
    int screencounter() const { return screencounter_; }

private:
    using Objects = std::vector<std::shared_ptr<engine::DisplayObject>>;
    void turnPage();
    // Shows and hides the mock's parts and the pages as the current page wants them.
    void showState();
    static void setShown(const Objects& objects, bool shown);
    // A status group: its label and its star; addNumber then puts its number on the star.
    Objects statusGroup(const std::string& groupName, const std::string& label, const std::string& star,
                        double labelX, double starX, double y);
    void addNumber(Objects& group, const std::string& groupName, const std::string& number);

    int screencounter_ = 1;
    std::vector<std::shared_ptr<engine::Image>> tutorialPages_;
    Objects moveButtons_;
    Objects playerStamina_;
    Objects playerActions_;
    Objects enemyStamina_;
    Objects enemySlots_;
    std::shared_ptr<engine::Image> firstRowIcon_;
    std::shared_ptr<engine::Image> firstRowSecondIcon_;
};

}  // namespace boxing
