/*
 * Draws a random index through Random::Range, from 0 with `count` as the upper bound.
 */
#include "Scripts/Data/GameEnum.h"

#include "Platform/Core/Random.h"

namespace GameEnum {

int RandomIndex(int count) { return Random::Range(0, count); }

}  // namespace GameEnum
