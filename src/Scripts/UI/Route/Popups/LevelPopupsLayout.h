#pragma once

#include <string_view>

class LosePopup;
class NoAdsLoadedPopup;
class Node;
class PausePopup;
class ReplayPopup;
class ReturnHomePopup;
class RevivePopup;
class WinPopup;

// The older level popups, each laid out in the game's popup look as a new child of `holder` (the popup holder of
// the older screens) named after its class, with its route and the shared records. `menuScene` is the scene that
// their ways home load.
WinPopup& BuildWinPopup(Node& holder, std::string_view menuScene);
LosePopup& BuildLosePopup(Node& holder, std::string_view menuScene);
RevivePopup& BuildRevivePopup(Node& holder);
ReplayPopup& BuildReplayPopup(Node& holder);
PausePopup& BuildPausePopup(Node& holder);
ReturnHomePopup& BuildReturnHomePopup(Node& holder, std::string_view menuScene);
NoAdsLoadedPopup& BuildNoAdsLoadedPopup(Node& holder);

/// All seven, in the order above.
void BuildLevelPopups(Node& holder, std::string_view menuScene);
