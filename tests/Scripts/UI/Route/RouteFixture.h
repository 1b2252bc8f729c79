#pragma once

// The older screens on a headless interface with the game's assets and real pointer input: a canvas of their own,
// with the popup holder as the older scenes build it (the shared dim first, then the popups).

#include <string>

#include "../MenuUIFixture.h"
#include "Platform/UI/Image.h"
#include "Scripts/UI/Route/BasePopup.h"
#include "Scripts/UI/Route/GamePopupInitializer.h"
#include "Scripts/UI/Route/PopupFadeBackground.h"
#include "Scripts/UI/Route/RoutePopupLayout.h"
#include "Scripts/UI/Route/SwitchRouteButton.h"
#include "Theme/Palette.h"

namespace route_test {

using namespace menu_test;

class RouteFixture : public MenuUIFixture {
protected:
    Node& Canvas() { return canvas->node(); }

    /// The holder as the older scenes make it: its first child the dim's background, then whatever `fill` puts under
    /// it (popups), all woken together.
    Node& MakeHolder(const std::function<void(Node&)>& fill = {}) {
        Node* made = nullptr;
        SceneManager::Instantiate(
            [&](Node& root) {
                root.Add<UIRect>().Stretch();
                UIRect& holder = UIRect::Create(root, "FadeBackground");
                holder.Stretch();
                UIRect& dim = UIRect::Create(holder.node(), "Dim");
                dim.Stretch();
                Image& shade = dim.node().Add<Image>();
                shade.color = Theme::Palette::kDim;
                shade.color.a = 0;
                auto& fade = holder.node().Add<PopupFadeBackground>();
                fade.fadeBackground = &shade;
                background = &fade;
                root.Add<GamePopupInitializer>();
                if (fill) fill(root);
                made = &root;
            },
            &Canvas(), "Popups");
        Engine::Step(kFrame);
        return *made;
    }

    /// A popup in the game's popup look under `parent`, answering to `route`; `inactive` saves it switched off.
    static void AddPopup(Node& parent, const std::string& name, GameEnum::ScreenRoute route, bool inactive = false) {
        Node& node = parent.AddChild(name);
        node.Add<UIRect>();
        auto& popup = node.Add<BasePopup>();
        popup.route = route;
        LayOutRoutePopup(popup, "Common.Ok");
        if (inactive) node.SetActive(false);
    }

    static BasePopup& PopupOf(Node& holder, const std::string& name) { return *holder.Find(name)->Get<BasePopup>(); }

    /// A route raised as a switch-route button raises it, which every popup hears.
    static void Route(GameEnum::ScreenRoute route) { SwitchRouteButton::switchRouteEvent.Invoke(route); }

    bool DimShown() const { return background->fadeBackground->node().ActiveSelf(); }
    float DimAlpha() const { return background->fadeBackground->color.a; }

    PopupFadeBackground* background = nullptr;
};

}  // namespace route_test
