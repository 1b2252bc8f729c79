#pragma once

#include <map>
#include <vector>

#include "Kit/UIView/BaseUIViewController.h"
#include "Kit/UIView/UICameraModel.h"
#include "Kit/UIView/UIViewDataModel.h"
#include "Kit/UIView/UIViewRefs.h"
#include "Kit/UIView/Views.h"
#include "Platform/UI/UIEvent.h"

/// The one view controller of the menu scene: it makes each view from its catalogue template (named after its id)
/// on first use, keeps it, opens it on top, closes it on request, and answers the hub's view queries.
///
/// It is itself a view: the menu scene shows it once at start, which subscribes its handlers to the hub; before
/// that the hub's view events reach nobody.
class UIViewController : public BaseUIViewController<UIViewRefs> {
public:
    /// Makes the view on first use, draws it above the others and shows it with the model; a view shown again while
    /// open is redrawn on top but keeps its place in the order of opening.
    void ShowView(const UIViewDataModel& model);
    /// Closes the view of `id` when it is open, and forgets it as open either way; nothing while no view is open.
    void HideView(Views id);
    /// Closes the top view (the one opened last).
    void HideView();
    /// Closes every open view, top first.
    void HideAllViews();

    /// The id of the view opened last, or -1 when none is open.
    int GetTopView() const;
    bool GetActiveStatus(Views id) const;
    int GetOpenViewsCount() const;
    UICameraModel GetUICamera() const { return _uICameraModel; }
    /// The id of the view opened last, or -1 when none is open.
    int GetActiveViewName() const { return GetTopView(); }

    /// Shows the banner's close button where the rules allow it, and hides it otherwise.
    void CheckBannerButton();
    void ShowBannerCloseButton() { CheckBannerButton(); }
    void HideBannerCloseButton();
    /// Whether the level scene is loaded: the close button only shows over a level.
    bool CanShowBannerCloseButton() const;
    /// Opens the remove-ads view.
    void ShowRemoveAds();

    /// The open views, in the order they were first opened (the last is the top).
    const std::vector<Views>& ActiveViewIds() const { return _activeViewIds; }
    /// The view made for `id`, or nullptr when it has not been made.
    BaseUIViewController<>* BoundView(Views id) const;

protected:
    void Initialize() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void InitializeTexts() override {}
    void InitializeButtons() override {}

private:
    BaseUIViewController<>* BindView(Views id);

    std::map<Views, Handle<BaseUIViewController<>>> _bindedUIViews;
    std::map<Views, Handle<BaseUIViewController<>>> _activeViews;
    std::vector<Views> _activeViewIds;
    UICameraModel _uICameraModel;
    ListenerId _bannerCloseClick = 0;
};
