#pragma once

// The economy fixture with the menu scene's view layer: a canvas, the view container and the view controller, and
// the lives and small views registered, so that views open and close by id through the hub as in the game.

#include <stdexcept>

#include "Features/EconomyFixture.h"
#include "Features/Lives/LivesController.h"
#include "Features/Lives/LivesLayout.h"
#include "Kit/Events/ViewEvents.h"
#include "Kit/UIView/UIViewController.h"
#include "Kit/UIView/UIViewRefs.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/UI.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/UI/KitViews/KitViewsLayout.h"

class ViewsFixture : public EconomyFixture {
protected:
    static constexpr double kSettleSeconds = 0.5;

    void SetUp() override {
        EconomyFixture::SetUp();
        UI::SetScreenSize(540, 960);
        UI::Install();
        RegisterLivesViews();
        RegisterKitViews();
        Node& canvas = SceneManager::CreateNode("Canvas");
        canvas.Add<UIRect>();
        canvas.Add<Canvas>();
        canvas.Add<CanvasScaler>();
        UIRect& container = UIRect::Create(canvas, "Views");
        container.Stretch();
        Node& node = SceneManager::Instantiate(
            [&](Node& root) {
                root.Add<UIViewRefs>().ViewContainer = container.node();
                root.Add<UIViewController>();
            },
            &canvas, "UIViewController");
        controller = node.Get<UIViewController>();
        controller->Show({});
        StepFrames(1);
    }

    /// Opens a view by id as a caller does, lets its popup scale in (it takes no touches before), and answers it.
    template <class View>
    View& Open(Views id) {
        EventManager::DoFireShowViewEvent({id});
        RunFor(kSettleSeconds);
        auto* view = dynamic_cast<View*>(controller->BoundView(id));
        if (!view) throw std::runtime_error("the view did not open");
        return *view;
    }
    static bool IsOpen(Views id) { return EventManager::DoFireGetViewActiveStatusEvent(id); }

    UIViewController* controller = nullptr;
};
