#pragma once
// The state one match shares between its components: the match's own table `matchVars`
// (sheets, manager, tuning constants, flags, the player's move tables, reductions and use
// counters), the interface flags `matchFlags`, the fighter records and slot tables of the
// chosen bout, the player's choice, and the display objects that several components use.
//
// Everything here is made anew at every entry into the match screen and dropped when the
// screen is left. Names follow the game's own names for these values.

#include <memory>
#include <optional>
#include <string>

#include "atlases/SheetInfo.h"
#include "engine/Audio.h"
#include "engine/Button.h"
#include "engine/Display.h"
#include "engine/ImageSheet.h"
#include "engine/Sprite.h"
#include "engine/Transitions.h"
#include "engine/Types.h"
#include "match/roster/FighterRecords.h"
#include "game/OneBased.h"

namespace boxing {

// Six display objects, one per row or slot, entry k for row k.
using RowImages = OneBased<std::shared_ptr<engine::Image>, rowCount>;
using RowButtons = OneBased<std::shared_ptr<engine::Button>, rowCount>;
// Entries 1..6 the limit words of the special rows, 7..12 their kinds (unset: no kind).
using SpecialUses = OneBased<std::optional<std::string>, rangeTableSize>;

struct MatchVars {
    // Effect sheets: the defended markers, the plus stars and the damage stars.
    const atlases::SheetInfo* defendedSheetInfo = nullptr;
    std::shared_ptr<engine::ImageSheet> defendedImageSheet;
    const atlases::SheetInfo* plusStarsSheetInfo = nullptr;
    std::shared_ptr<engine::ImageSheet> plusStarsImageSheet;
    const atlases::SheetInfo* damageStarsSheetInfo = nullptr;
    std::shared_ptr<engine::ImageSheet> damageStarsImageSheet;

    // Every manager timer and manager transition of the match goes through it: the pause
    // menu pauses and resumes them all, the results pause its timers, leaving cancels all.
    std::unique_ptr<engine::TimerTransitionManager> timerTransitionManager;
    // The latest opponent-turn banner, while one exists.
    std::shared_ptr<engine::Image> displayEnemyTurnLabel;

    // The sound and music switches as they were at entry.
    bool musicOnOrOff = false;
    bool soundOnOrOff = false;

    // Tuning constants, the same in every bout (times in ms, distances in content units).
    // They are 0 until the set-up sets them.
    engine::Ms roundNumberWaitTime = 0;
    engine::Ms roundNumberFadeInTime = 0;
    engine::Ms damageStarTimer = 0;
    double damageStarDistance = 0;
    engine::Ms plusStarTimer = 0;
    double plusStarDistance = 0;
    engine::Ms greyScreenTimer = 0;
    engine::Ms endOfPlayersTurnDelay = 0;
    engine::Ms enemyTurnTimer = 0;
    engine::Ms stanceAnimationTimer = 0;
    engine::Ms punchAnimationTimer = 0;
    engine::Ms punchedAnimationTimer = 0;
    engine::Ms KOAnimationTimer = 0;
    int playerCutmanBoost = 0;
    int playerSecondWindBoost = 0;
    int extraActionHealthCost = 0;
    bool playerCounterAttackActive = false;  // the player's counterAttack special is armed
    engine::Ms defendTimer = 0;
    bool matchOver = false;  // a deciding event (knockout or decision) has happened
    engine::Ms prematchTimer = 0;

    // The player's attack and defend rows.
    RowTable playerAttackDMGLo{};
    RowTable playerAttackDMGHi{};
    RowTable playerAttackSTA{};
    RowTexts playerAttackNumberOfUses{};
    RowTable playerDefendDMGLo{};
    RowTable playerDefendDMGHi{};
    RowTable playerDefendSTA{};
    RowTexts playerDefendNumberOfUses{};

    // Reductions: an opponent defend's on each player attack row; the player's defends'
    // on each opponent slot (this round).
    RowTable playerAttackDefReduction{};
    RowTable EnemyAttackDefReduction{};

    // Uses of each player row in the match and in the round.
    RowTable playerAttackPerMatchCounter{};
    RowTable playerAttackPerRoundCounter{};
    RowTable playerDefendPerMatchCounter{};
    RowTable playerDefendPerRoundCounter{};
    RowTable playerSpecialPerMatchCounter{};
    RowTable playerSpecialPerRoundCounter{};

    // The last blow of the player's counterattack.
    int playerCounterDamage = 0;

    // The ring background of the championship (built by the effects).
    std::shared_ptr<engine::Image> background;

    // The match's seven sounds, loaded on entry and released on leaving (-1: none).
    engine::SoundId defendSound = -1;
    engine::SoundId winSound = -1;
    engine::SoundId loseSound = -1;
    engine::SoundId powerUp = -1;
    engine::SoundId roundBell = -1;
    engine::SoundId failBeep = -1;
    engine::SoundId punchSound = -1;
};

// The match screen's interface flags.
struct MatchFlags {
    bool pauseMenuActive = false;      // the pause menu or one of its dialogs is open
    bool soundActive = false;          // sound effects play
    bool musicActive = false;          // the music switch is on
    bool attackButtonActive = false;   // the attack list is open (or its target)
    bool defendButtonActive = false;   // the defend list is open (or its arrows)
    bool specialButtonActive = false;  // the special list is open
    bool actionButtonsActive = false;  // the three action buttons respond
};

struct MatchData {
    MatchVars matchVars;
    MatchFlags matchFlags;

    // The interface sheet: every interface frame is looked up through sheetInfo.
    const atlases::SheetInfo* sheetInfo = nullptr;
    std::shared_ptr<engine::ImageSheet> uiImageSheet;

    // The chosen bout's fighter records and tables (defaults, then the bout's values).
    PlayerStats playerStats;
    RowTable playerSpecialSTA{};
    SpecialUses playerSpecialNumberOfUses{};
    EnemyStats enemyStats;
    EnemySpriteLabels enemySpriteLabels;
    RowTexts enemyActionTypes{};
    RangeTable enemyAttackHealthDMG{};
    RangeTable enemyAttackStaminaDMG{};
    RangeTable enemyAttackActionDMG{};
    RangeTable enemyDefendDMG{};
    RowTable enemyAttackStaminaRequired{};
    RowTable enemyDefendStaminaRequired{};

    // Caps of the cutman and secondWind specials: the player's health and stamina at entry.
    int playerStartingHealth = 0;
    int playerStartingStamina = 0;

    // The player's choice: the list opened last ("attack", "defend", "special"; empty until
    // one is opened) and the row pressed last (0 until one is pressed).
    std::string selectedActionType;
    int selectedRow = 0;

    // Values of the defended markers: the total reduction on each opponent slot (1..6 as
    // placeholders at entry), and an opponent defend's reduction on each player attack row
    // (0: no marker).
    RowTable enemyDefendedMarkerValue{1, 2, 3, 4, 5, 6};
    RowTable playerDefendedMarkerValue{};

    // ---- Display objects shared between components --------------------------------------

    // Built by the effects: the opponent's sprite, the defended markers of both sides and
    // the dimming rectangle under the pause menu.
    std::shared_ptr<engine::Sprite> enemySprite;
    RowImages enemyDefendedMarkers{};
    RowImages playerDefendedMarkers{};
    std::shared_ptr<engine::RectShape> greyScreen;

    // The play area (layout).
    std::shared_ptr<engine::Image> topPaperBackground;
    std::shared_ptr<engine::Image> bottomPaperBackground;
    std::shared_ptr<engine::Image> starBanner;
    std::shared_ptr<engine::Image> blueBanner;
    std::shared_ptr<engine::Text> playerHealthText;
    std::shared_ptr<engine::Text> playerStaminaText;
    std::shared_ptr<engine::Text> playerActionsText;
    std::shared_ptr<engine::Text> enemyHealthText;
    std::shared_ptr<engine::Text> enemyStaminaText;

    std::shared_ptr<engine::Button> attackButton;
    std::shared_ptr<engine::Button> defendButton;
    std::shared_ptr<engine::Button> specialButton;
    std::shared_ptr<engine::Image> attackButtonGrey;
    std::shared_ptr<engine::Image> defendButtonGrey;
    std::shared_ptr<engine::Image> specialButtonGrey;

    // The head-and-body target.
    std::shared_ptr<engine::Image> targetBackground;
    std::shared_ptr<engine::Image> targetPicture;
    std::shared_ptr<engine::Image> bodyShotText;
    std::shared_ptr<engine::Image> headShotText;
    std::shared_ptr<engine::Button> headButton;
    std::shared_ptr<engine::Button> bodyButton;
    std::shared_ptr<engine::Button> targetCrossButton;

    // The opponent's column (from the right edge).
    RowImages enemyIcons{};
    RowImages enemyLabels{};
    RowImages enemyCrosses{};
    RowButtons enemyRowArrows{};
    RowImages enemyGreyedIcons{};
    RowImages enemyGreyedLabels{};

    // The player's column (from the left edge).
    RowImages playerAttackIcons{};
    RowImages playerAttackLabels{};
    RowImages playerDefendIcons{};
    RowImages playerDefendLabels{};
    RowImages playerSpecialIcons{};
    RowImages playerSpecialLabels{};
    RowImages playerCrosses{};
    RowButtons playerRowButtons{};

    // The banner of the current round.
    std::shared_ptr<engine::Image> roundNumberImage;

    // Built by the pause menu and shared with the result screens.
    std::shared_ptr<engine::Button> pauseButton;
    std::shared_ptr<engine::Image> smallMenuPanel;
    std::shared_ptr<engine::Button> restartYesButton;
    std::shared_ptr<engine::Button> confirmNoButton;
};

}  // namespace boxing
