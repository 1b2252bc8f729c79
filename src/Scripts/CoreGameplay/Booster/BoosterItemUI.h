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

/// One button of the booster bar: its count on a red badge, a green "+" when none is left, or a padlock with the
/// level that unlocks it. The bar hears the button itself; this keeps the button's look in step with the player's
/// counts, the level and the booster's tutorial.
///
/// On the unlock level itself the button keeps its padlock until the tutorial has been claimed, though a tap there
/// already uses the booster.
class BoosterItemUI : public Component {
public:
    /// A background face, shaded from top to bottom.
    struct Face {
        Vec4 top{1}, bottom{1};
    };
    /// The unlock hint stays this long.
    static constexpr float kHintSeconds = 2;
    /// The claimed tutorial unlocks the button this long after the claim (real time).
    static constexpr float kUnlockDelay = 1;

    Handle<CanvasGroup> canvasGroup;
    /// The red count badge and the green "+" badge.
    Handle<UIRect> quantityTextContainer;
    Handle<UIRect> addButtonRT;
    Handle<Image> boosterBackground;
    Handle<Theme::IconImage> icon;
    Handle<Node> lockIcon, levelToUnlockContainer;
    Handle<Text> levelToUnlockText;
    /// The hint that a tap on a locked booster shows.
    Handle<Node> unlocksAtPanel;
    Handle<Text> unlocksAtPanelText;
    Handle<Text> quantityText;
    Handle<Button> useBoosterButton;
    Handle<Button> addButton;
    /// The unlocked faces by the level's difficulty (Normal, Hard, VeryHard), and the locked one.
    std::array<Face, 3> boosterBackgroundSprites{};
    Face disabledBoosterBackgroundSprites{};
    std::string activeIconSprites;
    int boosterIndex = 0;
    /// The first level on which the booster can be used.
    int levelToUnlock = 1;
    bool isTutorial = false;
    UserResourcesObserver* userResourcesObserver = nullptr;
    IntVariable* currentLevel = nullptr;

    /// The preferences that remember the claimed tutorial: the button is unlocked, the tutorial shown.
    static std::string UnlockedKey(int boosterIndex);
    static std::string TutorialShownKey(int boosterIndex);

    /// Reads the counts and the level and shows the button as they say.
    void Setup();
    /// The padlock and the level label when locked; the count badge and the booster's own face when not.
    void Lock(bool locked);
    /// Shows the count again after a change to booster `index` (another index leaves this button alone).
    void UpdateQuantityText(int index);
    /// The earned-resources popup closed (false): the count may have changed.
    void OnResourceEarnPopupShow(bool isShown);
    void OnLevelStarted() { Setup(); }
    /// The tutorial of booster `type` was claimed: a second later this button (if it is that booster's) unlocks.
    void UnlockBooster(GameEnum::BoosterType type);
    /// "Unlocks at Level N" for a couple of seconds, on a level before the booster's.
    void ShowUnlockHint();
    /// Asks the buy view to offer this booster.
    void ShowBuyBoosterPopup();

    bool IsLocked() const { return _isLocked; }
    int Level() const;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    int Count();
    void ShowCount(int count, bool locked);
    void OpenBuyView();
    void UseBoosterButton() {}

    bool _isLocked = false;
    std::vector<ListenerId> _clicks;
};
