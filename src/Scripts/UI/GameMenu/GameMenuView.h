#pragma once

#include <any>
#include <memory>
#include <vector>

#include "Kit/UIView/BaseUIViewController.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/TweenHandle.h"
#include "Platform/UI/UIEvent.h"
#include "Scripts/UI/GameMenu/GameMenuViewRefs.h"
#include "Scripts/UI/GameMenu/ScrollRectSnap.h"

struct ViewConfig;

/// The menu scene's root view: a row of full-screen panels, each holding another view (the shop, the home screen),
/// moved by quick sideways swipes or by the bottom bar, whose buttons widen, raise their icon and show their name
/// for the panel shown.
///
/// The panels' views belong to the game menu, not to the view controller: they are made in its panel slots on its
/// first show, shown and hidden with it, and never enter the controller's list of open views.
class GameMenuView : public BaseUIViewController<GameMenuViewRefs> {
public:
    /// The bottom bar appears this long after the first show, in real time.
    static constexpr float kBarDelaySeconds = 0.5f;
    static constexpr int kStartIndex = 1;
    static constexpr float kLerpSpeed = 10;
    static constexpr float kTimeSensitivity = 0.35f;
    static constexpr float kScrollSensitivity = 0.2f;

    void Show(const std::any& model) override;
    void Hide() override;

    /// Moves to panel `index` as a shortcut elsewhere asks.
    void ShowGameMenuView(int index);
    /// Shows or hides the dot on the shop button.
    void UpdateShopNotifDot(bool status);
    /// A bar button: heads for panel `index`.
    void GoToPanel(int index);
    /// The row has turned toward panel `index`.
    void SnapPanel(int index);
    /// Animates the bar to show button `index` selected and heads for its panel.
    void UpdateActionBarState(int index);
    /// The pager's touch area began or ended a drag.
    void StartDrag();
    void EndDrag();

    void SettingsButtonClicked();
    /// Goes to the shop panel.
    void AddCoinButtonClicked();
    void NoBannerActionButtons();
    void BannerActionButton() {}
    void AddLivesOffer() {}

    /// The snapping; none before the first show.
    ScrollRectSnap* Scroller() const { return _scroller.get(); }
    /// The panel views, in panel order; an empty handle where a panel's view could not be made.
    const std::vector<Handle<BaseUIViewController<>>>& PanelViews() const { return _views; }
    /// The selected bar button.
    int SelectedIndex() const { return _currentSelected; }
    /// The bar's sizes and times: the configuration's, or the shipped file's before the configuration is loaded.
    static const ViewConfig& Configuration();

protected:
    void Initialize() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void InitializeTexts() override {}
    void InitializeButtons() override {}
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void LoadViews();
    void PlaceSlots();
    void PlayBarAnimation(int index);
    void ResetOtherButtons(int index);
    ActionButtonModel* ButtonAt(int index) const;
    static const ViewConfig& Config() { return Configuration(); }

    std::unique_ptr<ScrollRectSnap> _scroller;
    /// The canvas size the panel slots were last fitted to.
    Vec2 _slotsCanvasSize{0};
    int _currentSelected = kStartIndex;
    Sequence _actionButtonSequence;
    std::vector<Handle<BaseUIViewController<>>> _views;
    std::vector<ListenerId> _barClicks;
    std::vector<TweenHandle> _tweens;
    /// The buttons' size changes, and the other buttons' return to rest: each new selection starts them over.
    std::vector<TweenHandle> _sizeTweens;
    std::vector<TweenHandle> _resetTweens;
};
