#pragma once

// The screw puzzle's object templates: what its pools hold, and the screw that the level builder puts into parts.

#include <string_view>

#include "Scripts/Data/GameEnum.h"

class BaseScrew;
class Node;
class ObjectPoolingEverythingInitializer;

namespace ScrewTemplates {

/// The layers of the model's screws and parts; made on first use.
int ScrewLayer();
int PartLayer();

/// A box: its three slots first (the box's first children), then its body, its lid and its unlock button.
void BuildScrewBox(Node& root);
/// A port of the port row.
void BuildScrewPortSlot(Node& root);
/// The look-alike that plays a blocked screw's wiggle.
void BuildFakeScrew(Node& root);
/// The unlock button over a locked box, on a canvas of its own.
void BuildScrewBoxButton(Node& root);

/// The kinds of screw a template makes.
enum class ScrewKind { Basic, MultiPhase, Fake };

/// Makes `root` a screw of `faction` (of `phase`, for a multi-phase one).
BaseScrew& BuildScrew(Node& root, int screwId, GameEnum::GameFaction faction, ScrewKind kind, int phase = 0);

/// Gives the pool initializer every template of its table.
void FillPoolTemplates(ObjectPoolingEverythingInitializer& initializer);

}  // namespace ScrewTemplates
