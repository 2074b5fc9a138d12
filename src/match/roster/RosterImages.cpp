/*
 * Builds every bout's setup in turn, gathers the image names from each into one list, then sorts
 * it and drops the repeats. The plain defaults are gathered too, so a placeholder name that the
 * definitions overwrite is still listed.
 */
#include "match/roster/RosterImages.h"

#include "match/roster/BoutRoster.h"
#include "match/roster/FighterRecords.h"

#include <algorithm>

namespace boxing {

namespace {

void addImagesOf(const FighterSetup& setup, std::vector<std::string>& names)
{
    const PlayerStats& p = setup.playerStats;
    for (const RowTexts* texts : {&p.attackLabel, &p.attackIcon, &p.defendLabel, &p.defendIcon, &p.specialLabel,
                                  &p.specialIcon, &setup.enemySpriteLabels.icon, &setup.enemySpriteLabels.label}) {
        // Appends copies of all six entries, so the names outlive the temporary setup they came
        // from.
        names.insert(names.end(), texts->begin(), texts->end());
    }
    // The defaults have no opponent sheet; without this test an empty name would enter the list.
    if (!p.fighterSprite.empty()) {
        names.push_back(p.fighterSprite);
    }
}

}  // namespace

std::vector<std::string> rosterImageNames()
{
    std::vector<std::string> names;
    addImagesOf(FighterSetup::defaults(), names);
    for (int bout = firstBout; bout <= lastBout; ++bout) {
        addImagesOf(setupForBout(bout), names);
    }
    // std::unique removes only neighbouring repeats, so the sort has to come first.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

}  // namespace boxing
