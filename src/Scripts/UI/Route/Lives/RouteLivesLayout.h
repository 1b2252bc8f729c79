#pragma once

class LivesShopPopup;
class Node;
class UserLivesUI;

/// The older screens' lives counter under `parent`: the heart with the count on it, the time to the next life
/// beside it, and the plus that opens the lives (named "UserLivesUI/openLivesShopPopupButton").
UserLivesUI& BuildUserLivesUI(Node& parent);

/// The older lives shop as a child of the popup holder `holder`.
LivesShopPopup& BuildLivesShopPopup(Node& holder);
