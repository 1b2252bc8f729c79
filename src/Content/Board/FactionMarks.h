#pragma once

// Each colour has its own mark, embossed on its blocks' faces and on its gates, so that the board reads without
// colour vision.

#include <cstdint>
#include <memory>
#include <vector>

#include "Platform/Core/Math.h"
#include "Scripts/Data/GameEnum.h"

class Texture;

enum class MarkShape { None, Circle, Diamond, Triangle, Hexagon, Plus, Square, Drop, Star, Ring, Cross };

/// The mark of a colour; Disabled has none.
MarkShape MarkOf(GameEnum::GameFaction faction);

/// How far `p` lies outside the mark (negative inside), in a square of -1 to 1 with y down, as the picture reads.
float MarkDistance(MarkShape shape, Vec2 p);

/// The level of the picture's plain part: a material multiplies its colour by the inverse, so that everything
/// but the mark shows the colour itself.
inline constexpr float kMarkPlainLevel = 0.86f;

/// The picture of a mark: `size` x `size` RGBA, top row first. Grey levels to multiply the colour by: the plain
/// level around, a darker mark with a lit upper-left rim and a shaded lower-right one, as if it stood out of the face.
std::vector<uint8_t> PaintMark(MarkShape shape, int size);

/// The picture as a texture, made once per mark while anything holds it. Needs the display.
std::shared_ptr<Texture> MarkTexture(MarkShape shape);
