#pragma once
// The bout selection "levelselect": the chosen championship's twenty bouts as four
// columns of five heads, one column per group, shown as the groups open, with a KO mark on
// every completed bout. A tap on a head chooses the bout.

#include <memory>

#include "game/OneBased.h"
#include "screens/MenuScreen.h"

namespace boxing {

class LevelSelectScreen final : public MenuScreen {
public:
    using MenuScreen::MenuScreen;
    void create(const engine::SceneEvent& event) override;
    void layOut() override;

    // Pictures of each bout's button, by bout number.
    static std::string miniHead(int bout);
    static std::string miniHeadBig(int bout);

private:
    void boutButtonTap(int num);
};

}  // namespace boxing
