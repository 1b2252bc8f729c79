/*
 * Drives the menu's panels and the bottom bar that selects between them. Initialize makes the
 * panels' views, spaces their slots one canvas width apart and hands the slots to the scroller,
 * which OnUpdate then runs. A tap on the bar sets only the scroller's target; the scroller later
 * calls SnapPanel, which animates the bar. ShowGameMenuView works the other way round, starting
 * with the bar and setting the target from there. Both ways meet in UpdateActionBarState, which
 * reads _currentSelected as the button being left and so writes it last.
 */
#include "Scripts/UI/GameMenu/GameMenuView.h"

#include <algorithm>

#include "Kit/Configurations/Configs.h"
#include "Kit/Configurations/DataAssets.h"
#include "Kit/Events/CurrencyEvents.h"
#include "Kit/Events/ViewEvents.h"
#include "Kit/Logger/LogSystem.h"
#include "Platform/Core/EnumNames.h"
#include "Platform/Scene/Catalogue.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Layout.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/Utility/CommonUtil.h"
#include "Theme/Icons.h"

namespace {
using Self = GameMenuView;

/// The reference canvas's width, against which the reorder distance is given.
constexpr float kReferenceWidth = 1125;
constexpr float kReorderUnits = 13;
/// The canvas shape used when the view stands outside any canvas.
constexpr Vec2 kReferenceCanvas{1125, 2436};

// Captures the handle rather than a pointer, so a graphic destroyed during the fade reads as alpha
// 0 and is no longer written.
template <class G>
TweenHandle FadeTo(const Tracked& owner, Handle<G> graphic, float alpha, float seconds) {
    return Tween::To(
        owner, [graphic] { return graphic ? graphic->color.a : 0.f; },
        [graphic](float a) {
            if (graphic) graphic->SetAlpha(a);
        },
        alpha, seconds);
}

void StopAndClear(std::vector<TweenHandle>& tweens) {
    CommonUtil::StopAllTweens(tweens);
    tweens.clear();
}

void SetIconName(const ActionButtonModel& button, const std::string& icon) {
    if (icon.empty()) return;
    if (auto* picture = dynamic_cast<Theme::IconImage*>(button.Icon.Get())) picture->SetIcon(icon);
}
}  // namespace

const ViewConfig& GameMenuView::Configuration() {
    return Configs::ViewConfigs ? *Configs::ViewConfigs : DataAssets::Get<ViewConfig>("Configs/ViewConfigs");
}

// Gives null for an index outside the bar, which callers take as no button to animate. The pointer
// goes into the ActionButton vector, so it holds only while that vector keeps its size.
ActionButtonModel* GameMenuView::ButtonAt(int index) const {
    if (!_ViewRefs || index < 0 || index >= int(_ViewRefs->ActionButton.size())) return nullptr;
    return &_ViewRefs->ActionButton[index];
}

void GameMenuView::Show(const std::any& model) {
    BaseUIViewController::Show(model);
    std::erase_if(_tweens, [](const TweenHandle& t) { return !t.IsAlive(); });
    _tweens.push_back(Tween::DelayedCall(
        *this, kBarDelaySeconds,
        [this] {
            if (_ViewRefs && _ViewRefs->actionBtnsContainer) _ViewRefs->actionBtnsContainer->node().SetActive(true);
        },
        true));
    for (auto& view : _views)
        if (view) view->Show({});
}

void GameMenuView::Hide() {
    BaseUIViewController::Hide();
    for (auto& view : _views)
        if (view) view->Hide();
}

void GameMenuView::Initialize() {
    BaseUIViewController::Initialize();
    if (!_ViewRefs) return;
    LoadViews();
    // The slots must be placed before the scroller is made: its constructor measures the gap
    // between the first two and sets the row from it. On a canvas 1125 wide the slots stand at 0
    // and 1125, and the row starts at -1125 to show panel 1.
    PlaceSlots();
    _currentSelected = kStartIndex;
    const Canvas* canvas = Canvas::Of(node());
    const float width = canvas ? canvas->Size().x : kReferenceCanvas.x;
    _scroller = std::make_unique<ScrollRectSnap>(
        [this](int index) { SnapPanel(index); }, _ViewRefs->ScrollRectSnapModel,
        width / kReferenceWidth * kReorderUnits, kStartIndex, kLerpSpeed, kTimeSensitivity, kScrollSensitivity);
    if (_ViewRefs->actionBtnsContainer) _ViewRefs->actionBtnsContainer->node().SetActive(false);
    UpdateActionBarState(kStartIndex);
}

void GameMenuView::LoadViews() {
    const auto& slots = _ViewRefs->ScrollRectSnapModel.Rects;
    for (size_t i = 0; i < _ViewRefs->Menus.size(); ++i) {
        Node* slot = i < slots.size() && slots[i] ? &slots[i]->node() : nullptr;
        const std::string_view name = EnumName(_ViewRefs->Menus[i]);
        Node* made = Catalogue::Instantiate(name, slot);
        BaseUIViewController<>* view = made ? made->Get<BaseUIViewController<>>() : nullptr;
        if (made && !view) {
            LogSystem::LogError(fmt::format("The template \"{}\" holds no view", name));
            Destroy(*made);
        }
        // An entry is added even when the view is missing, so index i in _views still means panel
        // i.
        _views.emplace_back(view);
        if (!view) continue;
        made->SetActive(false);
        auto* rect = made->Get<UIRect>();
        if (!rect) rect = &made->Add<UIRect>();
        made->SetLocalScale(1);
        rect->Stretch();
        made->SetLocalPosition(Vec3(0));
    }
}

// Lays the slots side by side, each the size of the canvas: at a width of 1000, slot 1 stands at x
// 1000. The size is remembered so that OnUpdate refits only when the canvas differs from it.
void GameMenuView::PlaceSlots() {
    const Canvas* canvas = Canvas::Of(node());
    const Vec2 size = canvas ? canvas->Size() : kReferenceCanvas;
    _slotsCanvasSize = size;
    auto& slots = _ViewRefs->ScrollRectSnapModel.Rects;
    for (size_t i = 0; i < slots.size(); ++i) {
        if (!slots[i]) continue;
        slots[i]->SetAnchoredPosition({size.x * float(i), slots[i]->AnchoredPosition().y});
        slots[i]->SetSizeDelta(size);
    }
}

void GameMenuView::RegisterEvents() {
    // Each listener copies i, so button i goes to panel i; naming this view as owner lets
    // UnregisterEvents remove them together.
    for (size_t i = 0; i < _ViewRefs->ActionButton.size(); ++i)
        if (Button* button = _ViewRefs->ActionButton[i].Button.Get())
            _barClicks.push_back(button->onClick.AddListener(*this, [this, i] { GoToPanel(int(i)); }));
    EventManager::OnShowGameMenuView += {this, &Self::ShowGameMenuView};
    EventManager::OnUpdateNotifDot += {this, &Self::UpdateShopNotifDot};
}

void GameMenuView::UnregisterEvents() {
    for (auto& model : _ViewRefs->ActionButton)
        if (Button* button = model.Button.Get()) button->onClick.RemoveListeners(*this);
    _barClicks.clear();
    // The shortcut to a panel stays subscribed: it is subscribed once however often the view shows.
    EventManager::OnUpdateNotifDot -= {this, &Self::UpdateShopNotifDot};
}

void GameMenuView::OnUpdate() {
    // The menu may first show before its canvas has taken the screen's measure, and the window may change shape:
    // the panels follow the canvas.
    if (const Canvas* canvas = Canvas::Of(node()); _ViewRefs && canvas && canvas->Size() != _slotsCanvasSize) {
        PlaceSlots();
        // The row stays on the panel it shows rather than sliding there from where the old measure put it.
        UIRect* row = _ViewRefs->ScrollRectSnapModel.Panel.Get();
        // The slots have just moved, so the row is set to minus the current slot's new x: on panel
        // 1, a canvas going from 1125 to 1000 takes the row straight to -1000.
        if (_scroller && row && _scroller->CurrentItem())
            row->SetAnchoredPosition({-_scroller->CurrentItem()->AnchoredPosition().x, row->AnchoredPosition().y});
    }
    if (_scroller) _scroller->SnapScroll();
}

void GameMenuView::OnDestroy() {
    CommonUtil::StopAllTweens(_tweens);
    CommonUtil::StopAllTweens(_sizeTweens);
    CommonUtil::StopAllTweens(_resetTweens);
    if (_actionButtonSequence.IsAlive()) _actionButtonSequence.Kill();
}

void GameMenuView::ShowGameMenuView(int index) { UpdateActionBarState(index); }

void GameMenuView::UpdateShopNotifDot(bool status) {
    if (_ViewRefs && _ViewRefs->ShopGreenDot) _ViewRefs->ShopGreenDot->SetActive(status);
}

void GameMenuView::StartDrag() {
    if (_scroller) _scroller->StartDrag();
}

void GameMenuView::EndDrag() {
    if (_scroller) _scroller->EndDrag();
}

// The bar isn't animated here: the scroller's next easing step sees a new target and calls
// SnapPanel. A tap on the button of the panel already shown therefore plays the impact and fires
// the events but leaves the bar as it is.
void GameMenuView::GoToPanel(int index) {
    if (_scroller) _scroller->GoToRect(index);
    PlayButtonImpact();
    EventManager::DoFireScrollSnapEvent();
    EventManager::DoFireScrollSnapIndex(index);
}

// The scroller's callback. The GoToRect reached through UpdateActionBarState names the target it
// already has, but also ends the choosing of the nearest panel after a slow drag.
void GameMenuView::SnapPanel(int index) {
    UpdateActionBarState(index);
    EventManager::DoFireScrollSnapEvent();
}

void GameMenuView::UpdateActionBarState(int index) {
    const ViewConfig& config = Config();
    StopAndClear(_sizeTweens);
    auto resize = [this](ActionButtonModel* button, Vec2 size, float seconds) {
        if (!button || !button->LayoutElement) return;
        Handle<LayoutElement> element = button->LayoutElement;
        _sizeTweens.push_back(Tween::To(
            *this, [element] { return element ? Vec2(element->preferredWidth, element->preferredHeight) : Vec2(0); },
            [element](Vec2 s) {
                if (element) element->SetPreferredSize(s);
            },
            size, seconds));
    };
    ActionButtonModel* previous = ButtonAt(_currentSelected);
    ActionButtonModel* next = ButtonAt(index);
    // Reselecting the current button must not start two tweens on one element, one to each size.
    if (previous != next) resize(previous, config.ActionBtnDefaultSize, config.ActionButtonTransitionTime);
    resize(next, config.ActionBtnSelectedSize, config.ActionButtonTransitionTime);
    PlayBarAnimation(index);
    // This is what moves the row when the call comes from ShowGameMenuView.
    if (_scroller) _scroller->GoToRect(index);
    // Written last, because PlayBarAnimation also needs the old value to know which button to
    // lower.
    _currentSelected = index;
}

void GameMenuView::PlayBarAnimation(int index) {
    if (_actionButtonSequence.IsAlive()) _actionButtonSequence.Kill();
    StopAndClear(_resetTweens);
    ActionButtonModel* previous = ButtonAt(_currentSelected);
    ActionButtonModel* next = ButtonAt(index);
    // An index outside the bar stops the running animation and starts none.
    if (!next) return;
    const ViewConfig& config = Config();
    const float d = config.ActionButtonTextTransitionTime;
    SetIconName(*next, next->spSelected);
    Sequence bar = Tween::NewSequence(*this);
    // Each tween is inserted at time 0, so they run side by side and the sequence lasts as long as
    // the longest, d.
    auto together = [&bar](TweenHandle tween) { bar.Insert(0, tween); };
    auto raise = [&](const ActionButtonModel& button, float y) {
        if (button.IconRect) together(Tween::LocalPositionY(button.IconRect->node(), y, d).SetEase(Ease::OutQuad));
    };
    // The button that was selected lets go, unless it is the one selected again.
    if (previous && previous != next) {
        together(FadeTo(*this, previous->Label, 0, d));
        raise(*previous, config.BtnIconDefaultHeight);
        together(FadeTo(*this, previous->ImageBgOuter, 0, d));
        together(FadeTo(*this, previous->ImageBgInner, 0, d));
    }
    // Also done for a reselected button: on the first show both pointers are button 1, and this
    // fade is what clears its well.
    if (previous) together(FadeTo(*this, previous->ImageButonBG, 0, d));
    together(FadeTo(*this, next->Label, 1, d));
    raise(*next, config.BtnIconSelectedHeight);
    together(FadeTo(*this, next->ImageBgOuter, 1, d));
    together(FadeTo(*this, next->ImageBgInner, 1, d));
    if (next->IconRect)
        together(Tween::Scale(next->IconRect->node(), config.ButtonBottomBarSelectedIconScale, d * 0.5f));
    // The button being left keeps its selected picture and scale until this completes;
    // ResetOtherButtons then restores both.
    bar.SetEase(Ease::OutBounce).OnComplete([this, index] { ResetOtherButtons(index); });
    _actionButtonSequence = bar;
}

// Covers all buttons but index, not just the one left, so that a label or tab half faded when a
// quick second selection came still ends at rest.
void GameMenuView::ResetOtherButtons(int index) {
    const ViewConfig& config = Config();
    const float d = config.ActionButtonTextTransitionTime;
    for (int i = 0; i < int(_ViewRefs->ActionButton.size()); ++i) {
        if (i == index) continue;
        const ActionButtonModel& button = _ViewRefs->ActionButton[i];
        _resetTweens.push_back(FadeTo(*this, button.Label, 0, d));
        if (button.IconRect) {
            Node& icon = button.IconRect->node();
            _resetTweens.push_back(Tween::LocalPositionY(icon, config.BtnIconDefaultHeight, d).SetEase(Ease::OutQuad));
            _resetTweens.push_back(Tween::Scale(icon, 1.f, d).SetEase(Ease::OutQuad));
        }
        _resetTweens.push_back(FadeTo(*this, button.ImageBgOuter, 0, d));
        _resetTweens.push_back(FadeTo(*this, button.ImageBgInner, 0, d));
        SetIconName(button, button.spDefault);
    }
}

void GameMenuView::SettingsButtonClicked() { EventManager::DoFireShowViewEvent({Views::Settings}); }

// Index 0 is the shop, the first slot in the row.
void GameMenuView::AddCoinButtonClicked() { EventManager::DoFireShowGameMenuViewEvent(0); }

void GameMenuView::NoBannerActionButtons() { LogSystem::Log(">>> NoBannerActionButtons"); }
