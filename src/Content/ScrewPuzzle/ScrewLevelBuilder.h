#pragma once

// The model of a screw level, made from its file: the parts, each held by a hinge joint per screw, and the screws
// sitting in them.

#include <memory>

#include "Content/ScrewPuzzle/ScrewLevelFile.h"
#include "Platform/Scene/Scene.h"

/// Fills `root` with the level's model, at the model's place with the model's turning: a template's builder, so
/// that everything wakes once the whole model stands.
void BuildScrewModel(Node& root, const ScrewLevelFile& level);
/// The model of a level as a template.
Template ScrewModelTemplate(std::shared_ptr<const ScrewLevelFile> level);

/// Where the model stands: a little below the middle of the screen, under the box row and the ports.
inline constexpr Vec3 kScrewModelOrigin{0, -0.8f, 0};
