/*
 * Loops a tween over the Shine's location: creation finds the band, enabling builds a fresh
 * sequence from the current location, and disabling unwinds it.
 */
#include "Scripts/Utility/ShineUi.h"

#include "Platform/Scene/Node.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Shine.h"

namespace {
constexpr int kEndless = -1;
}

void ShineUi::OnCreate() { shinyEffect = Get<Shine>(); }

void ShineUi::OnEnable() {
    seq.Kill();
    if (!shinyEffect) return;
    Handle<Shine> shine = shinyEffect;
    const float start = shine->location;
    seq = Tween::NewSequence(*this);
    seq.AppendInterval(moveDelay)
        .Append(Tween::Virtual(*this, start, targetVal, moveDur,
                               [shine](float location) {
                                   if (shine) shine->location = location;
                               }))
        .SetLoops(kEndless, LoopType::Restart);
}

void ShineUi::OnDisable() {
    // The rewind has to precede the kill, since a killed sequence can no longer put the location
    // back.
    seq.Rewind();
    seq.Kill();
    Tween::Kill(node());
}
