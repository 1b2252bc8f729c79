#include "Theme/TextStyle.h"

#include "Platform/Scene/Node.h"
#include "Platform/UI/Text.h"
#include "Theme/Palette.h"

namespace Theme {
namespace {
/// A shadow sits this far below the letters, as a share of the outline's width.
constexpr float kShadowDrop = 0.9f;
/// No style shrinks below this share of its size: past it a layout is wrong, not a text long.
constexpr float kMinimumScale = 0.35f;

// clang-format off
constexpr TextLook kLooks[] = {
    /* Title   */ {84, FontWeight::Black, Palette::kWhite, 7, true, false},
    /* Heading */ {72, FontWeight::Black, Palette::kWhite, 6.5f, true, true},
    /* Body    */ {50, FontWeight::ExtraBold, Palette::kBodyInk, 0, false, true},
    /* Caption */ {38, FontWeight::Bold, Palette::kMutedInk, 0, false, true},
    /* Counter */ {54, FontWeight::Black, Palette::kWhite, 5, true, false},
    /* Button  */ {60, FontWeight::Black, Palette::kWhite, 6, true, false},
    /* Badge   */ {40, FontWeight::Black, Palette::kWhite, 4, false, false},
    /* Reward  */ {110, FontWeight::Black, Palette::kGold, 8, true, false},
    /* Label   */ {38, FontWeight::Black, Palette::kWhite, 4.5f, true, false},
};
// clang-format on
}  // namespace

const TextLook& LookOf(TextStyle style) { return kLooks[int(style)]; }

void Apply(Text& text, TextStyle style) {
    const TextLook& look = LookOf(style);
    text.SetFontSize(look.size);
    text.SetWeight(look.weight);
    text.color = look.color;
    text.outlineColor = Palette::kInk;
    text.outlineWidth = look.outline;
    text.shadowColor = look.shadow ? Vec4(Vec3(Palette::kInk), 0.9f) : Vec4(0);
    text.shadowOffset = {0, -look.outline * kShadowDrop};
    text.SetWrap(look.wrap);
    text.SetBestFit(true, look.size * kMinimumScale);
}

Text& Label(Node& parent, TextStyle style, std::string refName) {
    auto& text = parent.Add<Text>();
    Apply(text, style);
    text.SetAlignment(TextAnchor::MiddleCenter);
    text.refName = std::move(refName);
    return text;
}

}  // namespace Theme
