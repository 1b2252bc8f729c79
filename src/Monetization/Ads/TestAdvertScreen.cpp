#include "Monetization/Ads/TestAdvertScreen.h"

#include <cmath>
#include <string>

#include "Platform/Core/Time.h"
#include "Platform/Scene/Scene.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Layout.h"
#include "Platform/UI/Localization.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIRect.h"
#include "Theme/Metrics.h"
#include "Theme/Palette.h"
#include "Theme/Popup.h"
#include "Theme/PopupTransition.h"
#include "Theme/ProgressBar.h"
#include "Theme/Shapes.h"

namespace {

constexpr const char* kOwner = "TestAdvert";
constexpr float kStripIconGap = 24;

const char* TitleKey(AdvertSdk::Format format) {
    switch (format) {
        case AdvertSdk::Format::Rewarded: return "TestAdvert.Rewarded";
        case AdvertSdk::Format::AppOpen: return "TestAdvert.AppOpen";
        case AdvertSdk::Format::MediumRectangle: return "TestAdvert.MediumRectangle";
        case AdvertSdk::Format::Banner: return "TestAdvert.Banner";
        default: return "TestAdvert.Interstitial";
    }
}

// The network's name becomes part of the text key, so "mediation" looks up TestAdvert.mediation.
std::string NetworkKey(std::string_view network) { return "TestAdvert." + std::string(network); }

}  // namespace

TestAdvertScreen& TestAdvertScreen::Shared() {
    static TestAdvertScreen screen;
    return screen;
}

Node& TestAdvertScreen::Canvas() {
    if (Node* canvas = _canvas.Get()) return *canvas;
    Node& root = SceneManager::CreateNode("TestAdverts");
    root.Add<UIRect>();
    // The leading colons are needed: inside this class plain Canvas is the member function.
    root.Add<::Canvas>().sortOrder = kSortOrder;
    root.Add<CanvasScaler>();
    SceneManager::Survive(root);
    _canvas = root;
    return root;
}

void TestAdvertScreen::OpenFullScreen(AdvertSdk::Format format, std::string_view network, float rewardSeconds,
                                      std::function<void()> close) {
    // One full-screen advert at a time: an older one is destroyed without this method calling its
    // close function.
    CloseFullScreen();
    // Built as a template, so that the advert wakes only once its parts are filled in.
    _fullScreen = &SceneManager::Instantiate(
        [&](Node& root) { BuildFullScreen(root, format, network, rewardSeconds, std::move(close)); }, &Canvas(),
        "TestAdvertScreen");
}

void TestAdvertScreen::BuildFullScreen(Node& root, AdvertSdk::Format format, std::string_view network,
                                       float rewardSeconds, std::function<void()> close) {
    root.Add<UIRect>().Stretch();
    // Opaque, so that the game does not show through what stands for someone else's picture.
    Theme::GradientLayer(root, "Screen", 0, Theme::Palette::kPanelShade, Theme::Palette::kInk).raycastTarget = true;

    Node& card = UIRect::Create(root, kOwner).node();
    auto popup = Theme::Popup(card, "TestAdvert.Title");
    popup.body.Icon("ad", Size::Hero);
    popup.body.Text(TextStyle::Reward, TitleKey(format));
    popup.body.Text(TextStyle::Body, "TestAdvert.Message");
    popup.body.Text(TextStyle::Caption, NetworkKey(network));

    auto& advert = root.Add<TestAdvert>();
    // Only a rewarded advert gets a bar, a status line and a time; for the others these stay empty
    // and OnUpdate returns at once.
    if (format == AdvertSdk::Format::Rewarded) {
        advert.progress = popup.body.Progress("reward");
        advert.status = popup.body.Text(TextStyle::Body, {}, "status");
        advert.rewardSeconds = rewardSeconds;
    } else {
        popup.body.Text(TextStyle::Caption, "TestAdvert.CloseAnyTime");
    }
    advert.close = popup.CloseButton("close");
    advert.onClose = std::move(close);
    card.Get<Theme::PopupTransition>()->playOnEnable = true;
}

void TestAdvertScreen::MarkRewarded() {
    if (Node* open = _fullScreen.Get())
        if (auto* advert = open->Get<TestAdvert>()) advert->MarkRewarded();
}

void TestAdvertScreen::CloseFullScreen() {
    if (Node* open = _fullScreen.Get()) Destroy(*open);
    _fullScreen = nullptr;
}

Node& TestAdvertScreen::BuildStrip(AdvertSdk::Format format, std::string_view network) {
    const bool banner = format == AdvertSdk::Format::Banner;
    UIRect& rect = UIRect::Create(Canvas(), banner ? "TestBanner" : "TestRectangle");
    // The banner's anchors span the whole width, so its size delta of 0 means full width; the
    // rectangle is anchored to the centre point and takes its 750 units from the delta.
    rect.SetAnchors({banner ? 0.f : 0.5f, 0}, {banner ? 1.f : 0.5f, 0});
    rect.SetPivot({0.5f, 0});
    rect.SetSizeDelta({banner ? 0.f : kRectangleWidth, banner ? kBannerHeight : kRectangleHeight});
    // The rectangle starts at 84, the banner's height, and reaches up to 709, so its lower edge
    // rests on the banner's top.
    rect.SetAnchoredPosition({0, banner ? 0.f : kBannerHeight});
    Node& strip = rect.node();
    const float radius = banner ? 0.f : 40.f;
    Theme::RoundedLayer(strip, "Rim", radius + Theme::Metrics::kRim, Theme::Palette::kInk, Vec4(-Theme::Metrics::kRim));
    Theme::GradientLayer(strip, "Face", radius, Theme::Palette::kCream, Theme::Palette::kCreamShade);
    Theme::Box content = banner ? Theme::Box(strip, std::string(rect.node().Name())).Row(kStripIconGap)
                                : Theme::Box::Column(strip, std::string(rect.node().Name()), 20);
    content.node().Get<UIRect>()->Stretch();
    if (auto* column = content.node().Get<VerticalLayoutGroup>()) column->childAlignment = TextAnchor::MiddleCenter;
    content.Icon("ad", banner ? Size::Small : Size::Large);
    content.Text(TextStyle::Caption, TitleKey(format));
    if (!banner) content.Text(TextStyle::Caption, NetworkKey(network));
    return strip;
}

void TestAdvertScreen::SetStripVisible(AdvertSdk::Format format, std::string_view network, bool visible) {
    Handle<Node>& held = format == AdvertSdk::Format::Banner ? _banner : _rectangle;
    // The old strip goes in both cases, so showing twice rebuilds it instead of stacking a second
    // one.
    if (Node* old = held.Get()) Destroy(*old);
    held = visible ? &BuildStrip(format, network) : nullptr;
}

Node* TestAdvertScreen::FullScreen() const { return _fullScreen.Get(); }
Node* TestAdvertScreen::Banner() const { return _banner.Get(); }
Node* TestAdvertScreen::Rectangle() const { return _rectangle.Get(); }

// The advert's own screen ---------------------------------------------------------------------------------------

void TestAdvert::OnEnable() {
    _openedAt = Time::RealNow();
    if (close)
        close->onClick.AddListener(*this, [this] {
            // Calls a copy, because the close function may destroy this component, and onClose
            // with it, while it is still running.
            if (auto closing = onClose) closing();
        });
}

void TestAdvert::OnUpdate() {
    // A time of 0 or less stops here, which also keeps the division below from dividing by zero.
    if (!progress || _rewarded || rewardSeconds <= 0) return;
    const double elapsed = Time::RealNow() - _openedAt;
    // With 5 s to wait and 1.2 s gone the bar stands at 0.24 and the text says 4. The text does
    // not fall below 1: the reward is announced by MarkRewarded, not by the clock.
    progress->SetValue(float(std::min(1.0, elapsed / rewardSeconds)));
    const int left = std::max(1, int(std::ceil(rewardSeconds - elapsed)));
    if (status) status->SetText(Localization::Get("TestAdvert.RewardIn", left));
}

void TestAdvert::MarkRewarded() {
    // Stops OnUpdate, which would otherwise overwrite the full bar and the earned text on the next
    // frame.
    _rewarded = true;
    if (progress) progress->SetValue(1);
    if (status) status->SetText(Localization::Get("TestAdvert.RewardEarned"));
}
