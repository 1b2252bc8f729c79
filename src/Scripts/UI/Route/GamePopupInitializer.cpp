#include "Scripts/UI/Route/GamePopupInitializer.h"

#include "Scripts/UI/Route/BasePopup.h"

void GamePopupInitializer::OnCreate() {
    // Each popup closes itself again in its start-up unless it is open from the start.
    for (BasePopup* popup : node().GetAllInChildren<BasePopup>(true)) popup->node().SetActive(true);
}
