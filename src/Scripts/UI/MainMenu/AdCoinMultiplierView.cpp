/*
 * Shows either the claim panel or the waiting panel, depending on what the coin source handed to
 * Show says at that moment. When the reward can be had, ShowClaim squeezes the panel and buttons
 * to zero width and plays one sequence that widens them to the sizes Initialize recorded.
 * Otherwise OnUpdate rewrites the time left while _counting is set. Claim pays through the source
 * and, like Back, asks for the view to be hidden by firing an event.
 */
#include "Scripts/UI/MainMenu/AdCoinMultiplierView.h"

#include <fmt/format.h>

#include <cmath>

#include "Kit/Configurations/Configs.h"
#include "Kit/Events/CurrencyEvents.h"
#include "Kit/Events/ViewEvents.h"
#include "Kit/Haptics/HapticImpact.h"
#include "Platform/Core/Log.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Localization.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/Utility/CommonUtil.h"

using namespace Casual::Market;

namespace {
// The entrance, in authored seconds (it plays kEntranceSpeed times faster).
constexpr float kOpeningWait = 0.5f, kSecondWait = 1;
// With every ref present the authored steps add up to 7 seconds, so at three times the speed the
// entrance takes about 2.3. The claim button comes last, starting 6.5 authored seconds in, about
// 2.2 real ones.
constexpr float kCountSeconds = 0.5f;
constexpr float kPanelSeconds = 0.3f;
constexpr float kBeforeMultiplierButton = 0.2f;
constexpr float kMultiplierButtonSeconds = 0.5f;
constexpr float kAfterMultiplierButton = 0.5f;
constexpr float kBeforeClaimButton = 3;
constexpr float kClaimButtonSeconds = 0.5f;

// Falls back to 10 coins while no game configs are loaded.
int DefaultCoins() { return Configs::GameConfigs ? Configs::GameConfigs->AdCoinsMultiplierDefaultValue : 10; }

// The y and z targets are read when the tween is made, not when the sequence reaches it.
TweenHandle ScaleX(Node& node, float x, float seconds) {
    const Vec3 scale = node.LocalScale();
    return Tween::Scale(node, Vec3(x, scale.y, scale.z), seconds);
}

void SetScaleX(const Handle<Node>& node, float x) {
    if (node) node->SetLocalScale({x, node->LocalScale().y, node->LocalScale().z});
}
}  // namespace

// Drops the odd seconds first, so the minutes are never rounded up. For 3959 seconds, whole is
// 3900, minutes is 65 mod 60 = 5 and hours is (3900 - 300) / 3600 = 1, giving "1h 5m". Under a
// minute reads "0h 0m".
std::string AdCoinMultiplierView::RemainingTimeText(float seconds) {
    const float whole = seconds - std::fmod(seconds, 60.f);
    const float minutes = std::fmod(whole / 60, 60.f);
    const float hours = (whole - minutes * 60) / 3600;
    return fmt::format("{:.0f}h {:.0f}m", std::floor(hours), minutes);
}

void AdCoinMultiplierView::Initialize() {
    BaseUIViewController::Initialize();
    if (!_ViewRefs) return;
    // The authored widths must be read before ShowClaim sets them to zero, as they are what the
    // entrance grows back to. A missing ref leaves its width at 1.
    if (_ViewRefs->ClaimButton) _claimButtonScale = _ViewRefs->ClaimButton->node().LocalScale().x;
    if (_ViewRefs->MultiplierClaimButton)
        _multiplierClaimButtonScale = _ViewRefs->MultiplierClaimButton->node().LocalScale().x;
    if (_ViewRefs->MultilpliersPanel) _multilpliersPanelScale = _ViewRefs->MultilpliersPanel->LocalScale().x;
}

void AdCoinMultiplierView::Show(const std::any& model) {
    // The pointer form of any_cast gives null on a mismatch instead of throwing. The model must
    // hold exactly this shared_ptr type: a shared_ptr to a derived class does not match and counts
    // as no source. The reset keeps a source from an earlier showing from being used again.
    if (const auto* source = std::any_cast<std::shared_ptr<ITimeBasedCoins>>(&model))
        _timeBasedCoinsView = *source;
    else
        _timeBasedCoinsView.reset();
    BaseUIViewController::Show(model);
    // Asked once, so that exactly one of the two panels is turned on.
    const bool available = Available();
    if (_ViewRefs->ViewForRemainingTimer) _ViewRefs->ViewForRemainingTimer->SetActive(!available);
    if (_ViewRefs->ViewForClaimRewardWhenTimerDone) _ViewRefs->ViewForClaimRewardWhenTimerDone->SetActive(available);
    if (available) {
        ShowClaim();
        return;
    }
    // Without a source there is no wait to count: the reward simply cannot be had.
    SetClaimButtonsInteractable(false);
    _counting = _timeBasedCoinsView != nullptr;
    if (!_counting && _ViewRefs->RemainingTimeText) _ViewRefs->RemainingTimeText->SetText("");
}

void AdCoinMultiplierView::ShowClaim() {
    SetClaimButtonsInteractable(false);
    // The handle is kept so that OnDestroy can stop the call, whose lambda uses this view.
    _tweens.push_back(Tween::DelayedCall(
        *this, kButtonsDelay,
        [this] {
            SetClaimButtonsInteractable(true);
            Log::Info("RV Shown >>>>>>>>> free_coins_multiplier");
        },
        true));
    auto& refs = *_ViewRefs;
    // Stops at the shorter of the two lists, so a surplus label or multiplier is left alone.
    for (size_t i = 0; i < refs.CoinsMultilpiersText.size() && i < refs.Multipliers.size(); ++i)
        if (Text* label = refs.CoinsMultilpiersText[i].Get()) label->SetText(fmt::format("x{}", refs.Multipliers[i]));
    const int coins = DefaultCoins();
    if (refs.CoinsCountText) refs.CoinsCountText->SetText(fmt::format("{}is enough", coins));
    if (refs.CoinsCountText) refs.CoinsCountText->SetText("");

    // An entrance still running from an earlier showing would go on writing the widths zeroed
    // below, so it goes first.
    KillSequences();
    Handle<Node> panel = refs.MultilpliersPanel;
    Handle<Node> multiplierButton = refs.MultiplierClaimButton ? &refs.MultiplierClaimButton->node() : nullptr;
    Handle<Node> claimButton = refs.ClaimButton ? &refs.ClaimButton->node() : nullptr;
    SetScaleX(panel, 0);
    SetScaleX(multiplierButton, 0);
    SetScaleX(claimButton, 0);
    constexpr float k = 1 / kEntranceSpeed;
    Handle<Text> count = refs.CoinsCountText;
    _multiplierSequence = Tween::NewSequence(*this);
    _multiplierSequence.AppendInterval(kOpeningWait * k).AppendInterval(kSecondWait * k);
    // The label is captured as a handle and tested on each step, as the tween does not own it.
    // Values are rounded to the nearest coin: 7.6 shows as 8, and the count ends on the full
    // amount.
    _multiplierSequence.Append(Tween::Virtual(*this, 0.f, float(coins), kCountSeconds * k, [count](float value) {
        if (count) count->SetText(Localization::Get("AdCoinMultiplier.Claim", int(std::lround(value))));
    }));
    if (panel) _multiplierSequence.Append(ScaleX(*panel, _multilpliersPanelScale, kPanelSeconds * k));
    _multiplierSequence.AppendInterval(kBeforeMultiplierButton * k);
    if (multiplierButton)
        _multiplierSequence.Append(ScaleX(*multiplierButton, _multiplierClaimButtonScale, kMultiplierButtonSeconds * k)
                                       .SetEase(Ease::OutBack));
    _multiplierSequence.AppendInterval((kAfterMultiplierButton + kBeforeClaimButton) * k);
    if (claimButton)
        _multiplierSequence.Append(
            ScaleX(*claimButton, _claimButtonScale, kClaimButtonSeconds * k).SetEase(Ease::OutBack));
    // Puts the arrow half the row's span left of its anchor, level with the first cell of a
    // centred row. Five multipliers in cells of 130 give 4 * -0.5 * 130 = -260.
    if (refs.MultilplierArrow)
        refs.MultilplierArrow->SetAnchoredPosition(
            {float(refs.Multipliers.size() - 1) * -0.5f * refs.MultiplierCellSize,
             refs.MultilplierArrow->AnchoredPosition().y});
    for (const Handle<Text>& label : refs.CoinsMultilpiersText)
        if (label) label->node().SetLocalScale(1);
}

void AdCoinMultiplierView::Hide() {
    KillSequences();
    _counting = false;
    BaseUIViewController::Hide();
}

void AdCoinMultiplierView::RegisterEvents() {
    if (_ViewRefs->RemainingTimeBackButton)
        _ViewRefs->RemainingTimeBackButton->onClick.AddListener(*this, [this] { Back(); });
    if (_ViewRefs->ClaimButton) _ViewRefs->ClaimButton->onClick.AddListener(*this, [this] { Claim(); });
    if (_ViewRefs->MultiplierClaimButton)
        _ViewRefs->MultiplierClaimButton->onClick.AddListener(*this, [this] { PlayButtonImpact(); });
    SetClaimButtonsInteractable(true);
}

void AdCoinMultiplierView::UnregisterEvents() {
    for (const Handle<Button>* button :
         {&_ViewRefs->RemainingTimeBackButton, &_ViewRefs->ClaimButton, &_ViewRefs->MultiplierClaimButton})
        if (*button) (*button)->onClick.RemoveListeners(*this);
}

void AdCoinMultiplierView::Claim() {
    // Availability is asked again at the tap, whatever state the buttons are in. It is also false
    // without a source, so the call through the pointer below needs no check of its own.
    if (!Available()) return;
    SetClaimButtonsInteractable(false);
    // Pays at a multiplier of 1 straight away; only the events that announce the claim and hide
    // the view wait for the delay.
    _timeBasedCoinsView->AdCoinsMultiplierClaimReward(1);
    _tweens.push_back(Tween::DelayedCall(
        *this, kClaimedDelay,
        [] {
            EventManager::DoFireAdCoinMultClaimedEvent();
            EventManager::DoFireHideViewEvent();
        },
        true));
}

void AdCoinMultiplierView::Back() {
    _counting = false;
    EventManager::DoFireHideViewEvent();
}

void AdCoinMultiplierView::SetMultiplier(float m) {
    _currentMultiplier = m;
    // The product is written unrounded: 10 coins at 1.25 read 12.5.
    if (_ViewRefs && _ViewRefs->MultiplierClaimButtonText)
        _ViewRefs->MultiplierClaimButtonText->SetText(fmt::format("{}", float(DefaultCoins()) * m));
}

void AdCoinMultiplierView::MakeSmallVibration() { HapticImpact::LowHapticImpact(); }

void AdCoinMultiplierView::OnUpdate() {
    if (!_counting || !_timeBasedCoinsView) return;
    const float left = _timeBasedCoinsView->AdCoinMultRemainingTime();
    if (left <= 0) {
        _counting = false;
        return;
    }
    if (_ViewRefs->RemainingTimeText) _ViewRefs->RemainingTimeText->SetText(RemainingTimeText(left));
}

void AdCoinMultiplierView::OnPause(bool paused) {
    // Only the return from a pause does anything here.
    if (paused) return;
    Log::Info("RE-ENABLING VIEW BUTTONS");
    SetClaimButtonsInteractable(true);
}

void AdCoinMultiplierView::SetClaimButtonsInteractable(bool interactable) {
    if (!_ViewRefs) return;
    if (_ViewRefs->ClaimButton) _ViewRefs->ClaimButton->SetInteractable(interactable);
    if (_ViewRefs->MultiplierClaimButton) _ViewRefs->MultiplierClaimButton->SetInteractable(interactable);
}

void AdCoinMultiplierView::KillSequences() {
    if (_multiplierSequence.IsAlive()) _multiplierSequence.Kill();
    if (_multiplierCallbackSequence.IsAlive()) _multiplierCallbackSequence.Kill();
}

void AdCoinMultiplierView::OnDestroy() {
    // Both the entrance and the delayed calls act on this view, so neither may outlive it.
    KillSequences();
    CommonUtil::StopAllTweens(_tweens);
}
