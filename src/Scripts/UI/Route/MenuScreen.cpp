/*
 * Connects the home screen's widgets to the rest of the older menu: taps become route events or a
 * scene load, and outside events update the caption, the remove-ads button and the divider.
 * OnCreate subscribes and sets the first look, OnStart decides whether the player goes straight
 * into a level, and OnDestroy takes the outside subscriptions back. The scene change takes two
 * steps: StartGame loads the level, and OnSceneLoaded then removes the menu.
 */
#include "Scripts/UI/Route/MenuScreen.h"

#include <string>

#include "Kit/Configurations/GameConstants.h"
#include "Kit/Events/CurrencyEvents.h"
#include "PartnerKit/Pooling/ObjectPoolingEverything.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/LocalizedText.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/Data/IntVariable.h"
#include "Scripts/Data/SharedAssets.h"
#include "Scripts/Data/UserData.h"
#include "Scripts/Loading/GameVariableInitializer.h"
#include "Scripts/UI/Route/BottomBarItem.h"
#include "Scripts/Utility/DataUtility.h"

using GameEnum::ScreenRoute;

namespace {
// Both lambdas hold the image by reference, so it has to outlive the tween. The fade starts from
// the alpha the image has at the time, not from a fixed one.
TweenHandle FadeImage(Image& image, float alpha, float seconds) {
    return Tween::To(
        image, [&image] { return image.color.a; }, [&image](float a) { image.SetAlpha(a); }, alpha, seconds);
}
}  // namespace

MenuScreen::MenuScreen() : gameSceneName(GameConstants::GAME_SCENE), menuSceneName(GameConstants::MENU_SCENE) {}

// The result indexes startButtonSprites and textMaterials, so it has to stay below kTiers. Level 9
// gives 2, level 10 gives 1 and level 11 gives 0.
int MenuScreen::LevelTier(int level) {
    switch (level % 5) {
        case 4: return 2;
        case 0: return 1;
        default: return 0;
    }
}

IntVariable& MenuScreen::Level() const { return currentLevel ? *currentLevel : SharedAssets::CurrentLevel(); }

// The handles are checked one by one, so a menu built without some of its widgets still works with
// the others.
void MenuScreen::OnCreate() {
    GameVariableInitializer::currentLevelFetchedEvent += {this, &MenuScreen::UpdateCurrentLevelText};
    BottomBarItem::switchRouteEvent += {this, &MenuScreen::OnScreenRouteSwitched};
    EventManager::OnRemoveAds += {this, &MenuScreen::OnAdsRemoved};
    SceneManager::AddSceneLoadedListener(*this, [this](Scene& scene, LoadMode mode) { OnSceneLoaded(scene, mode); });
    if (localizedLevelText) localizedLevelText->onTranslated.AddListener(this, &MenuScreen::OnLevelTextTranslated);

    if (startGameButton) startGameButton->onClick.AddListener(this, &MenuScreen::StartGame);
    if (openRemoveAdPopupButton) openRemoveAdPopupButton->onClick.AddListener(this, &MenuScreen::OpenRemoveAdPopup);
    if (luckyWheelButton) luckyWheelButton->onClick.AddListener(this, &MenuScreen::OpenLuckyWheelScreen);
    if (weeklyTaskButton) weeklyTaskButton->onClick.AddListener(this, &MenuScreen::OpenWeeklyTaskScreen);

    if (openRemoveAdPopupButtonRT)
        _initialOpenRemoveAdPopupButtonPositionY = openRemoveAdPopupButtonRT->node().LocalPosition().y;
    // The divider belongs to the shop page, so it starts invisible and waits for
    // OnScreenRouteSwitched to fade it in.
    if (topBarDivider) topBarDivider->SetAlpha(0);
    // Covers ads removed before this menu was created; OnAdsRemoved covers a removal while it is
    // open.
    if (UserData::IsRemoveAds() && openRemoveAdPopupButton) openRemoveAdPopupButton->node().SetActive(false);

    // Loaded before the tier is worked out, which would otherwise come from whatever value the
    // variable held. The tier's look is applied here alone; later level updates change just the
    // caption.
    Level().Load();
    const int tier = LevelTier(Level().Value());
    if (startGameButtonImage) ApplyFace(*startGameButtonImage, startButtonSprites[tier]);
    if (startGameButtonText) ApplyTextLook(*startGameButtonText, textMaterials[tier]);
}

// These events and the scene listeners outlive the menu, which unloads itself after Play, so a
// subscription left behind would call into a destroyed component.
void MenuScreen::OnDestroy() {
    GameVariableInitializer::currentLevelFetchedEvent -= {this, &MenuScreen::UpdateCurrentLevelText};
    BottomBarItem::switchRouteEvent -= {this, &MenuScreen::OnScreenRouteSwitched};
    EventManager::OnRemoveAds -= {this, &MenuScreen::OnAdsRemoved};
    SceneManager::RemoveSceneLoadedListeners(*this);
    if (localizedLevelText) localizedLevelText->onTranslated.RemoveListeners(*this);
}

void MenuScreen::OnStart() {
    // Raised on later starts too, with false, to uncover the menu. It comes before the first-start
    // flag is cleared below, and with nothing saved the default of true counts as a first start.
    showMenuBlackScreenEvent.Invoke(DataUtility::Load<bool>(GameConstants::IS_FIRST_TIME_OPEN_APP, true));
    if (!UserData::IsFirstTimeOpenApp()) return;
    StartGame();
    UserData::SetIsFirstTimeOpenApp(false);
}

// Additive keeps the menu loaded meanwhile, so it is still there to receive OnSceneLoaded.
void MenuScreen::StartGame() { SceneManager::Load(gameSceneName, LoadMode::Additive); }

void MenuScreen::OnSceneLoaded(Scene& scene, LoadMode) {
    // The listener hears of other scenes as well; unloading the menu for one of those would leave
    // the player without a level.
    if (scene.Name() != gameSceneName) return;
    if (menuScreenAudioListener) menuScreenAudioListener->SetEnabled(false);
    SceneManager::Unload(menuSceneName);
}

void MenuScreen::OpenRemoveAdPopup() { switchRouteEvent.Invoke(ScreenRoute::RemoveAd); }
void MenuScreen::OpenLuckyWheelScreen() { switchRouteEvent.Invoke(ScreenRoute::LuckyWheel); }
void MenuScreen::OpenWeeklyTaskScreen() { switchRouteEvent.Invoke(ScreenRoute::WeeklyTask); }

void MenuScreen::PlayClickSound() {
    // Without a pooled source the click is simply silent.
    if (auto* sound = ObjectPoolingEverything::GetFromPool<AudioSource>(GameConstants::CLICK_SOUND)) sound->Play();
}

int MenuScreen::GetDisplayedLevel() const { return Level().Value(); }

// Runs both when the level has been fetched and when the caption has been translated, so the
// number is right whichever comes last.
void MenuScreen::UpdateCurrentLevelText() {
    if (localizedLevelText)
        localizedLevelText->SetParameter(std::string(GameConstants::LEVEL_PARAMETER), std::to_string(Level().Value()));
}

void MenuScreen::OnLevelTextTranslated() { UpdateCurrentLevelText(); }

void MenuScreen::OnScreenRouteSwitched(ScreenRoute switchedRoute) {
    const bool shop = switchedRoute == ScreenRoute::IAPShop;
    // Once ads are removed the button is inactive and needs no fade; the divider below fades
    // regardless.
    if (!UserData::IsRemoveAds() && openRemoveAdPopupButtonImage) {
        // Ends a fade still running when pages change again within 0.3 seconds; otherwise two
        // tweens would write the same alpha.
        _openRemoveAdPopupButtonTween.Kill();
        _openRemoveAdPopupButtonTween = FadeImage(*openRemoveAdPopupButtonImage, shop ? 0.f : 1.f, kFadeSeconds);
    }
    if (topBarDivider) {
        _topBarDividerTween.Kill();
        _topBarDividerTween = FadeImage(*topBarDivider, shop ? 1.f : 0.f, kFadeSeconds);
    }
}

void MenuScreen::OnAdsRemoved() {
    if (openRemoveAdPopupButton) openRemoveAdPopupButton->node().SetActive(false);
}
