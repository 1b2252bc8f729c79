/*
 * Drives one row of the season pass track, from the stored season progress to what the player sees
 * and taps. Init is the entry point: it binds the clicks, then ResetUI paints the tier's rewards
 * and hides the controls, SetUI turns on what the progress allows, and SetCurrentTier animates a
 * fresh step. A claim goes out as an event carrying the tier number, and SetUI then reads the
 * claim state again from Constants. While enabled, the row also repaints when a reward is
 * received.
 */
#include "Features/SeasonPass/SeasonPassItem.h"

#include <fmt/core.h>

#include "Features/SeasonPass/SeasonPassData.h"
#include "Kit/Events/MetaEvents.h"
#include "Platform/Scene/Node.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Shine.h"
#include "Platform/UI/Text.h"
#include "Scripts/Data/Constants.h"
#include "Scripts/Utility/CommonUtil.h"
#include "Theme/Icons.h"

namespace {
// The old highlight drains from 0.5 s to 1.0 s and the next tier's starts to fill at 1.0 s, so the
// two do not overlap.
constexpr float kHandOverDelay = 0.5f, kHandOverSeconds = 0.5f, kNextTierDelay = 1.f;

void Show(const auto& handle, bool shown) {
    if (handle) handle->node().SetActive(shown);
}
void ShowNode(const Handle<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}
void SetShine(const Handle<Theme::IconImage>& icon, bool on) {
    if (!icon) return;
    if (Shine* shine = icon->node().Get<Shine>()) shine->SetEnabled(on);
}

struct Look {
    std::string text;
    TextAnchor anchor;
    bool keepAnchor = false;
    bool shine = false;
};

// Chooses wording and alignment by reward type. A timed Rocket of 15 reads "15M", centred on the
// free card and to the right on the gold one; three untimed ones read "x3" on the right. Lives
// read "M" whether timed or not, and there the flag moves just the anchor.
Look LookOf(const SeasonPassRewards& reward, bool gold) {
    const int v = reward.rewardValue;
    switch (reward.rewardType) {
        case RewardType::Coins: return {fmt::format("{}", v), TextAnchor::LowerCenter};
        case RewardType::Freeze:
        case RewardType::Hammer:
        case RewardType::Magnet:
        case RewardType::Rocket:
        case RewardType::LoadoutTime:
        case RewardType::LoadoutRocket:
            return {reward.isTimed ? fmt::format("{}M", v) : fmt::format("x{}", v),
                    !gold && reward.isTimed ? TextAnchor::LowerCenter : TextAnchor::LowerRight};
        case RewardType::Lives:
            return {fmt::format("{}M", v), reward.isTimed ? TextAnchor::LowerCenter : TextAnchor::MiddleCenter};
        case RewardType::Chest: return {"", TextAnchor::LowerCenter, true, true};
        case RewardType::GoldenTicket: return {fmt::format("x{}", v), TextAnchor::MiddleCenter};
    }
    return {};
}

// An icon name carried by the reward wins; an empty one falls back to the type's default.
void Apply(const Handle<Text>& text, const Handle<Theme::IconImage>& icon, const SeasonPassRewards& reward, bool gold) {
    const Look look = LookOf(reward, gold);
    if (text) {
        text->SetText(look.text);
        if (!look.keepAnchor) text->SetAlignment(look.anchor);
    }
    if (icon) {
        const std::string name = RewardIcons::NameOf(reward.rewardIcon);
        icon->SetIcon(name.empty() ? std::string(RewardIcons::DefaultFor(reward.rewardType)) : name);
    }
    SetShine(icon, look.shine);
}
}  // namespace

void SeasonPassItem::OnEnable() {
    EventManager::OnSeasonPassRewardReceived += {this, &SeasonPassItem::SetUI};
    EventManager::BlockSeasonpassClaimButton += {this, &SeasonPassItem::BlockClaimButtons};
}

void SeasonPassItem::OnDisable() {
    EventManager::OnSeasonPassRewardReceived -= {this, &SeasonPassItem::SetUI};
    EventManager::BlockSeasonpassClaimButton -= {this, &SeasonPassItem::BlockClaimButtons};
}

void SeasonPassItem::OnDestroy() { CommonUtil::StopAllTweens(_tweens); }

void SeasonPassItem::Init(int tier) {
    tierNumber = tier;
    // Init may run again on the same row: dropping this row's listeners first keeps one tap from
    // sending two claims.
    auto bind = [this](Button* button, void (SeasonPassItem::*method)()) {
        if (!button) return;
        button->onClick.RemoveListeners(*this);
        button->onClick.AddListener(this, method);
    };
    bind(freeRewardButton.Get(), &SeasonPassItem::ClaimFree);
    bind(goldRewardButton.Get(), &SeasonPassItem::ClaimGold);
    if (freeRewardIcon)
        if (auto* button = freeRewardIcon->node().Get<Button>()) {
            button->onClick.RemoveListeners(*this);
            button->onClick.AddListener(*this, [this] { ShowChestDetails(false); });
        }
    if (goldRewardIcon)
        if (auto* button = goldRewardIcon->node().Get<Button>()) {
            button->onClick.RemoveListeners(*this);
            button->onClick.AddListener(*this, [this] { ShowChestDetails(true); });
        }
    // The order matters: ResetUI hides the buttons and marks that SetUI then shows, and SetUI
    // writes the full bars and plain highlight that SetCurrentTier replaces with its starting
    // values.
    ResetUI();
    SetUI();
    SetCurrentTier();
}

void SeasonPassItem::ResetUI() {
    if (tierText) tierText->SetText(fmt::format("{}", tierNumber));
    // tierNumber is -1 until Init, and this check keeps it from becoming a huge index in the
    // size_t cast. The two tracks are tested apart because their lengths may differ.
    if (seasonPassData && tierNumber >= 0) {
        const auto& free = seasonPassData->seasonPassRewardsFree;
        const auto& gold = seasonPassData->seasonPassRewardsGold;
        if (tierNumber < int(free.size())) Apply(freeRewardText, freeRewardIcon, free[size_t(tierNumber)], false);
        if (tierNumber < int(gold.size())) Apply(goldRewardText, goldRewardIcon, gold[size_t(tierNumber)], true);
    }
    Show(freeRewardButton, false);
    Show(goldRewardButton, false);
    Show(freeRewardClaimedIcon, false);
    Show(goldRewardClaimedIcon, false);
    ShowNode(goldRewardLockedIcon, !Constants::GoldSeasonPassActivated());
}

void SeasonPassItem::SetUI() {
    // Tiers are numbered from 0 while this is a count: with 3 completed, tiers 0 to 2 can be
    // claimed, tier 3 is highlighted and tier 4 is still ahead.
    const int reached = Constants::SeasonPassTiersCompleted();
    if (connectingDiamond) {
        if (tierNumber == 0) {
            connectingDiamond->SetIcon(tierStartIcon);
            if (tierText) tierText->SetText("");
        } else {
            connectingDiamond->SetIcon(tierNumber < reached ? tierClaimedIcon : tierDefaultIcon);
        }
    }
    Show(isActiveBG, tierNumber == reached);
    // Rows not yet reached stop here and keep their buttons and marks as ResetUI left them,
    // hidden.
    if (tierNumber >= reached) return;
    if (upperBarFill) upperBarFill->SetFillAmount(1);
    if (lowerBarFill) lowerBarFill->SetFillAmount(1);
    const bool freeClaimed = Constants::IsFreeSeasonPassRewardClaimed(tierNumber);
    Show(freeRewardButton, !freeClaimed);
    Show(freeRewardClaimedIcon, freeClaimed);
    if (Constants::GoldSeasonPassActivated()) {
        const bool goldClaimed = Constants::IsGoldSeasonPassRewardClaimed(tierNumber);
        Show(goldRewardButton, !goldClaimed);
        Show(goldRewardClaimedIcon, goldClaimed);
    }
}

// Plays when the stored flag is set. With 3 tiers completed, row 2 drains its highlight and fills
// its bars, and row 3 fills its highlight and clears the flag. Row 2 must therefore be initialised
// before row 3, or it finds the flag already cleared.
void SeasonPassItem::SetCurrentTier() {
    if (!Constants::TierCompletedAnimation()) return;
    const int reached = Constants::SeasonPassTiersCompleted();
    auto fill = [this](Image& image, float from, float to, float delay) {
        image.SetFillAmount(from);
        // The tween holds a handle, not the reference, so it reads 0 and writes nothing if the
        // image goes first.
        Handle<Image> target(image);
        _tweens.push_back(Tween::To(
                              image, [target] { return target ? target->fillAmount : 0.f; },
                              [target](float v) {
                                  if (target) target->SetFillAmount(v);
                              },
                              to, kHandOverSeconds)
                              .SetEase(Ease::OutCubic)
                              .SetDelay(delay));
    };
    if (tierNumber == reached - 1) {
        animationPlayed = true;
        if (isActiveBG) {
            isActiveBG->node().SetActive(true);
            fill(*isActiveBG, 1, 0, kHandOverDelay);
        }
        if (upperBarFill) fill(*upperBarFill, 0, 1, kHandOverDelay);
        if (lowerBarFill) fill(*lowerBarFill, 0, 1, kHandOverDelay);
    } else if (tierNumber == reached) {
        animationPlayed = true;
        if (isActiveBG) {
            isActiveBG->node().SetActive(true);
            fill(*isActiveBG, 0, 1, kNextTierDelay);
        }
        Constants::SetTierCompletedAnimation(false);
    }
}

void SeasonPassItem::ClaimFree() {
    EventManager::DoFireRequestSeasonPassReward(tierNumber);
    // The claim is recorded at once: the row says so at once, so a second tap finds no button.
    SetUI();
}

void SeasonPassItem::ClaimGold() {
    EventManager::DoFireRequestGoldSeasonPassReward(tierNumber);
    SetUI();
}

void SeasonPassItem::ShowChestDetails(bool gold) {
    Node* chest = nullptr;
    if (tierNumber == kCommonChestTier)
        chest = (gold ? goldCommonChest : commonChest).Get();
    else if (tierNumber == kEpicChestTier)
        chest = (gold ? goldEpicChest : epicChest).Get();
    else if (tierNumber == kLegendaryChestTier)
        chest = (gold ? goldLegendaryChest : legendaryChest).Get();
    else
        return;
    // The old timer goes first: with taps at 0 s and 4 s it would otherwise close the second
    // bubble after 1 s instead of 5. Hiding everything leaves one bubble open at a time.
    _chestHide.Kill();
    HideChestDetails();
    ShowNode(gold ? chestDetailsPopupGold : chestDetailsPopup, true);
    if (chest) chest->SetActive(true);
    _chestHide = Tween::DelayedCall(
        *this, kChestDetailsSeconds, [this] { HideChestDetails(); }, true);
}

void SeasonPassItem::HideChestDetails() {
    for (const Handle<Node>* node : {&chestDetailsPopup, &chestDetailsPopupGold, &commonChest, &epicChest,
                                     &legendaryChest, &goldCommonChest, &goldEpicChest, &goldLegendaryChest})
        ShowNode(*node, false);
}

// Switches the image component and not the node, so SetUI's choice is not disturbed: with `state`
// true again, just the marks whose node is active come back.
void SeasonPassItem::BlockClaimButtons(bool state) {
    for (Image* mark : {freeRewardClaimedIcon.Get(), goldRewardClaimedIcon.Get()})
        if (mark) mark->SetEnabled(state);
}
