#pragma once

#include "Platform/Core/Handle.h"
#include "Scripts/UI/Route/BasePopup.h"

class Button;
class InputField;
class Text;
class UserResourcesObserver;

/// The older screens' developer popup, a reduced twin of the debug view: its level buttons only close it, while
/// the advert switch, the boosters and the coins work.
class DebugPopup : public BasePopup {
public:
    static constexpr int kBoostersAdded = 999;
    static constexpr float kCoinsAdded = 9999;
    static constexpr float kWinStepSeconds = 0.5f;

    Handle<InputField> levelInput;
    Handle<Button> debugPlayLevelButton;
    Handle<Button> debugNextLevelButton;
    Handle<Button> debugPrevLevelButton;
    Handle<Button> debugWinLevelButton;
    Handle<Button> debugAdsButton;
    Handle<Button> debugAddBoostersButton;
    Handle<Button> debugAddCoinButton;
    Handle<Text> debugAdsText;
    /// The player's resources; the game's one holder when left unset.
    UserResourcesObserver* userResourcesObserver = nullptr;

    /// Closes when the field holds a whole number.
    void DebugPlayLevel();
    void NextLevel();
    void PrevLevel();
    void DebugWinLevel();
    /// Flips the saved remove-ads flag and the button's label.
    void DebugAdsButton();
    /// Adds 999 of every booster to the record in hand and saves it.
    void AddBooster();
    /// Adds 9999 coins to the record in hand and saves it.
    void AddCoin();

protected:
    void RegisterMoreEvent() override;
    void MoreActionInAwake() override;

private:
    UserResourcesObserver& Resources() const;
    void SetAdsLabel(bool removed);
};
