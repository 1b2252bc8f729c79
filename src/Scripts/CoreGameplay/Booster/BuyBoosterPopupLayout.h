#pragma once

class BuyBoosterPopup;
class Node;

/// The older booster offer laid out in the game's popup look as a new child of `holder` (the popup holder of the
/// older screens) named "BuyBoosterPopup", answering to route Booster, with each booster's picture, title and
/// description and the shared records.
BuyBoosterPopup& BuildBuyBoosterPopup(Node& holder);
