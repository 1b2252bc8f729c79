/*
 * Builds the coin multiplier popup with two alternative columns in one body: one for claiming,
 * with the multipliers, an arrow and the buttons, and one for waiting, with a clock and the time
 * left. Both are always built, and the refs let the view switch between them. The view component
 * is added last, after the refs are filled.
 */
#include "Scripts/UI/MainMenu/AdCoinMultiplierLayout.h"

#include <fmt/format.h>

#include "Platform/Scene/Catalogue.h"
#include "Platform/Scene/Node.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/UI/MainMenu/AdCoinMultiplierView.h"
#include "Theme/Buttons.h"
#include "Theme/Icons.h"
#include "Theme/Popup.h"

namespace {
constexpr const char* kOwner = "AdCoinMultiplier";
constexpr float kMultipliers[] = {2, 3, 5};
constexpr float kCell = 130;
constexpr float kArrow = 60;
}  // namespace

AdCoinMultiplierView& BuildAdCoinMultiplierLayout(Node& root) {
    root.SetName(kOwner);
    auto popup = Theme::Popup(root, "AdCoinMultiplier.Title");
    auto& refs = root.Add<AdCoinMultiplierViewRefs>();
    refs.RemainingTimeBackButton = popup.CloseButton("RemainingTimeBackButton");
    popup.body.Icon("coin", Size::Hero);

    Theme::Box claim = Theme::Box::Column(popup.body.node(), kOwner, 24);
    refs.ViewForClaimRewardWhenTimerDone = &claim.node();
    Theme::Box row = claim.Row(0);
    refs.MultilpliersPanel = &row.node();
    refs.MultiplierCellSize = kCell;
    // Fills two parallel lists: the text at index i belongs to the multiplier at index i, so index
    // 2 stands for 5. Adding or reordering values in kMultipliers keeps them in step.
    for (float multiplier : kMultipliers) {
        refs.Multipliers.push_back(multiplier);
        refs.CoinsMultilpiersText.emplace_back(row.Text(TextStyle::Counter));
    }
    // A child of the row like the multiplier texts, so its position is measured within the same
    // panel.
    UIRect& arrow = UIRect::Create(row.node(), "Arrow");
    arrow.SetSizeDelta(Vec2(kArrow));
    arrow.node().Add<Theme::IconImage>().SetIcon("play");
    refs.MultilplierArrow = &arrow;
    refs.CoinsCountText = claim.Text(TextStyle::Reward, {}, "CoinsCountText");
    refs.MultiplierClaimButton =
        claim.Button("AdCoinMultiplier.Multiply", ButtonStyle::Advert, "MultiplierClaimButton");
    refs.MultiplierClaimButtonText = Theme::LabelOf(*refs.MultiplierClaimButton);
    refs.ClaimButton = claim.Button("Common.Continue", ButtonStyle::Primary, "ClaimButton");

    Theme::Box wait = Theme::Box::Column(popup.body.node(), kOwner, 24);
    refs.ViewForRemainingTimer = &wait.node();
    wait.Icon("clock", Size::Medium);
    wait.Text(TextStyle::Body, "AdCoinMultiplier.Wait");
    refs.RemainingTimeText = wait.Text(TextStyle::Counter, {}, "RemainingTimeText");
    // The popup starts on the claim column; leaving both active would stack them in the body.
    wait.node().SetActive(false);
    return root.Add<AdCoinMultiplierView>();
}

void RegisterAdCoinMultiplierView() {
    Catalogue::Register(kOwner, [](Node& root) { BuildAdCoinMultiplierLayout(root); });
}
