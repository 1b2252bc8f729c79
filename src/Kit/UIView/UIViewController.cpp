/*
 * Opens and closes views on request from the hub's events. A show request goes through BindView,
 * which returns the cached view or makes it from its template, and the view is then drawn last and
 * recorded as open. `_activeViews` and `_activeViewIds` hold the same ids, the first for lookup
 * and the second for the order of opening, so they have to change together. Hiding takes a view
 * out of both but leaves it in `_bindedUIViews` for the next show.
 */
#include "Kit/UIView/UIViewController.h"

#include <algorithm>

#include "Kit/Ads/AdsState.h"
#include "Kit/Configurations/GameConstants.h"
#include "Kit/Events/CurrencyEvents.h"
#include "Kit/Events/ViewEvents.h"
#include "Kit/Logger/LogSystem.h"
#include "Kit/RemoteConfig/RemoteConfig.h"
#include "Platform/Core/EnumNames.h"
#include "Platform/Scene/Catalogue.h"
#include "Platform/Scene/Scene.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/Data/UserData.h"

namespace {
using Self = UIViewController;
// HideView is overloaded, and the typed pointers pick the overload for each event; subscribing and
// unsubscribing have to name the same one.
constexpr void (Self::*kHideTop)() = &Self::HideView;
constexpr void (Self::*kHideById)(Views) = &Self::HideView;
}  // namespace

void UIViewController::Initialize() {
    BaseUIViewController::Initialize();
    // The refs are certain to have been looked up only after the base's Initialize, so the camera
    // is copied afterwards.
    if (_ViewRefs) _uICameraModel.Camera = _ViewRefs->UICamera;
}

void UIViewController::RegisterEvents() {
    using namespace EventManager;
    OnShowView += {this, &Self::ShowView};
    OnHideView += {this, kHideTop};
    OnHideViewWithId += {this, kHideById};
    OnHideAllViews += {this, &Self::HideAllViews};
    OnGetOpenViewsCount += {this, &Self::GetOpenViewsCount};
    OnGetUICamera += {this, &Self::GetUICamera};
    OnGetTopView += {this, &Self::GetTopView};
    OnGetViewActiveStatus += {this, &Self::GetActiveStatus};
    OnShowBannerClose += {this, &Self::ShowBannerCloseButton};
    OnHideBannerClose += {this, &Self::HideBannerCloseButton};
    // The listener is a lambda, so its id is kept as the means to remove it in UnregisterEvents.
    if (_ViewRefs && _ViewRefs->btnBannerClose)
        _bannerCloseClick = _ViewRefs->btnBannerClose->onClick.AddListener(*this, [this] { ShowRemoveAds(); });
}

void UIViewController::UnregisterEvents() {
    using namespace EventManager;
    OnShowView -= {this, &Self::ShowView};
    OnHideView -= {this, kHideTop};
    OnHideViewWithId -= {this, kHideById};
    OnHideAllViews -= {this, &Self::HideAllViews};
    OnGetOpenViewsCount -= {this, &Self::GetOpenViewsCount};
    OnGetUICamera -= {this, &Self::GetUICamera};
    OnGetTopView -= {this, &Self::GetTopView};
    OnGetViewActiveStatus -= {this, &Self::GetActiveStatus};
    OnShowBannerClose -= {this, &Self::ShowBannerCloseButton};
    OnHideBannerClose -= {this, &Self::HideBannerCloseButton};
    if (_ViewRefs && _ViewRefs->btnBannerClose) _ViewRefs->btnBannerClose->onClick.RemoveListener(_bannerCloseClick);
    _bannerCloseClick = 0;
}

void UIViewController::ShowView(const UIViewDataModel& model) {
    CheckBannerButton();
    BaseUIViewController<>* view = BindView(model.ViewId);
    if (!view) return;
    view->node().SetAsLastSibling();
    view->Show(model.ViewModel);
    // Both records ignore an id that is already open. With MainMenu and then Shop open, showing
    // MainMenu again draws it on top, but the order stays MainMenu, Shop, and HideView() closes
    // Shop.
    _activeViews.try_emplace(model.ViewId, view);
    if (std::find(_activeViewIds.begin(), _activeViewIds.end(), model.ViewId) == _activeViewIds.end())
        _activeViewIds.push_back(model.ViewId);
}

BaseUIViewController<>* UIViewController::BindView(Views id) {
    // An entry whose handle no longer points to a view does not count; a new view is made and
    // replaces it below.
    if (auto bound = _bindedUIViews.find(id); bound != _bindedUIViews.end() && bound->second)
        return bound->second.Get();
    Node* container = _ViewRefs ? _ViewRefs->ViewContainer.Get() : nullptr;
    const std::string_view name = EnumName(id);
    Node* made = Catalogue::Instantiate(name, container);
    if (!made) return nullptr;
    auto* view = made->Get<BaseUIViewController<>>();
    if (!view) {
        LogSystem::LogError(fmt::format("The template \"{}\" holds no view", name));
        // The node already sits in the container, so it is destroyed rather than left there.
        // Nothing is cached, and the next request tries the template again.
        Destroy(*made);
        return nullptr;
    }
    // The view stays inactive while it is laid out; its own Show activates it.
    made->SetActive(false);
    auto* rect = made->Get<UIRect>();
    if (!rect) rect = &made->Add<UIRect>();
    made->SetLocalScale(1);
    rect->Stretch();
    made->SetLocalPosition(Vec3(0));
    _bindedUIViews[id] = view;
    return view;
}

void UIViewController::HideView(Views id) {
    if (_activeViews.empty()) return;
    // Hide runs before the id is erased, so a query made from inside it still counts the view as
    // open.
    if (auto open = _activeViews.find(id); open != _activeViews.end() && open->second) open->second->Hide();
    _activeViews.erase(id);
    std::erase(_activeViewIds, id);
}

void UIViewController::HideView() {
    if (!_activeViewIds.empty()) HideView(_activeViewIds.back());
}

// Each pass removes the last id, even when its view is gone, which is what ends the loop.
void UIViewController::HideAllViews() {
    while (!_activeViewIds.empty()) HideView();
}

// -1 cannot be mistaken for a view, as the ids start at 0 with MainMenu.
int UIViewController::GetTopView() const { return _activeViewIds.empty() ? -1 : int(_activeViewIds.back()); }

bool UIViewController::GetActiveStatus(Views id) const { return _activeViews.contains(id); }

int UIViewController::GetOpenViewsCount() const { return int(_activeViews.size()); }

BaseUIViewController<>* UIViewController::BoundView(Views id) const {
    auto bound = _bindedUIViews.find(id);
    return bound == _bindedUIViews.end() ? nullptr : bound->second.Get();
}

void UIViewController::CheckBannerButton() {
    Button* button = _ViewRefs ? _ViewRefs->btnBannerClose.Get() : nullptr;
    if (!button) return;
    // Hidden first and shown again only if each condition holds, so a button left over from an
    // earlier state disappears when one of them fails.
    button->node().SetActive(false);
    const bool allowed = !AdsState::AdsRemoved() && RemoteConfig::enableBannerClose &&
                         UserData::CurrentLevel() >= RemoteConfig::bannerStartLevel && CanShowBannerCloseButton();
    if (allowed) button->node().SetActive(true);
}

void UIViewController::HideBannerCloseButton() {
    if (Button* button = _ViewRefs ? _ViewRefs->btnBannerClose.Get() : nullptr) button->node().SetActive(false);
}

bool UIViewController::CanShowBannerCloseButton() const {
    for (int i = 0; i < SceneManager::Count(); ++i)
        if (SceneManager::At(i).Name() == GameConstants::GAME_SCENE) return true;
    return false;
}

void UIViewController::ShowRemoveAds() { EventManager::DoFireShowViewEvent({Views::RemoveAds}); }
