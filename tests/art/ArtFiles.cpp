/*
 * Gathers the single pictures the asset folder must hold, and turns their names into paths and
 * "@2x" twins. promisedImages takes names and base sizes from the catalog, the interface sheet and
 * the roster, without opening a built file. builtSize does go to the folder, through assetPath, so
 * tests can set what was promised against what was built.
 */
#include "ArtFiles.h"

#include "atlases/Atlases.h"
#include "match/roster/RosterImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <set>

namespace arttest {

namespace {

namespace catalog = assetgen::catalog;

template <std::size_t N>
void addList(std::vector<Promise>& out, const std::array<catalog::ImageSpec, N>& list) {
    for (const catalog::ImageSpec& entry : list) {
        out.push_back({std::string(entry.name), {entry.width, entry.height}});
    }
}

}  // namespace

std::string retinaName(const std::string& name) {
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? name + "@2x" : name.substr(0, dot) + "@2x" + name.substr(dot);
}

std::string assetPath(const std::string& name) { return std::string(BOXING_ASSET_DIR) + "/" + name; }

PixelSize builtSize(const std::string& name) {
    const std::optional<PixelSize> size = readImageSize(assetPath(name));
    // The failure is non-fatal, as gtest's fatal macros need a function returning void; the caller
    // goes on with 0 x 0.
    if (!size) {
        ADD_FAILURE() << name << " is not in the asset folder";
        return {};
    }
    return *size;
}

std::vector<Promise> promisedImages() {
    std::vector<Promise> out;
    addList(out, catalog::moveArt);
    addList(out, catalog::matchArt);
    addList(out, catalog::menuArt);
    addList(out, catalog::tutorialArt);
    for (int n = 1; n <= catalog::opponentCount; ++n) {
        out.push_back({catalog::miniHeadName(n), {catalog::headSize, catalog::headSize}});
        out.push_back({catalog::miniHeadPressedName(n), {catalog::headSize, catalog::headSize}});
        out.push_back({catalog::posterFaceName(n), {catalog::posterFaceWidth, catalog::posterFaceHeight}});
        out.push_back({catalog::enemyNameName(n), {catalog::nameplateWidth, catalog::nameplateHeight}});
    }
    // The interface sheet's frames that the main menu shows, as files of their own.
    const atlases::SheetInfo& ui = atlases::atlas("sprites.uispritesheet");
    for (const std::string_view frame : catalog::mainMenuSheetFrames) {
        const engine::FrameRecord* record = ui.frame(std::string(frame));
        // A frame the sheet lacks gives a null record and is promised as 0 x 0, so a size check
        // fails instead of this loop reading through null.
        out.push_back({std::string(frame) + ".png",
                       record ? PixelSize{record->drawnWidth(), record->drawnHeight()} : PixelSize{}});
    }
    // The bouts' own names: the opponents' slot icons are icon-sized; the rest are listed above.
    std::set<std::string> listed;
    for (const Promise& p : out) {
        listed.insert(p.name);
    }
    for (const std::string& name : boxing::rosterImageNames()) {
        // rfind from position 0 matches only at the start of the name. Names already listed are
        // skipped, or they would be promised again at icon size.
        if (name.rfind("fighter", 0) != 0 && !listed.count(name)) {
            out.push_back({name, {catalog::iconSize, catalog::iconSize}});
        }
    }
    return out;
}

}  // namespace arttest
