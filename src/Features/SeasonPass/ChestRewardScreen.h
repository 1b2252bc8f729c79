#pragma once

#include <array>
#include <vector>

#include "Features/SeasonPass/SeasonPassRewards.h"
#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"

class Text;
class UserResourcesObserver;
namespace Theme {
class IconImage;
}

/// A screen of its own that opens a chest: its icon over one slot per reward type, paying the contents one every
/// 2 s and closing when the last has landed.
class ChestRewardScreen : public Component {
public:
    static constexpr float kStep = 2.f, kCloseAfter = 1.5f;

    Handle<Theme::IconImage> chestIcon;
    /// Indexed by RewardType.
    std::array<Handle<Theme::IconImage>, 10> rewardIcons;
    std::array<Handle<Text>, 10> rewardTexts;
    UserResourcesObserver* userResourcesObserver = nullptr;

    void SetUI(const std::vector<SeasonPassRewards>& contents, const Sprite* chest);
    void ResetUI();
    /// Pays one content as this screen does: chest coins report as such, and a ticket pays nothing.
    static void GiveReward(UserResourcesObserver& resources, const SeasonPassRewards& reward);
};
