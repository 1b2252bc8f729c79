/*
 * Drives the dissolve value on a list of renderers through one shared property block, from whole
 * at 0 to gone at 1, then hides the node.
 */
#include "Scripts/CoreGameplay/Booster/BoosterHammerMaterialPropertyBlock.h"

#include "Platform/Render/MeshRenderer.h"
#include "Platform/Scene/Node.h"
#include "Platform/Tween/Tween.h"

void BoosterHammerMaterialPropertyBlock::OnCreate() { _propertyBlock = MaterialPropertyBlock{}; }

void BoosterHammerMaterialPropertyBlock::Write(float strength) {
    _propertyBlock.SetFloat(kDissolveStrength, strength);
    for (const auto& renderer : renderers)
        if (renderer) renderer->SetPropertyBlock(_propertyBlock);
}

void BoosterHammerMaterialPropertyBlock::Dissolve() {
    if (_isDissolving) return;
    _isDissolving = true;
    // The picture is gone about 0.8 s after the call: 0.2 s of delay, then 0.6 s of fade.
    _tweens.push_back(Tween::Virtual(*this, 0.f, 1.f, kDissolveSeconds, [this](float strength) { Write(strength); })
                          .SetDelay(kDelaySeconds)
                          .OnComplete([this] {
                              // The value returns to 0 before hiding, so the node is whole when
                              // next shown.
                              Write(0);
                              node().SetActive(false);
                              _isDissolving = false;
                          }));
}

void BoosterHammerMaterialPropertyBlock::Restore() {
    // Stopped first, or a running fade would write over the 0 below.
    CommonUtil::StopAllTweens(_tweens);
    _isDissolving = false;
    Write(0);
    node().SetActive(true);
}
