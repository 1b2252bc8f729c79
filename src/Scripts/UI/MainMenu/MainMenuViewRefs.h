#pragma once

#include <array>
#include <vector>

#include "Kit/UIView/BaseUIViewRefs.h"
#include "Platform/Core/Handle.h"

class Button;
class Image;
class Node;
class Text;

/// The Play button's look for one level difficulty: its background (the face and the lip it sinks onto) and label.
struct MenuType {
    Handle<Node> imgBtnBg;
    Handle<Node> imgBtnLip;
    Handle<Node> txtObj;
};

/// What the home view's layout fills in.
class MainMenuViewRefs : public BaseUIViewRefs {
public:
    Handle<Button> StartButton;
    /// Opens the pause view, which holds the switches.
    Handle<Button> SettingsButton;
    Handle<Button> btnSpinWheel, btnDailyRewards, btnSeasonPass;
    Handle<Button> btnRemoveAds;
    /// Present in the layout, with no action of their own.
    Handle<Button> btnOfferIap, btnFreeLives;

    /// Each feature button's look while it may be opened, and while it waits for its level.
    Handle<Node> unlockedSpin, lockSpinWheel;
    Handle<Node> unlockedDailyReward, lockDailyRewards;
    Handle<Node> unlockedSeasonPass, lockSeasonPass;

    /// The daily reward's badge and its number.
    Handle<Node> dailyRewardCountObj;
    Handle<Text> txtRewardsCount;
    /// The season pass's badge and its number.
    Handle<Node> seasonPassCountObj;
    Handle<Text> txtRewardsCountSeasonPass;
    /// How far the season pass's current tier is filled, as a fill amount.
    Handle<Image> seasonPassProgressFill;

    Handle<Text> txtSpinLevels, txtDailyRewardHolder, txtSeasonPassHolder;
    /// Shown while the spin wheel has not been used.
    Handle<Node> notifierSpinWheel;

    /// The keys that fly from the last won level into the season pass button, and their count.
    std::vector<Handle<Image>> keysAnimationIcons;
    Handle<Text> txtKeysCount;

    /// The bank's caption.
    Handle<Text> PiggyBankCoinValue;

    /// The Play button's looks, by level difficulty (Normal, Hard, VeryHard).
    std::array<MenuType, 3> menuTypes;
};
