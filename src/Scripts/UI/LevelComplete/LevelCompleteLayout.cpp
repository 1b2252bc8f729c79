/*
 * Assembles the level-complete popup under one root node and records each part the view needs in
 * its refs. The order matters twice: siblings made later are drawn over earlier ones, so the
 * confetti goes in after the popup, and the view component is added last, when the refs are
 * already filled. Registration hands the same builder to the catalogue, so that the popup can be
 * made by its id.
 */
#include "Scripts/UI/LevelComplete/LevelCompleteLayout.h"

#include "Platform/Scene/Catalogue.h"
#include "Platform/Scene/Node.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Layout.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/UI/LevelComplete/ConfettiBurst.h"
#include "Scripts/UI/LevelComplete/LevelCompleteView.h"
#include "Theme/Buttons.h"
#include "Theme/Icons.h"
#include "Theme/Popup.h"

namespace {
constexpr const char* kOwner = "LevelComplete";
// Two smaller coins lean out from behind the big one.
constexpr float kSideCoin = 190;
// Mirrored by side: the left coin sits at (-118, -46) turned by +14 degrees, the right one at
// (118, -46) turned by -14.
constexpr Vec2 kSideCoinOffset{118, -46};
constexpr float kSideCoinTurn = 14;
// The way home sits on the panel's lower left corner, out of the way of the ribbon and the buttons.
constexpr Vec2 kHomeOffset{18, 18};
// The confetti is thrown from high on each side of the screen.
constexpr Vec2 kConfettiFrom{40, 1300};

void AddSideCoins(Theme::IconImage& coin) {
    Node& picture = coin.node();
    // The side coins become siblings of the big coin, not its children, since a child would be
    // drawn over its parent.
    Node& holder = *picture.Parent();
    for (float side : {-1.f, 1.f}) {
        UIRect& rect = UIRect::Create(holder, side < 0 ? "Left Coin" : "Right Coin");
        rect.SetSizeDelta(Vec2(kSideCoin));
        rect.SetAnchoredPosition({side * kSideCoinOffset.x, kSideCoinOffset.y});
        rect.node().SetLocalEuler({0, 0, -side * kSideCoinTurn});
        auto& image = rect.node().Add<Theme::IconImage>();
        image.SetIcon("coin");
        image.raycastTarget = false;
    }
    // The side coins were created after the picture, so it has to move to the end to be drawn in
    // front of them.
    picture.SetAsLastSibling();
}

ConfettiBurst& AddConfetti(Node& root, const char* name, float side) {
    UIRect& rect = UIRect::Create(root, name);
    // The side is the direction of the throw, so the burst starts from the opposite edge: side 1
    // is anchored at the left with x at 40, side -1 at the right with x at -40.
    const Vec2 anchor{side < 0 ? 1.f : 0.f, 0};
    rect.SetAnchors(anchor, anchor);
    // The node is only a point to throw from; the pieces have sizes of their own.
    rect.SetSizeDelta(Vec2(0));
    rect.SetAnchoredPosition({side * kConfettiFrom.x, kConfettiFrom.y});
    auto& burst = rect.node().Add<ConfettiBurst>();
    burst.side = side;
    return burst;
}
}  // namespace

LevelCompleteView& BuildLevelCompleteLayout(Node& root) {
    root.SetName(kOwner);
    auto popup = Theme::Popup(root, "LevelComplete.Title");
    auto& refs = root.Add<LevelCompleteViewRefs>();
    refs.localizedLevelCompleted = popup.title;

    AddSideCoins(*popup.body.Icon("coin", Size::Hero));
    refs.coinText = popup.body.Text(TextStyle::Reward, {}, "coinText");
    popup.body.Space(4);
    Button* doubled =
        popup.body.Button(LevelCompleteView::kDoubleLabelKey, ButtonStyle::Advert, "rewardMulitplierButton");
    refs.rewardMulitplierButton = doubled;
    // The label belongs to the button; the view rewrites it with the doubled amount at each win.
    refs.rewardedCoinsText = Theme::LabelOf(*doubled);
    refs.continueButton = popup.body.Button("Common.Continue", ButtonStyle::Primary, "continueButton");

    Button& home =
        Theme::MakeIconButton(*popup.panel, "home", ButtonStyle::Round, popup.body.RefName("returnHomeButton"));
    auto& homeRect = *home.Get<UIRect>();
    homeRect.SetAnchors({0, 0}, {0, 0});
    homeRect.SetAnchoredPosition(kHomeOffset);
    // Without this the panel's layout would place the button in its flow and override the corner
    // position set above.
    home.Get<LayoutElement>()->SetIgnoreLayout(true);
    refs.returnHomeButton = &home;

    // Over everything: the pieces flutter down across the popup too.
    refs.fireworkFxLeft = &AddConfetti(root, "Confetti Left", 1);
    refs.fireworkFxRight = &AddConfetti(root, "Confetti Right", -1);
    return root.Add<LevelCompleteView>();
}

void RegisterLevelCompleteView() {
    Catalogue::Register(kOwner, [](Node& root) { BuildLevelCompleteLayout(root); });
}
