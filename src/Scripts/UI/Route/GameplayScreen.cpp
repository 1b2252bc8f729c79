/*
 * Turns the in-level buttons into route events for the popups and keeps the level number in the
 * caption. The number is written when the level loader announces it and again after each
 * translation of the text. It is read from the level variable every time, so no copy is held here
 * that could go stale.
 */
#include "Scripts/UI/Route/GameplayScreen.h"

#include <string>

#include "Kit/Configurations/GameConstants.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/LocalizedText.h"
#include "Scripts/CoreGameplay/Level/LevelLoader.h"
#include "Scripts/Data/GameSetting.h"
#include "Scripts/Data/IntVariable.h"
#include "Scripts/Data/SharedAssets.h"

using GameEnum::ScreenRoute;

// A level assigned to the screen wins over the shared one. The caption and GetDisplayedLevel both
// go through here, so they agree on which variable they read.
IntVariable& GameplayScreen::Level() const { return currentLevel ? *currentLevel : SharedAssets::CurrentLevel(); }

void GameplayScreen::OnCreate() {
    if (localizedLevelText) localizedLevelText->onTranslated.AddListener(this, &GameplayScreen::OnLevelTextTranslated);
    LevelLoader::setLevelNumberEvent += {this, &GameplayScreen::SetLevelText};
    if (pauseButton) pauseButton->onClick.AddListener(this, &GameplayScreen::Pause);
    if (replayButton) replayButton->onClick.AddListener(this, &GameplayScreen::Replay);
    if (openDebugPopupButton) openDebugPopupButton->onClick.AddListener(this, &GameplayScreen::OpenDebugPopupButton);
    const GameSetting& settings = gameSetting ? *gameSetting : SharedAssets::GameSettings();
    // The node is switched off as a whole, so without the debug flag the button can be neither
    // seen nor pressed, though its listener is attached.
    if (!settings.IsDebug() && openDebugPopupButton) openDebugPopupButton->node().SetActive(false);
}

void GameplayScreen::OnDestroy() {
    if (localizedLevelText) localizedLevelText->onTranslated.RemoveListeners(*this);
    LevelLoader::setLevelNumberEvent -= {this, &GameplayScreen::SetLevelText};
}

// The screen only names the route; the popup whose route matches opens, and an open one with
// another route closes.
void GameplayScreen::Pause() { switchRouteEvent.Invoke(ScreenRoute::Pause); }
void GameplayScreen::Replay() { switchRouteEvent.Invoke(ScreenRoute::Replay); }
void GameplayScreen::OpenDebugPopupButton() { switchRouteEvent.Invoke(ScreenRoute::Debug); }

void GameplayScreen::SetLevelText() {
    // Only the named parameter is filled in, so the words around the number and their order stay
    // with the translation.
    if (localizedLevelText)
        localizedLevelText->SetParameter(std::string(GameConstants::LEVEL_PARAMETER), std::to_string(Level().Value()));
}

void GameplayScreen::OnLevelTextTranslated() { SetLevelText(); }

int GameplayScreen::GetDisplayedLevel() const { return Level().Value(); }
