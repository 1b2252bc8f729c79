#pragma once

#include <functional>

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Routine.h"
#include "Platform/Scene/Scene.h"
#include "Scripts/Utility/CommonUtil.h"

class Image;
class Slider;
class Text;
class UIRect;

/// The loading screen of the first scene: it waits for the two start-up inputs, a consent event and the applied
/// remote configuration, in either order; then loads the menu scene underneath, fills its bar slowly for at least
/// 2 s of nominal time and quickly to the end, announces OnLoadTransitionComplete and unloads its own scene. It
/// starts once a run: a repeated input changes nothing.
class GameLoading : public Component {
public:
    /// The nominal step of the slow phase: its length is counted in these, whatever the frame rate.
    static constexpr float kFixedStep = 0.02f;
    /// The slow phase ends once more than this much nominal time has passed.
    static constexpr float kBurstReadyDuration = 2.0f;
    /// Below this the bar reads 0 % and its fill is invisible.
    static constexpr float kProgressFloor = 0.08f;

    Handle<UIRect> container;
    /// The loading screen, hidden at the very end.
    Handle<UIRect> loadingScreenContainer;
    Handle<Image> blackBackground;
    Handle<Slider> progressBar;
    /// Its alpha follows the progress.
    Handle<Image> progressBarFill;
    /// "49%".
    Handle<Text> loadingText;
    /// The nominal time in which the slow phase would fill the bar.
    float maxExpectedMenuLoadTime = 4;
    /// The final fill.
    float loadingDuration = 0.5f;
    /// From the end of the final fill to hiding the loading screen.
    float fadeOutDuration = 0.3f;

    bool hasConsent = false;
    bool isRemoteConfigUpdated = false;

    /// A consent event arrived (whichever of the three).
    void HandleConsentGathered();
    /// OnInitAds: consent arrived; the personalisation does not matter here.
    void Initialize(bool personalised);
    void HandleRemoteConfigUpdated();
    /// Loads the menu scene and starts the bar, once.
    void StartLoading();
    /// Covers the screen in black at once and fades it away after `delay`.
    void BlackScreenTransition(float delay, std::function<void()> onCompleted);
    /// Whether StartLoading has run.
    bool HasStarted() const { return _started; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Routine SlowTransititon();
    void BurstTransition();
    void ShowProgress(float progress, bool withFloor);

    CommonUtil::TweenList _tweens;
    AsyncOperation _menuSceneHandle;
    bool _started = false;
};
