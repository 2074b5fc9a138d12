// The move rows of the match screen: the player's move icons and labels, the opponents' slot
// icons (one per bout and slot, each showing that slot's damage or block and the stamina it
// needs), the slot labels by kind, the trait labels and the placeholders of empty rows.
//
// The opponents' slot icons are drawn from the bout roster itself, so every number on them
// is the number the match plays; the labels are checked against every bout that shows them.

#include "ArtCatalog.h"
#include "Generators.h"
#include "art_common.h"
#include "art_moves.h"

#include "match/roster/BoutRoster.h"
#include "match/roster/FighterRecords.h"
#include "match/roster/RosterImages.h"

#include <cstdio>
#include <functional>
#include <map>
#include <stdexcept>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace assetgen {

namespace {

using namespace style;
using namespace art;
using boxing::FighterSetup;

void warn(const std::string& message) { std::fprintf(stderr, "assetgen: warning: %s\n", message.c_str()); }

std::string range(int lo, int hi) { return lo == hi ? std::to_string(lo) : std::to_string(lo) + "-" + std::to_string(hi); }

// --- colours of the kinds of move --------------------------------------------------------

constexpr Color attackColor = red;
constexpr Color staminaColor = orange;
constexpr Color defendColor = blue;
constexpr Color specialColor = gold;
constexpr Color emptyColor = grey;

// --- the player's labels -----------------------------------------------------------------

enum class RowList { attack, defend, special };

// A player label and what it promises; `damage` -1 means the damage differs between bouts
// and the row's icon shows it.
struct PlayerLabel {
    std::string_view image;
    RowList list;
    std::string_view name;
    std::string_view effect;
    std::string_view limitText;
    int damage;
    int stamina;
    std::string_view limit;       // limit word, for attacks and defends
    std::string_view specialKind; // for specials
};

constexpr PlayerLabel playerLabels[] = {
    {"atkLabel1.png", RowList::attack, "HAYMAKER", "BIG DAMAGE \u00b7 NEEDS 10", "ONCE A MATCH", -1, 10, "oncePerMatch", ""},
    {"atkLabel2.png", RowList::attack, "UPPERCUT", "3 DAMAGE \u00b7 NEEDS 7", "ONCE A ROUND", 3, 7, "oncePerRound", ""},
    {"atkLabel3.png", RowList::attack, "HOOK", "2 DAMAGE \u00b7 NEEDS 5", "ONCE A ROUND", 2, 5, "oncePerRound", ""},
    {"atkLabel4.png", RowList::attack, "JAB", "1 DAMAGE \u00b7 NO STAMINA", "AS OFTEN AS YOU LIKE", 1, 0, "infinite", ""},
    {"defLabel1.png", RowList::defend, "BLOCK", "STOPS 2 \u00b7 NEEDS 4", "ONCE A ROUND", 2, 4, "oncePerRound", ""},
    {"defLabel2.png", RowList::defend, "SLIP", "STOPS 3 \u00b7 NEEDS 10", "ONCE A ROUND", 3, 10, "oncePerRound", ""},
    {"defLabel3.png", RowList::defend, "FULL GUARD", "STOPS 10 \u00b7 NEEDS 12", "ONCE A MATCH", 10, 12, "oncePerMatch", ""},
    {"playercutman.png", RowList::special, "CUTMAN", "+5 HEALTH", "ONCE A MATCH", 0, 0, "oncePerMatch", "cutman"},
    {"playeraction.png", RowList::special, "EXTRA ACTION", "+1 ACTION FOR 5 HEALTH", "ONCE A MATCH", 0, 0, "oncePerMatch", "extraAction"},
    {"playersecondwind.png", RowList::special, "SECOND WIND", "+5 STAMINA", "ONCE A MATCH", 0, 0, "oncePerMatch", "secondWind"},
    {"playercounter.png", RowList::special, "COUNTER", "HITS BACK HIS NEXT PUNCH", "ONCE A MATCH", 0, 0, "oncePerMatch", "counterAttack"},
};

Color bandOf(RowList list) {
    switch (list) {
        case RowList::attack: return attackColor;
        case RowList::defend: return defendColor;
        case RowList::special: return specialColor;
    }
    return emptyColor;
}

Color bandTextOf(RowList list) { return list == RowList::special ? ink : white; }

// --- the player's icons ------------------------------------------------------------------

// Attack 1 has three looks, one per strength; each shows its damage.
struct HaymakerLook {
    std::string_view image;
    Color glove;
    int damageLo;
    int damageHi;
};

constexpr HaymakerLook haymakers[] = {
    {"atkIcon1a.png", red, 5, 7},
    {"atkIcon1b.png", Color{0.75, 0.12, 0.30}, 5, 5},
    {"atkIcon1c.png", gold, 10, 10},
};

void haymakerIcon(cairo_t* cr, const HaymakerLook& look) {
    iconTile(cr, attackColor);
    speedLines(cr, 12, 17, 7, -0.35, 3, 3.4, darker(attackColor, 0.1));
    glove(cr, 21, 15, 22, -0.35, look.glove);
    badge(cr, 20, 31, 7.2, look.glove.r > 0.9 && look.glove.g > 0.6 ? gold : attackColor,
          range(look.damageLo, look.damageHi), look.glove.g > 0.6 ? ink : white);
}

void uppercutIcon(cairo_t* cr) {
    iconTile(cr, attackColor);
    cairo_save(cr);
    setColor(cr, darker(attackColor, 0.1));
    cairo_set_line_width(cr, 2.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_path(cr);
    cairo_arc(cr, 27, 30, 14, pi * 0.95, pi * 1.35);
    cairo_stroke(cr);
    cairo_restore(cr);
    glove(cr, 22, 19, 23, -pi / 2 + 0.35, red);
}

void hookIcon(cairo_t* cr) {
    iconTile(cr, attackColor);
    cairo_save(cr);
    setColor(cr, darker(attackColor, 0.1));
    cairo_set_line_width(cr, 2.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_path(cr);
    cairo_arc(cr, 21, 27, 13, pi * 0.85, pi * 1.45);
    cairo_stroke(cr);
    cairo_restore(cr);
    glove(cr, 23, 17, 22, 0.25, red);
}

void jabIcon(cairo_t* cr) {
    iconTile(cr, attackColor);
    speedLines(cr, 15, 20, 8, 0, 3, 3.6, darker(attackColor, 0.1));
    glove(cr, 24, 20, 19, 0, red);
}

void blockIcon(cairo_t* cr) {
    iconTile(cr, defendColor);
    glove(cr, 15, 21, 19, -pi / 2, blue);
    glove(cr, 25, 21, 19, -pi / 2, blue);
}

void slipIcon(cairo_t* cr) {
    iconTile(cr, defendColor);
    // A punch sails past a head that leans out of its way.
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_arc(cr, 25, 23, 7.5, 0, 2 * pi);
    setColor(cr, Color{0.93, 0.75, 0.60});
    cairo_fill_preserve(cr);
    setColor(cr, ink);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    cairo_restore(cr);
    arrow(cr, 21, 32, 31, 32, 2.4, defendColor);
    glove(cr, 14, 13, 15, 0.1, red);
}

void fullGuardIcon(cairo_t* cr) {
    iconTile(cr, defendColor);
    shield(cr, 20, 20, 25, blue);
    star(cr, 20, 19, 6, 2.6, gold);
}

void specialStarIcon(cairo_t* cr) {
    // A trait slot and every special row: a plain gold star with a soft shine.
    cairo_save(cr);
    cairo_pattern_t* glow = cairo_pattern_create_radial(20, 21, 4, 20, 21, 20);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.95, 0.6, 0.9);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.9, 0.4, 0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    cairo_restore(cr);
    star(cr, 20, 21.5, 18, 8, gold);
    star(cr, 20, 21.5, 9, 4, lighter(gold, 0.55));
}

void emptyIcon(cairo_t* cr) {
    iconTile(cr, emptyColor);
    cairo_save(cr);
    setColor(cr, lighter(grey, 0.3));
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 13, 20);
    cairo_line_to(cr, 27, 20);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// --- the opponent's slot icons -----------------------------------------------------------

enum class SlotEffect { health, stamina, block };

// What one slot icon says: its effect, the amount and the opponent's stamina it needs.
struct SlotIcon {
    SlotEffect effect;
    int lo;
    int hi;
    int need;
    friend bool operator==(const SlotIcon&, const SlotIcon&) = default;
};

Color colorOf(SlotEffect effect) {
    switch (effect) {
        case SlotEffect::health: return attackColor;
        case SlotEffect::stamina: return staminaColor;
        case SlotEffect::block: return defendColor;
    }
    return emptyColor;
}

// An opponent punch comes from the right, so its glove points left at the player. The
// number is its damage (for a block, how much it takes off a punch); the dark corner badge
// is the stamina the opponent needs to play it, absent when it needs none.
void slotIcon(cairo_t* cr, const SlotIcon& slot) {
    const Color ring = colorOf(slot.effect);
    iconTile(cr, ring);
    if (slot.effect == SlotEffect::block) {
        shield(cr, 15, 14, 15, blue);
    } else {
        // The glove punches into what it takes away: health or stamina.
        if (slot.effect == SlotEffect::health) {
            heart(cr, 9, 13, 8.5, red);
        } else {
            bolt(cr, 9, 13, 10, orange);
        }
        glove(cr, 21, 13.5, 16, pi, slot.effect == SlotEffect::health ? red : orange);
    }
    std::string amount = range(slot.lo, slot.hi);
    if (slot.effect == SlotEffect::block) amount.insert(0, 1, '-');
    text(cr, amount, 20, 28.5, fittedSize(cr, amount, 12.5, 27), darker(ring, 0.35));
    if (slot.need > 0) {
        badge(cr, 33, 7, 6.2, ink, std::to_string(slot.need), white);
    }
}

struct SlotUse {
    int bout;
    int slot;
    SlotIcon icon;
};

std::string where(int bout, int slot) { return "bout " + std::to_string(bout) + " slot " + std::to_string(slot); }

// Reads every shown attack and defend slot of the 60 bouts. A slot icon's picture comes
// from the first bout that shows it; a later bout that shows the same name with other
// numbers is reported, since one picture cannot tell both.
std::map<std::string, SlotUse> shownSlotIcons() {
    std::map<std::string, SlotUse> icons;
    for (int bout = boxing::firstBout; bout <= boxing::lastBout; ++bout) {
        const FighterSetup s = boxing::setupForBout(bout);
        for (int k = 1; k <= s.enemyStats.Actions; ++k) {
            const std::string& kind = s.enemyActionTypes[k];
            SlotIcon icon{};
            if (kind == boxing::slotKinds::enemyattack) {
                const bool health = s.enemyAttackHealthDMG[boxing::highEntry(k)] > 0;
                const boxing::RangeTable& table = health ? s.enemyAttackHealthDMG : s.enemyAttackStaminaDMG;
                icon = {health ? SlotEffect::health : SlotEffect::stamina, table[k], table[boxing::highEntry(k)],
                        s.enemyAttackStaminaRequired[k]};
            } else if (kind == boxing::slotKinds::enemydefend) {
                icon = {SlotEffect::block, s.enemyDefendDMG[k], s.enemyDefendDMG[boxing::highEntry(k)],
                        s.enemyDefendStaminaRequired[k]};
            } else {
                continue;  // a trait slot shows the star
            }
            const std::string& name = s.enemySpriteLabels.icon[k];
            const auto [found, added] = icons.try_emplace(name, SlotUse{bout, k, icon});
            if (!added && !(found->second.icon == icon)) {
                warn(name + " is shown by " + where(found->second.bout, found->second.slot) + " and by " +
                     where(bout, k) + " with other numbers; it shows those of the first");
            }
        }
    }
    return icons;
}

// --- the opponent's labels ---------------------------------------------------------------

struct SlotLabel {
    std::string_view image;
    Color band;
    Color bandText;
    std::string_view name;
    std::string_view line1;
    std::string_view line2;
};

constexpr SlotLabel slotLabels[] = {
    {"hea_attack.png", attackColor, white, "HEALTH ATTACK", "HITS YOUR HEALTH", "DEFEND TO SOFTEN IT"},
    {"sta_attack.png", staminaColor, white, "STAMINA ATTACK", "HITS YOUR STAMINA", "DEFEND TO SOFTEN IT"},
    {"def.png", defendColor, white, "DEFEND", "SOFTENS ONE OF", "YOUR NEXT PUNCHES"},
    {"reallyfit.png", specialColor, ink, "REALLY FIT", "HIS STAMINA REFILLS", "EVERY ROUND"},
    {"fasthands.png", specialColor, ink, "FAST HANDS", "DOUBLE DAMAGE IN", "HIS FIRST TURN"},
    {"ironchin.png", specialColor, ink, "IRON CHIN", "HEAD PUNCHES DO", "HALF DAMAGE"},
    {"ironabs.png", specialColor, ink, "IRON ABS", "BODY PUNCHES DO", "HALF DAMAGE"},
    {"cutman.png", specialColor, ink, "CUTMAN", "HIS HEALTH REFILLS", "AT ROUND 2"},
    {"glassjaw.png", specialColor, ink, "GLASS JAW", "HEAD PUNCHES DO", "DOUBLE DAMAGE"},
    {"outofshape.png", specialColor, ink, "OUT OF SHAPE", "BODY PUNCHES DO", "DOUBLE DAMAGE"},
    {"counter.png", specialColor, ink, "COUNTERPUNCH", "HITS BACK AFTER", "EACH OF YOUR PUNCHES"},
    {"02e4la.png", emptyColor, white, "OUT OF REACH", "NOT ENOUGH STAMINA", "FOR THIS MOVE"},
};

// The label a shown slot should carry by what it does.
std::string expectedSlotLabel(const FighterSetup& s, int k) {
    const std::string& kind = s.enemyActionTypes[k];
    if (kind == boxing::slotKinds::enemyattack) {
        return s.enemyAttackHealthDMG[boxing::highEntry(k)] > 0 ? "hea_attack.png" : "sta_attack.png";
    }
    if (kind == boxing::slotKinds::enemydefend) {
        return "def.png";
    }
    return "";  // a trait slot: checked against the flags
}

// Every shown row and slot of every bout against what its label says.
void checkLabels() {
    std::set<std::string> reported;
    auto report = [&](const std::string& message) {
        if (reported.insert(message).second) {
            warn(message);
        }
    };
    for (int bout = boxing::firstBout; bout <= boxing::lastBout; ++bout) {
        const FighterSetup s = boxing::setupForBout(bout);
        const std::string at = "bout " + std::to_string(bout);
        for (const PlayerLabel& label : playerLabels) {
            const int shown = label.list == RowList::attack   ? s.playerStats.Attacks
                              : label.list == RowList::defend ? s.playerStats.Defends
                                                              : s.playerStats.Specials;
            for (int r = 1; r <= shown; ++r) {
                if (label.list == RowList::attack && s.playerStats.attackLabel[r] == label.image) {
                    const bool damageOk = label.damage < 0 || (s.playerAttackDMGLo[r] == label.damage &&
                                                               s.playerAttackDMGHi[r] == label.damage);
                    if (!damageOk || s.playerAttackSTA[r] != label.stamina ||
                        s.playerAttackNumberOfUses[r] != label.limit) {
                        report(std::string(label.image) + " does not tell attack row " + std::to_string(r) +
                               " of " + at);
                    }
                } else if (label.list == RowList::defend && s.playerStats.defendLabel[r] == label.image) {
                    if (s.playerDefendDMGLo[r] != label.damage || s.playerDefendSTA[r] != label.stamina ||
                        s.playerDefendNumberOfUses[r] != label.limit) {
                        report(std::string(label.image) + " does not tell defend row " + std::to_string(r) +
                               " of " + at);
                    }
                } else if (label.list == RowList::special && s.playerStats.specialLabel[r] == label.image) {
                    if (s.specialKind(r).value_or("") != label.specialKind) {
                        report(std::string(label.image) + " does not tell special row " + std::to_string(r) +
                               " of " + at);
                    }
                }
            }
        }
        for (int k = 1; k <= s.enemyStats.Actions; ++k) {
            const std::string expected = expectedSlotLabel(s, k);
            const std::string& carried = s.enemySpriteLabels.label[k];
            if (!expected.empty() && carried != expected) {
                report(carried + " stands on " + where(bout, k) + ", which plays as " + expected);
            }
        }
        for (const boxing::TraitInfo& trait : boxing::traitTable) {
            if (!(s.enemyStats.*trait.flag)) {
                continue;
            }
            bool shown = false;
            for (int k = 1; k <= s.enemyStats.Actions; ++k) {
                shown = shown || s.enemySpriteLabels.label[k] == trait.label;
            }
            if (!shown) {
                report(at + " has the trait " + std::string(trait.name) + " but shows no " +
                       std::string(trait.label));
            }
        }
    }
    // The haymaker's three looks show their damage: check each against the bouts.
    for (int bout = boxing::firstBout; bout <= boxing::lastBout; ++bout) {
        const FighterSetup s = boxing::setupForBout(bout);
        for (int r = 1; r <= s.playerStats.Attacks; ++r) {
            for (const HaymakerLook& look : haymakers) {
                if (s.playerStats.attackIcon[r] == look.image &&
                    (s.playerAttackDMGLo[r] != look.damageLo || s.playerAttackDMGHi[r] != look.damageHi)) {
                    report(std::string(look.image) + " shows " + range(look.damageLo, look.damageHi) +
                           " but attack row " + std::to_string(r) + " of bout " + std::to_string(bout) +
                           " deals " + range(s.playerAttackDMGLo[r], s.playerAttackDMGHi[r]));
                }
            }
        }
    }
}

// --- writing -----------------------------------------------------------------------------

class MoveArtWriter {
public:
    explicit MoveArtWriter(AssetWriter& out) : out_(out) {}

    void fixed(std::string_view name, const Painter& paint) {
        const catalog::ImageSpec& entry = catalog::specOf(catalog::moveArt, name);
        write(std::string(name), entry.width, entry.height, paint);
    }

    void icon(const std::string& name, const Painter& paint) { write(name, iconSize, iconSize, paint); }

    bool written(const std::string& name) const { return done_.count(name) > 0; }

private:
    void write(const std::string& name, int width, int height, const Painter& paint) {
        if (!done_.insert(name).second) {
            return;
        }
        out_.png(name, width, height, paint);
    }

    AssetWriter& out_;
    std::set<std::string> done_;
};

Painter labelPainter(const Color& band, const Color& bandText, std::string_view name, std::string_view line1,
                     std::string_view line2) {
    return [=](cairo_t* cr) {
        labelCard(cr, band, bandText, std::string(name), {std::string(line1), std::string(line2)},
                  darker(band.r > 0.9 && band.g > 0.7 ? orange : band, 0.45));
    };
}

bool looksLikeLabel(const std::string& name) {
    return name.find("label") != std::string::npos || name.find("Label") != std::string::npos ||
           name.find("la.png") != std::string::npos;
}

}  // namespace

void paintOpponentSlotIcon(cairo_t* cr, std::string_view image) {
    const std::map<std::string, SlotUse> slots = shownSlotIcons();
    const auto found = slots.find(std::string(image));
    if (found == slots.end()) {
        throw std::invalid_argument("no bout shows the slot icon " + std::string(image));
    }
    slotIcon(cr, found->second.icon);
}

void writeMoveArt(AssetWriter& out) {
    checkLabels();
    MoveArtWriter art(out);

    // The player's rows.
    for (const PlayerLabel& label : playerLabels) {
        art.fixed(label.image, labelPainter(bandOf(label.list), bandTextOf(label.list), label.name, label.effect,
                                            label.limitText));
    }
    for (const HaymakerLook& look : haymakers) {
        art.fixed(look.image, [&look](cairo_t* cr) { haymakerIcon(cr, look); });
    }
    art.fixed("atkIcon2.png", uppercutIcon);
    art.fixed("atkIcon3.png", hookIcon);
    art.fixed("atkIcon4.png", jabIcon);
    art.fixed("defIcon1.png", blockIcon);
    art.fixed("defIcon2.png", slipIcon);
    art.fixed("defIcon3.png", fullGuardIcon);
    art.fixed("specialstar.png", specialStarIcon);

    // The opponent's labels and trait labels.
    for (const SlotLabel& label : slotLabels) {
        art.fixed(label.image, labelPainter(label.band, label.bandText, label.name, label.line1, label.line2));
    }

    // Placeholders of the rows and slots that a bout leaves empty; they are never shown.
    for (const char* name : {"dummyplayerattacklabel.png", "dummyplayerdefendlabel.png",
                             "dummyplayerspeciallabel.png", "dummyenemylabel.png"}) {
        art.fixed(name, labelPainter(emptyColor, white, "EMPTY", "NO MOVE", "IN THIS ROW"));
    }
    for (const char* name : {"dummyplayerattackicon.png", "dummyplayerdefendicon.png",
                             "dummyplayerspecialicon.png", "dummyenemyicon.png"}) {
        art.fixed(name, emptyIcon);
    }

    // The opponents' slot icons, from the bouts that show them.
    const std::map<std::string, SlotUse> slots = shownSlotIcons();
    for (const auto& [name, use] : slots) {
        const SlotIcon icon = use.icon;
        art.icon(name, [icon](cairo_t* cr) { slotIcon(cr, icon); });
    }
    // The crossed-out icon of the tutorial: the body shot it shows first, with a cross on it.
    const SlotIcon crossed = slots.count("02c.png") ? slots.at("02c.png").icon : SlotIcon{SlotEffect::stamina, 3, 3, 2};
    art.fixed("02e4ic.png", [crossed](cairo_t* cr) {
        slotIcon(cr, crossed);
        crossMark(cr, 20, 20, 22, red);
    });

    requireWritten(out, catalog::moveArt);

    // Every image the bouts name must exist: draw a plain stand-in for any name not covered
    // above (the opponent sheets are painted elsewhere) and say so.
    for (const std::string& name : boxing::rosterImageNames()) {
        if (art.written(name) || name.rfind("fighter", 0) == 0) {
            continue;
        }
        warn(name + " is named by a bout but has no picture of its own; it gets a plain one");
        if (looksLikeLabel(name)) {
            out.png(name, labelWidth, labelHeight, labelPainter(emptyColor, white, "MOVE", "", ""));
        } else {
            out.png(name, iconSize, iconSize, emptyIcon);
        }
    }
}

}  // namespace assetgen
