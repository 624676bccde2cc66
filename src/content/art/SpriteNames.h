#pragma once
#include <string>
#include <vector>

// Names of the game's pictures, for scenes and templates. The names the game's code spells out
// itself ("Spinner_" + level, "3", "3_1", "openbox_" + frame, "black_" + frame) are built there.
namespace content::sprites {

// Board
inline constexpr const char* kSlot = "3";
inline constexpr const char* kSlotLit = "3_1";
inline constexpr const char* kBox = "box";
inline constexpr const char* kGiftBox = "giftbox";
inline constexpr const char* kTrash = "trash";
inline constexpr const char* kHand = "hand";
inline constexpr const char* kDropper = "dropper";
inline constexpr const char* kGameBackground = "bg_game";
inline constexpr const char* kBoardBackground = "bg_board";

// Small pictures and effects
inline constexpr const char* kCoin = "coin";
inline constexpr const char* kCoinPile = "coin_pile";
inline constexpr const char* kStar = "star";
inline constexpr const char* kLock = "lock";
inline constexpr const char* kLight = "light";
inline constexpr const char* kRays = "rays";
inline constexpr const char* kSparkle = "sparkle";
inline constexpr const char* kQuestion = "question";
inline constexpr const char* kBangMark = "bang";
inline constexpr const char* kCube = "cube";
inline constexpr const char* kGreyBox = "greybox";
inline constexpr const char* kDoubleGold = "double_gold";
inline constexpr const char* kLevelBadge = "level_badge";
inline constexpr const char* kLevelChip = "level_chip";
inline constexpr const char* kVideoIcon = "icon_video";
inline constexpr const char* kMusicIcon = "icon_music";

// Windows, buttons and bars (nine-sliced where they stretch)
inline constexpr const char* kPanel = "panel";
inline constexpr const char* kPanelHeader = "panel_header";
inline constexpr const char* kRow = "row";
inline constexpr const char* kCoinBar = "coin_bar";
inline constexpr const char* kButtonGreen = "btn_green";
inline constexpr const char* kButtonOrange = "btn_orange";
inline constexpr const char* kButtonBlue = "btn_blue";
inline constexpr const char* kButtonGrey = "btn_grey";
inline constexpr const char* kButtonClose = "btn_close";
inline constexpr const char* kButtonStore = "btn_store";
inline constexpr const char* kButtonVideo = "btn_video";
inline constexpr const char* kButtonSettings = "btn_settings";
inline constexpr const char* kBarBack = "bar_bg";
inline constexpr const char* kBarFill = "bar_fill";
inline constexpr const char* kBarFillGold = "bar_fill_gold";
inline constexpr const char* kToggleOn = "toggle_on";
inline constexpr const char* kToggleOff = "toggle_off";
inline constexpr const char* kSliderKnob = "slider_knob";
inline constexpr const char* kShade = "shade";
inline constexpr const char* kWhite = "white";

// Shell
inline constexpr const char* kHomeBackground = "bg_home";
inline constexpr const char* kLogo = "logo";
inline constexpr const char* kPromoPrefix = "promo_";  // promo_1 .. promo_3
inline constexpr int kPromoCount = 3;
// Painted at the size the pause panel shows them, so they are sharp there.
inline constexpr int kPromoWidth = 640;
inline constexpr int kPromoHeight = 366;

// Every picture the game and the shell use, in a fixed order: the game's spelled-out names first.
std::vector<std::string> allNames();

} // namespace content::sprites
