#pragma once

// The older popups as the route scenes hold them: a popup holder with its dimmed background, the popups a test
// builds in it, and the keyed pools with the weekly task row; over the headless interface of the menu tests.

#include <functional>

#include "PartnerKit/Pooling/ObjectPoolingEverything.h"
#include "PartnerKit/Pooling/ObjectPoolingEverythingInitializer.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/UI/MenuUIFixture.h"
#include "Scripts/UI/Route/BasePopup.h"
#include "Scripts/UI/Route/GamePopupInitializer.h"
#include "Scripts/UI/Route/PopupFadeBackground.h"
#include "Scripts/UI/Route/Popups/RouteMenuPopupsLayout.h"

namespace route_test {

/// Seconds after which any popup's transition has ended.
inline constexpr double kSettle = 0.5;

class RoutePopupFixture : public menu_test::MenuUIFixture {
protected:
    /// A holder under the canvas with the popups `build` makes in it, woken as the scene wakes them.
    Node& Holder(const std::function<void(Node& holder)>& build) {
        return SceneManager::Instantiate(
            [build](Node& root) {
                root.SetLayer(Layers::kUI);
                root.Add<UIRect>().Stretch();
                UIRect& background = UIRect::Create(root, "FadeBackground");
                background.Stretch();
                UIRect& dim = UIRect::Create(background.node(), "Dim");
                dim.Stretch();
                Image& shade = dim.node().Add<Image>();
                shade.color = Vec4(0, 0, 0, 0);
                background.node().Add<PopupFadeBackground>().fadeBackground = &shade;
                root.Add<GamePopupInitializer>();
                build(root);
            },
            &canvas->node(), "Popups");
    }

    /// The pools, with the weekly task row's template.
    static void Pools() {
        Node& pools = SceneManager::CreateNode("ObjectPoolingEverything");
        pools.Add<ObjectPoolingEverything>();
        pools.Add<ObjectPoolingEverythingInitializer>().taskItemUIPrefab = BuildTaskItemTemplate;
    }

    static void Press(const Handle<Button>& button) {
        ASSERT_TRUE(button);
        Tap(*button->Get<UIRect>());
    }
};

}  // namespace route_test
