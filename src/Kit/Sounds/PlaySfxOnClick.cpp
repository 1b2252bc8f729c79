/*
 * Adds the click listener on enable and removes it on disable, keeping its id in between; without
 * a button, clicks are not heard.
 */
#include "Kit/Sounds/PlaySfxOnClick.h"

#include "Kit/Sounds/SoundAfterAction.h"
#include "Platform/Scene/Node.h"
#include "Platform/UI/Button.h"

void PlaySfxOnClick::OnCreate() { _btn = Get<Button>(); }

void PlaySfxOnClick::OnEnable() {
    if (_btn) _listener = _btn->onClick.AddListener(this, &PlaySfxOnClick::OnClick);
}

void PlaySfxOnClick::OnDisable() {
    if (_btn) _btn->onClick.RemoveListener(_listener);
    _listener = 0;
}

void PlaySfxOnClick::OnClick() { PlaySoundAfterAction(soundType, useHaptic); }
