/*
 * Answers released scissors of its own colour: the rope claims them, flies them over, and half a
 * second after landing tells the tied block above it and its own material that it is cut. Boosters
 * take a shorter path with no flight or delay. Both paths mark the rope as cut at once, before
 * anything is seen to part.
 */
#include "Scripts/CoreGameplay/SpecialElements/BlockRope.h"

#include "Platform/Tween/Tween.h"
#include "Scripts/CoreGameplay/SpecialElements/Scissors.h"
#include "Scripts/CoreGameplay/SpecialElements/TiedBlock.h"
#include "Scripts/CoreGameplay/Visuals/RopeMaterialPropertyBlock.h"

namespace {
// The scissors' flight: they turn toward the rope as they rise over it and come down beside it.
const Vec3 kScissorsTurn{-45, -45, 0};
constexpr float kScissorsTurnSeconds = 0.75f;
const Vec3 kScissorsAbove{0, 4, 0};
const Vec3 kScissorsAtRope{0.25f, 2.5f, -0.625f};
constexpr float kScissorsStepSeconds = 0.5f;
// The rope parts this long after the scissors land, as their blades close.
constexpr float kCutDelay = 0.5f;
}  // namespace

void BlockRope::OnValidate() { Colour(); }

void BlockRope::OnCreate() {
    Scissors::cutBlockRopeEvent += {this, &BlockRope::Cut};
    Colour();
}

void BlockRope::OnDestroy() { Scissors::cutBlockRopeEvent -= {this, &BlockRope::Cut}; }

void BlockRope::Colour() {
    if (ropeMaterialPropertyBlock) ropeMaterialPropertyBlock->SetFaction(faction);
}

void BlockRope::Cut(Scissors* scissors) {
    if (!scissors || scissors->Faction() != faction) return;
    if (isCut) {
        scissors->Hide();
        return;
    }
    // Every listening rope of this colour gets the same event. The first to claim single-use
    // scissors sets the flag, and the others leave here.
    if (scissors->isSingleUse && scissors->scissorUsedUp) return;
    scissors->scissorUsedUp = true;
    node().SetAsLastSibling();
    // Set before the flight, so that a second pair released meanwhile is not drawn to this rope.
    isCut = true;
    scissors->Show();
    Node& flying = scissors->node();
    const Vec3 rope = node().Position();
    Tween::Rotation(flying, kScissorsTurn, kScissorsTurnSeconds);
    // The two moves take 1 second and the turn beside them 0.75, so the scissors are fully turned
    // before they land.
    Tween::NewSequence(*this)
        .Append(Tween::Position(flying, rope + kScissorsAbove, kScissorsStepSeconds))
        .Append(Tween::Position(flying, rope + kScissorsAtRope, kScissorsStepSeconds))
        .OnComplete([this, arrived = Handle<Scissors>(scissors)] {
            if (arrived) ScissorsArrived(*arrived);
        });
}

void BlockRope::ScissorsArrived(Scissors& scissors) {
    scissors.CutAnimation();
    Handle<TiedBlock> tied = node().GetInParent<TiedBlock>();
    // Block and scissors may be destroyed during the delay, so both are held by handles and tested
    // separately.
    Tween::DelayedCall(*this, kCutDelay, [this, tied, used = Handle<Scissors>(&scissors)] {
        if (tied) tied->CutRope();
        if (ropeMaterialPropertyBlock) ropeMaterialPropertyBlock->Cut();
        if (used) used->Hide();
    });
}

void BlockRope::CutWithoutScissor() {
    isCut = true;
    TiedBlock* tied = node().GetInParent<TiedBlock>();
    if (!tied) return;
    tied->CutRope();
    if (ropeMaterialPropertyBlock) ropeMaterialPropertyBlock->Cut();
    node().SetAsLastSibling();
}
