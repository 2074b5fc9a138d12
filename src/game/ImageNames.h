#pragma once
// The image files that more than one screen names: the interface sheet the tutorial and
// the match draw from, the rings and belts of the championships, and the main menu's and the
// poster's images, which both the menus and the match read ahead.

#include <string>
#include <vector>

#include "game/Championship.h"

namespace boxing {

inline constexpr const char* interfaceSheetImage = "sprites/uispritesheet.png";

// The ring the championship is fought in, the belt it wins, and its button on the main
// menu (also the header of its bout selection). Given `champSelection`, they are those of
// the championship it names as the screens read it (Championship::chosen).
std::string ringImage(Championship championship);
std::string beltImage(Championship championship);
std::string championshipImage(Championship championship);
std::string ringImage(const std::string& champSelection);
std::string beltImage(const std::string& champSelection);

std::vector<std::string> mainMenuImages();
// What the main menu's first frame shows: its images but the pressed looks of its buttons,
// which are seen only once a button is touched (the web page fetches these first).
std::vector<std::string> mainMenuFirstFrameImages();
std::vector<std::string> posterArt();  // the poster's images but the opponent's face and name
std::vector<std::string> posterImages(int bout);

// Adds each of `files` to `to` that it does not hold yet, keeping the order.
void appendImages(std::vector<std::string>& to, const std::vector<std::string>& files);

}  // namespace boxing
