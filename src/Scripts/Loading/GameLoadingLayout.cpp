#include "Scripts/Loading/GameLoadingLayout.h"

#include <fmt/core.h>

#include <array>

#include "Platform/Scene/Node.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/LocalizedText.h"
#include "Platform/UI/Slider.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/Loading/GameLoading.h"
#include "Theme/Backdrop.h"
#include "Theme/Icons.h"
#include "Theme/Palette.h"
#include "Theme/ProgressBar.h"
#include "Theme/TextStyle.h"

namespace {

/// Over the menu's views, which load underneath, and below the consent panels and the no-internet dialog.
constexpr int kSortOrder = 300;
constexpr Vec2 kEmblemSize{820, 615};
constexpr float kEmblemY = 360;
constexpr Vec2 kWordSize{1040, 280};
constexpr float kWordY = -60;
constexpr float kWordFontSize = 250;
constexpr float kWordOutline = 14;
constexpr Vec2 kTipSize{900, 150};
constexpr float kTipY = -250;
constexpr float kBarWidth = 780;
constexpr float kBarY = -640;

/// The game's name, each letter in one of the blocks' colours.
std::string LogoWord() {
    constexpr std::string_view kWord = "Tintgate";
    constexpr std::array<unsigned, 8> kColours{0xFF5A66, 0xFFA43D, 0xFFD23D, 0x5CDB4E,
                                               0x3FD7E0, 0x4D8BFF, 0xA56BFF, 0xFF6FC8};
    std::string markup;
    for (size_t i = 0; i < kWord.size(); ++i) markup += fmt::format("<color=#{:06X}>{}</color>", kColours[i], kWord[i]);
    return markup;
}

UIRect& Placed(Node& parent, std::string name, Vec2 size, float y) {
    UIRect& rect = UIRect::Create(parent, std::move(name));
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({0, y});
    return rect;
}

void BuildLogo(Node& content) {
    auto& emblem = Placed(content, "Emblem", kEmblemSize, kEmblemY).node().Add<Theme::IconImage>();
    emblem.SetIcon("logo");
    emblem.raycastTarget = false;

    auto& word = Placed(content, "Word", kWordSize, kWordY).node().Add<Text>();
    Theme::Apply(word, TextStyle::Heading);
    word.SetFontSize(kWordFontSize);
    word.outlineWidth = kWordOutline;
    word.SetWrap(false);
    word.SetRichText(true);
    word.SetText(LogoWord());
    word.refName = "GameLoading/logo";
}

}  // namespace

GameLoading& BuildGameLoadingLayout(Node& root) {
    UIRect& screen = root.Get<UIRect>() ? *root.Get<UIRect>() : root.Add<UIRect>();
    Node& backdrop = Theme::Backdrop(&root);
    backdrop.Get<Canvas>()->sortOrder = kSortOrder - 1;
    // The menu, or the first level, builds and opens underneath: a player must not press or drag what they cannot
    // see. An invisible sheet over the whole window (the backdrop's canvas fills it, wide windows included) takes
    // every touch until the loading screen goes with its scene.
    UIRect& guardRect = UIRect::Create(backdrop, "TouchGuard");
    guardRect.Stretch();
    auto& guard = guardRect.node().Add<Image>();
    guard.color = Vec4(0, 0, 0, 0);
    guard.raycastTarget = true;

    Node& content = root.AddChild("Content");
    content.Add<UIRect>();
    content.Add<Canvas>().sortOrder = kSortOrder;
    content.Add<CanvasScaler>();
    BuildLogo(content);

    auto& tip = Placed(content, "Tip", kTipSize, kTipY).node().Add<Text>();
    Theme::Apply(tip, TextStyle::Label);
    tip.node().Add<LocalizedText>().SetKey("Loading.Tip");

    UIRect& barArea = Placed(content, "Bar", {kBarWidth, 0}, kBarY);
    Theme::ProgressBar& bar = Theme::MakeProgressBar(barArea.node(), kBarWidth, "GameLoading/loadingText");
    auto& slider = bar.node().Add<Slider>();
    slider.SetInteractable(false);
    slider.onValueChanged.AddListener(bar, [&bar](float value) { bar.SetValue(value); });

    UIRect& blackRect = UIRect::Create(content, "Black");
    blackRect.Stretch();
    auto& black = blackRect.node().Add<Image>();
    black.color = Vec4(0, 0, 0, 1);
    blackRect.node().SetActive(false);

    auto& loading = root.Add<GameLoading>();
    loading.container = screen;
    loading.loadingScreenContainer = screen;
    loading.blackBackground = black;
    loading.progressBar = slider;
    loading.progressBarFill = bar.fill;
    loading.loadingText = bar.label;
    return loading;
}
