/*
 * Turns a level plan into scene nodes: a model root, a node per part under it, and a node per
 * screw under its part. ScrewModelTemplate wraps BuildScrewModel, which walks the parts, and
 * BuildPart walks the screws of each. The plan gives screws in the model's space while their nodes
 * and joints are set in the part's, so BuildScrewIn converts positions and directions on the way.
 */
#include "Content/ScrewPuzzle/ScrewLevelBuilder.h"

#include "Content/ScrewPuzzle/ScrewLook.h"
#include "Content/ScrewPuzzle/ScrewTemplates.h"
#include "Platform/Physics/CapsuleCollider.h"
#include "Platform/Physics/HingeJoint.h"
#include "Platform/Physics/MeshCollider.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Render/MeshFilter.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Scene/Node.h"
#include "ScrewPuzzle/Parts/BasicObjectPart.h"
#include "ScrewPuzzle/Parts/ObjectPartMaterialPropertyBlock.h"
#include "ScrewPuzzle/Parts/RotateObject.h"
#include "ScrewPuzzle/Screws/BaseScrew.h"

namespace {

void BuildScrewIn(Node& part, const LevelPart& plan, const LevelScrew& screw, bool multiPhase) {
    // The screw pivots at the tip of its thread, which lies inside the part under its head.
    const Vec3 facing = glm::normalize(screw.facing);
    const Quat partRotation = Math::FromEuler(plan.rotation);
    const Quat toLocal = glm::inverse(partRotation);
    const Vec3 tip = screw.at - facing * ScrewLook::kHeadUnderside;
    Node& node = part.AddChild("Screw " + std::to_string(screw.id));
    // The offset has to come off before the turn is undone. With an unrotated part at (1, 0, 0)
    // and a tip at (1, 0, 2), this gives (0, 0, 2).
    node.SetLocalPosition(toLocal * (tip - plan.position));
    // For a screw facing nearly straight up or down, y as the up vector would be almost parallel
    // to the facing and leave the roll undefined, so z takes its place.
    node.SetLocalRotation(toLocal *
                          Math::LookRotation(facing, std::abs(facing.y) > 0.95f ? Vec3(0, 0, 1) : Vec3(0, 1, 0)));
    node.SetLayer(ScrewTemplates::ScrewLayer());
    // The finger's target: round the head, and only for taps, never in the way of anything.
    auto& target = node.Add<CapsuleCollider>();
    target.center = {0, 0, (ScrewLook::kHeadUnderside + ScrewLook::kScrewLength) / 2};
    target.radius = ScrewLook::kTapRadius;
    target.height = 0;
    target.isTrigger = true;
    BaseScrew& built = ScrewTemplates::BuildScrew(
        node, screw.id, screw.colour,
        multiPhase ? ScrewTemplates::ScrewKind::MultiPhase : ScrewTemplates::ScrewKind::Basic, screw.phase);
    auto& joint = part.Add<HingeJoint>();
    joint.anchor = node.LocalPosition();
    joint.axis = toLocal * facing;
    built.joint = &joint;
}

void BuildPart(Node& model, const LevelPart& plan, bool multiPhase) {
    Node& part = model.AddChild(plan.name.empty() ? "Part" : plan.name);
    part.SetLocalPosition(plan.position);
    part.SetLocalEuler(plan.rotation);
    part.SetLayer(ScrewTemplates::PartLayer());
    part.Add<MeshFilter>(ScrewLook::PartMesh(plan));
    part.Add<MeshRenderer>(ScrewLook::Part());
    auto& collider = part.Add<MeshCollider>();
    // A convex hull would fill the hollow of a ring or an arch, so those keep their own triangles.
    collider.convex = !plan.IsConcave();
    collider.SetMesh(ScrewLook::PartCollision(plan));
    auto& body = part.Add<Rigidbody>();
    body.isKinematic = true;
    auto& held = part.Add<BasicObjectPart>();
    held.partRigidbody = &body;
    held.meshCollider = &collider;
    part.Add<ObjectPartMaterialPropertyBlock>();
    for (const LevelScrew& screw : plan.screws) BuildScrewIn(part, plan, screw, multiPhase);
}

}  // namespace

void BuildScrewModel(Node& model, const ScrewLevelFile& level) {
    model.SetLocalPosition(kScrewModelOrigin);
    model.Add<RotateObject>().isDisableAutoRotatingAtStart = !level.autoRotate;
    // Decided once for the whole level: a screw of phase 0 is also built as MultiPhase when
    // another has a later phase.
    const bool multiPhase = level.IsMultiPhase();
    for (const LevelPart& part : level.parts) BuildPart(model, part, multiPhase);
}

Template ScrewModelTemplate(std::shared_ptr<const ScrewLevelFile> level) {
    // The lambda holds its own share of the level, so the plan lives as long as the template does.
    return [level](Node& root) { BuildScrewModel(root, *level); };
}
