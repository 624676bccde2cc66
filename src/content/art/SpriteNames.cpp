#include "content/art/SpriteNames.h"

#include "content/art/BoxArt.h"
#include "content/art/SpinnerArt.h"

namespace content::sprites {

std::vector<std::string> allNames() {
    std::vector<std::string> names;
    for (int level = 1; level <= art::kSpinnerLevels; ++level) names.push_back("Spinner_" + std::to_string(level));
    for (int frame = 1; frame <= art::kSilhouettes; ++frame) names.push_back("black_" + std::to_string(frame));
    for (int frame = 1; frame <= art::kOpenBoxFrames; ++frame) names.push_back("openbox_" + std::to_string(frame));
    for (int i = 1; i <= kPromoCount; ++i) names.push_back(kPromoPrefix + std::to_string(i));
    for (const char* name :
         {kSlot, kSlotLit, kBox, kGiftBox, kTrash, kHand, kDropper, kGameBackground, kBoardBackground, kCoin, kCoinPile,
          kStar, kLock, kLight, kRays, kSparkle, kQuestion, kBangMark, kCube, kGreyBox, kDoubleGold, kLevelBadge, kLevelChip, kVideoIcon, kMusicIcon, kPanel,
          kPanelHeader, kRow, kCoinBar, kButtonGreen, kButtonOrange, kButtonBlue, kButtonGrey, kButtonClose, kButtonStore,
          kButtonVideo, kButtonSettings, kBarBack, kBarFill, kBarFillGold, kToggleOn, kToggleOff, kSliderKnob, kShade,
          kWhite, kHomeBackground, kLogo})
        names.emplace_back(name);
    return names;
}

} // namespace content::sprites
