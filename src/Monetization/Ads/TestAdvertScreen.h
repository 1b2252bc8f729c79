#pragma once

#include <functional>
#include <string_view>

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "Platform/Services/AdvertSdkStandIn.h"

class Button;
class Node;
class Text;
namespace Theme {
class ProgressBar;
}

/// The stand-in adverts as the player sees them, on a canvas above everything: a full-screen card plainly titled
/// "Test advert" for interstitials, rewarded videos and welcome-back adverts, with its close button
/// (`TestAdvert/close`) and, on a rewarded one, a bar that fills until the reward is earned; a slim strip along the
/// bottom edge for the banner, below every control; a card above it for the medium rectangle.
class TestAdvertScreen : public TestAdvertScreens {
public:
    /// Canvas units of the 1125-wide reference: the banner strip's height, and the rectangle's size.
    static constexpr float kBannerHeight = 84;
    static constexpr float kRectangleWidth = 750;
    static constexpr float kRectangleHeight = 625;
    /// Above every view and the no-internet dialog.
    static constexpr int kSortOrder = 900;

    static TestAdvertScreen& Shared();

    void OpenFullScreen(AdvertSdk::Format format, std::string_view network, float rewardSeconds,
                        std::function<void()> close) override;
    void MarkRewarded() override;
    void CloseFullScreen() override;
    void SetStripVisible(AdvertSdk::Format format, std::string_view network, bool visible) override;

    /// The open full-screen advert, the banner and the rectangle, when on screen.
    Node* FullScreen() const;
    Node* Banner() const;
    Node* Rectangle() const;

private:
    Node& Canvas();
    Node& BuildStrip(AdvertSdk::Format format, std::string_view network);
    static void BuildFullScreen(Node& root, AdvertSdk::Format format, std::string_view network, float rewardSeconds,
                                std::function<void()> close);

    Handle<Node> _canvas, _fullScreen, _banner, _rectangle;
};

/// The open full-screen test advert: counts down a rewarded advert's time and closes on its button.
class TestAdvert : public Component {
public:
    Handle<Button> close;
    Handle<Text> status;
    Handle<Theme::ProgressBar> progress;
    float rewardSeconds = 0;
    std::function<void()> onClose;

    /// Shows the reward as earned.
    void MarkRewarded();

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    double _openedAt = 0;
    bool _rewarded = false;
};
