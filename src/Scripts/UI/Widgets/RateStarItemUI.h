#pragma once

#include <vector>

#include "Kit/ObserverSystem/Event.h"
#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "Platform/Tween/TweenHandle.h"
#include "Platform/UI/UIEvent.h"

class Button;
class Image;

/// One star of a rating row: tapping it lights it and every star before it, and puts out those after it.
class RateStarItemUI : public Component {
public:
    /// A star was tapped, with its place in the row (from 0). Every star of every row hears it.
    static inline Event<int> selectRateStarEvent;

    /// What shows while the star is lit.
    Handle<Image> activeState;
    Handle<Button> selectButton;
    /// The star's place in its row, from 0.
    int index = 0;
    float transitionDuration = 0.15f;

    int Index() const { return index; }
    /// Whether the star is lit, or lighting.
    bool IsLit() const { return _lit; }

    /// Lights this star and tells the others.
    void Select();
    /// Another star was tapped: this one lights when it comes before it and goes out when it comes after.
    void OnRateStarSelected(int selectedIndex);
    /// Fades the star in or out; nothing when it already shows that state.
    void ChangeState(bool isActive);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    bool _lit = false;
    std::vector<TweenHandle> _tweens;
    ListenerId _click = 0;
};
