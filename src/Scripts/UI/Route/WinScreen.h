#pragma once

#include "Platform/Core/Handle.h"
#include "Scripts/UI/Route/UIScreen.h"

class Button;
class Image;

/// A page of the older screens for a won level; it hides itself when it wakes and nothing shows it.
class WinScreen : public UIScreen {
public:
    Handle<UIRect> continueButtonRT;
    Handle<Button> homeButton;
    Handle<Button> replayButton;
    Handle<Button> continueButton;
    Handle<Image> fadeBackground;
    Handle<UIRect> winTextRT;

    /// Plays the pooled win sound; the pools hold none under its key, so nothing sounds.
    void PlaySoundWin();
    void OnWin() {}

protected:
    void MoreActionInAwake() override;
};
