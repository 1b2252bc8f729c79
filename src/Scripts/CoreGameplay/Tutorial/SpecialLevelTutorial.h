#pragma once

#include <string>

#include "Kit/ObserverSystem/Event.h"
#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "Platform/Tween/TweenHandle.h"
#include "Platform/UI/UIEvent.h"

class Button;
class CanvasGroup;

/// The panel that explains a special element on the level where it first appears, shown once: dismissed, it never
/// comes back on that level, however often it is replayed. It stands in the level's template and runs by itself.
///
/// What it remembers is keyed by the name of the level's object (the one that carries the level's time), so each
/// level with a panel has its own.
class SpecialLevelTutorial : public Component {
public:
    static constexpr float kFadeSeconds = 0.3f;
    /// Follows the level object's name in the preference that remembers a dismissed panel.
    static constexpr const char* kKeySuffix = "SpecialLevelTutorial";

    Handle<CanvasGroup> canvasGroup;
    Handle<Button> continueButton;

    /// Raised when the player has dismissed a panel and it has faded away; panels of the same level wait for it.
    static inline Event<> dismissedEvent;
    /// Whether a panel stands open now.
    static bool AnyShown() { return _shown > 0; }

    /// The preference key of the level this panel stands in.
    std::string LevelKey() const;
    /// Fades the panel away and remembers that it was seen.
    void Continue();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static inline int _shown = 0;

    ListenerId _continue = 0;
    TweenHandle _fade;
};
