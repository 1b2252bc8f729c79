/*
 * Drives a part's shader values through one property block that fade and dissolve share. The
 * events carry an instance id and reach each subscribed part, so the handlers compare it with
 * their own node before acting. Each tween step writes its value into the block and hands the
 * block to the renderer again through Apply. Dissolving can be asked for by two events and ends by
 * deactivating the node.
 */
#include "ScrewPuzzle/Parts/ObjectPartMaterialPropertyBlock.h"

#include "Platform/Render/MeshRenderer.h"
#include "Platform/Tween/Tween.h"
#include "ScrewPuzzle/Parts/BasicObjectPart.h"
#include "ScrewPuzzle/Parts/ObjectPartHolder.h"
#include "Scripts/CoreGameplay/Blocks/InstanceId.h"

namespace {
constexpr const char* kZWrite = "_ZWrite";
constexpr const char* kDissolveStrength = "_DissolveStrength";
}  // namespace

void ObjectPartMaterialPropertyBlock::OnCreate() {
    _renderer = Get<MeshRenderer>();
    BasicObjectPart::selectObjectPartEvent += {this, &ObjectPartMaterialPropertyBlock::OnObjectPartSelected};
    BasicObjectPart::deselectObjectPartEvent += {this, &ObjectPartMaterialPropertyBlock::OnObjectPartDeselected};
    ObjectPartHolder::dissolveObjectPartEvent += {this, &ObjectPartMaterialPropertyBlock::Dissolve};
    BasicObjectPart::dissolveObjectPartEvent += {this, &ObjectPartMaterialPropertyBlock::Dissolve};
}

void ObjectPartMaterialPropertyBlock::OnDestroy() {
    BasicObjectPart::selectObjectPartEvent -= {this, &ObjectPartMaterialPropertyBlock::OnObjectPartSelected};
    BasicObjectPart::deselectObjectPartEvent -= {this, &ObjectPartMaterialPropertyBlock::OnObjectPartDeselected};
    ObjectPartHolder::dissolveObjectPartEvent -= {this, &ObjectPartMaterialPropertyBlock::Dissolve};
    BasicObjectPart::dissolveObjectPartEvent -= {this, &ObjectPartMaterialPropertyBlock::Dissolve};
    // The tween callbacks capture this, so they are stopped before the component goes.
    CommonUtil::StopAllTweens(_tweens);
    CommonUtil::StopTween(_currentAlphaTransition);
}

void ObjectPartMaterialPropertyBlock::Apply() {
    if (MeshRenderer* renderer = _renderer.Get()) renderer->SetPropertyBlock(_propertyBlock);
}

void ObjectPartMaterialPropertyBlock::TransitionAlpha(float from, float to, int zWrite) {
    // Finishing the running fade first keeps two tweens from writing the alpha in the same frames.
    if (_currentAlphaTransition.IsAlive()) _currentAlphaTransition.Complete();
    // Depth writing switches at once, off for the see-through part and on for the solid one, while
    // the alpha takes 0.3 seconds.
    _propertyBlock.SetInt(kZWrite, zWrite);
    Apply();
    _currentAlphaTransition = Tween::Virtual(*this, from, to, kAlphaSeconds, [this](float alpha) {
        _propertyBlock.SetFloat(alphaValueReference, alpha);
        Apply();
    });
}

void ObjectPartMaterialPropertyBlock::OnObjectPartSelected(int id) {
    if (id == InstanceId(node())) TransitionAlpha(1, kSelectedAlpha, 0);
}

void ObjectPartMaterialPropertyBlock::OnObjectPartDeselected(int id) {
    if (id == InstanceId(node())) TransitionAlpha(kSelectedAlpha, 1, 1);
}

void ObjectPartMaterialPropertyBlock::Dissolve(int id) {
    // Both dissolve events can name the same part; the flag lets the first through and is not
    // cleared afterwards, so the tween starts once.
    if (id != InstanceId(node()) || _isDissolving) return;
    _isDissolving = true;
    _tweens.push_back(Tween::Virtual(*this, 0.f, 1.f, kDissolveSeconds, [this](float strength) {
                          _propertyBlock.SetFloat(kDissolveStrength, strength);
                          Apply();
                      }).OnComplete([this] { node().SetActive(false); }));
}
