#pragma once

#include <array>
#include <string>
#include <vector>

#include "Platform/Core/Handle.h"
#include "Platform/Core/Math.h"
#include "Platform/Scene/Component.h"
#include "Platform/UI/UIEvent.h"
#include "Scripts/Data/GameEnum.h"

class Button;
class CanvasGroup;
class Image;
class IntVariable;
class Node;
class Text;
class UIRect;
class UserResourcesObserver;

namespace Theme {
class IconImage;
}

/// One booster of the pre-level loadout: a toggle that puts the booster into the next level, its count on a badge
/// (or the time left while its use is unlimited), a "+" that offers more, and a padlock with the level that unlocks
/// it. The selection itself is the loadout controller's; this shows it and asks for changes through the hub.
class LoadoutBoosterItemUI : public Component {
public:
    /// A background face, shaded from top to bottom.
    struct Face {
        Vec4 top{1}, bottom{1};
    };
    static constexpr float kHintSeconds = 2;
    /// The claimed tutorial unlocks the item this long after the claim.
    static constexpr float kUnlockDelay = 1;
    static constexpr float kTimerRefreshSeconds = 1;

    GameEnum::BoosterType boosterType = GameEnum::BoosterType::LoadoutTime;
    /// Where its count stands among the player's booster counts.
    int boosterIndex = int(GameEnum::BoosterType::LoadoutTime);
    /// Where its unlock level stands in the remote list of loadout unlock levels.
    int boosterRemoteConfigIndex = 0;
    /// The level from which it can be used; the remote list's value replaces it when there is one.
    int levelToUnlock = 1;
    IntVariable* currentLevel = nullptr;
    UserResourcesObserver* userResourcesObserver = nullptr;
    bool isBoosterSelected = false;

    Handle<CanvasGroup> canvasGroup;
    /// The badge, the count's own rect inside it, and the "+".
    Handle<UIRect> quantityTextContainer, quantityTextRT, addButtonRT;
    Handle<Text> quantityText;
    Handle<Button> useBoosterButton, addButton;
    Handle<Image> boosterBackground;
    Handle<Theme::IconImage> icon;
    /// The unlocked faces by the level's difficulty (Normal, Hard, VeryHard), and the locked one.
    std::array<Face, 3> boosterBackgroundSprites{};
    Face disabledBoosterBackgroundSprites{};
    std::string activeIconSprites;
    Handle<Node> lockIcon, boosterLockIcon, levelToUnlockContainer;
    Handle<Text> levelToUnlockText;
    Handle<Node> unlocksAtPanel;
    Handle<Text> unlocksAtPanelText;
    Handle<Node> selectedBg, selectedTick;

    /// Reads the counts, the level and the selection and shows the item as they say.
    void Setup();
    /// The toggle: puts the booster in or takes it out when there is one to use (or its use is unlimited), and
    /// otherwise opens the buy view on it.
    void UseBooster();
    /// The "+": opens the buy view on this booster.
    void ShowBuyBoosterPopup();
    /// The count of booster `index` changed (another index leaves this item alone).
    void UpdateQuantityText(int index);
    /// A booster was bought and used: in the menu that only means its count grew.
    void OnBuyBooster(GameEnum::BoosterType type);
    /// The earned-resources popup closed (false): the count may have changed.
    void OnResourceEarnPopupShow(bool isShown);
    /// The tutorial of booster `type` was claimed: a second later this item (if it is that booster's) unlocks.
    void UnlockBooster(GameEnum::BoosterType type);
    /// A tap on the locked item: "Unlocks at Level N" for two seconds.
    void ShowBoosterUnlockingPopup();

    bool IsLocked() const { return _isLocked; }
    /// What the badge reads: the count, or mm:ss of unlimited use left.
    std::string QuantityLabel(int count) const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    int Count();
    int Level() const;
    bool IsUnlimited() const;
    void Lock(bool locked);
    void ShowQuantity(int count);
    void ShowSelection();
    void RefreshUnlimitedTimer();
    /// Takes one booster and reports its use; the grant at the level's start consumes instead, so nothing calls it.
    void ConsumeBooster();

    bool _isLocked = false;
    std::vector<ListenerId> _clicks;
};
