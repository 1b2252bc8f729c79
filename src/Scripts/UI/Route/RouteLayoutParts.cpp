/*
 * Supplies the translated labels, raised faces and colour tables from which the older screens are
 * built. RaisedFace nests its layers in the order that ApplyFace relies on, so a face built here
 * can later be recoloured from any of the tables. The tables are function-local statics, made on
 * first use and handed out by reference for the rest of the program.
 */
#include "Scripts/UI/Route/RouteLayoutParts.h"

#include "Platform/Scene/Node.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/LocalizedText.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIRect.h"
#include "Theme/Metrics.h"
#include "Theme/Palette.h"
#include "Theme/Shapes.h"

namespace RouteLayout {
namespace {
using Theme::Palette;
using Theme::Metrics::kButtonLip;
using Theme::Metrics::kRim;

// The deepest tier: the very hard banner's violet-red, as the level HUD shows it.
constexpr Vec4 kDeepTop = Theme::Hex(0xB02AD8);
constexpr Vec4 kDeepBottom = Theme::Hex(0x6A1AA8);
constexpr Vec4 kDeepLip = Theme::Hex(0x45107A);
}  // namespace

LocalizedText& TranslatedLabel(Node& parent, TextStyle style, std::string_view key, std::string refName) {
    // Label puts its text on `parent` itself, and the translator joins it on the same node.
    // Callers can therefore fetch the Text from `parent` afterwards, as the play button's caption
    // does to set its size.
    Theme::Label(parent, style, std::move(refName));
    auto& translated = parent.Add<LocalizedText>();
    translated.SetKey(std::string(key));
    return translated;
}

Image& RaisedFace(Node& parent, float height, float radius, const RouteFace& face) {
    // The rim reaches kRim past each side and its radius grows by the same amount, which keeps its
    // corners concentric with the lip's.
    Theme::RoundedLayer(parent, "Rim", radius + kRim, Palette::kInk, Vec4(-kRim));
    Image& lip = Theme::RoundedLayer(parent, "Lip", radius, face.lip);
    Image& top = Theme::GradientLayer(lip.node(), "Face", radius, face.top, face.bottom, {0, kButtonLip, 0, 0});
    // Only the gloss uses `height`; the other layers follow the parent's rectangle. At 210 tall
    // with radius 105, the gloss is inset 47.25 at the sides and 14.7 at the top.
    Theme::RoundedLayer(top.node(), "Gloss", radius * 0.55f, Palette::kGloss,
                        {radius * 0.45f, (height - kButtonLip) * 0.52f, radius * 0.45f, height * 0.07f});
    return top;
}

// Entries run parallel to TierTextLooks: the same index must mean the same tier in both.
const std::array<RouteFace, 3>& TierFaces() {
    static const std::array<RouteFace, 3> faces{{
        {Palette::kGreen, Palette::kGreenShade, Palette::kGreenLip},
        {Palette::kRed, Palette::kRedShade, Palette::kRedLip},
        {kDeepTop, kDeepBottom, kDeepLip},
    }};
    return faces;
}

const RouteFace& LockedFace() {
    static const RouteFace face{Palette::kViolet, Palette::kVioletShade, Palette::kVioletLip};
    return face;
}

const std::array<RouteTextLook, 3>& TierTextLooks() {
    static const std::array<RouteTextLook, 3> looks{{
        {Palette::kWhite, Palette::kInk},
        {Palette::kWhite, Palette::kRedLip},
        {Palette::kWhite, kDeepLip},
    }};
    return looks;
}

// The second and third entries equal those of TierFaces; the first is the neutral panel colour
// instead of green.
const std::array<RouteFace, 3>& DifficultyBands() {
    static const std::array<RouteFace, 3> bands{{
        {Palette::kPanel, Palette::kPanelDeep, Palette::kPanelShade},
        {Palette::kRed, Palette::kRedShade, Palette::kRedLip},
        {kDeepTop, kDeepBottom, kDeepLip},
    }};
    return bands;
}

}  // namespace RouteLayout
