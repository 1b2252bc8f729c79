#pragma once

#include <array>
#include <string>
#include <string_view>

#include "Platform/Core/Math.h"
#include "Scripts/UI/Route/RouteLooks.h"
#include "Theme/TextStyle.h"

class Image;
class LocalizedText;
class Node;

/// Small pieces that the layouts of the older screens share, made of Theme's parts.
namespace RouteLayout {

/// A centred text in `style` over `parent`'s rectangle, named `refName` for tools, showing the translation of `key`
/// and kept across a change of language.
LocalizedText& TranslatedLabel(Node& parent, TextStyle style, std::string_view key, std::string refName);

/// A raised face over `parent` (`height` tall): ink rim, a lip of the face's colour and a glossy face shaded top to
/// bottom. Returns the face, whose parent is the lip, as ApplyFace expects.
Image& RaisedFace(Node& parent, float height, float radius, const RouteFace& face);

/// The looks of the three level tiers (green, red, violet-red), a level still locked, and the label of each tier.
const std::array<RouteFace, 3>& TierFaces();
const RouteFace& LockedFace();
const std::array<RouteTextLook, 3>& TierTextLooks();
/// The bands of the three level difficulties, in the order of LevelDifficulty.
const std::array<RouteFace, 3>& DifficultyBands();

}  // namespace RouteLayout
