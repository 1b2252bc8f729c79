#pragma once

#include "Kit/ObserverSystem/Event.h"
#include "Platform/Core/Handle.h"
#include "Platform/Core/Math.h"
#include "Platform/Scene/Component.h"
#include "Scripts/Data/GameEnum.h"

class Button;
class Image;
class UIRect;
class Vector2Variable;

/// One tab of the older menu's bottom bar. Choosing it brings its page into view and the bar's marker under it; its
/// glow grows and brightens as the marker comes near. The shop's tab is also chosen when the coin counter's plus or
/// the lives shop asks for the shop.
class BottomBarItem : public Component {
public:
    /// The tab; its local x is the tab's place on the bar.
    Handle<UIRect> container;
    /// The tab's icon and name; they stay where they are.
    Handle<UIRect> iconRT;
    Handle<UIRect> textRT;
    /// The glow under the marker.
    Handle<Image> activeState;
    Handle<Button> selectButton;
    GameEnum::ScreenRoute route = GameEnum::ScreenRoute::Waiting;
    /// The reference device's canvas; the glow reaches a third of its width. The shared one when left unset.
    Vector2Variable* canvasSizeOfReferenceDevice = nullptr;

    /// The bar's marker should glide to this x.
    static inline Event<float> moveBottomBarHighlightEvent;
    /// This tab's route was chosen.
    static inline Event<GameEnum::ScreenRoute> switchRouteEvent;

    /// Glows by how near the marker at `highlightPosition` is: full size and opacity under it, half from a tab away,
    /// and half for a marker on the other side of the bar's middle.
    void OnSwipe(float highlightPosition);
    /// Clicks, then chooses the tab.
    void Select();
    void SelectWithoutSound();
    /// The shop was asked for; only the shop's tab answers.
    void GoToIAPShop();
    void OpenIAPShop(GameEnum::ScreenRoute prevRoute);

    float TabX() const;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    float _slotSize = 0;
    Vec3 _iconInitialPosition{0};
};
