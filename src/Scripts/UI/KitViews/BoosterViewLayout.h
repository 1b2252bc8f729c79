#pragma once

class BoosterView;
class Node;

/// The buy-booster view: the booster's name in the ribbon, its picture, what it does, "Buy" with the price, and the
/// two rewarded adverts (the booster itself, or coins).
BoosterView& BuildBoosterLayout(Node& root);

/// Makes the view loadable as "Booster".
void RegisterBoosterView();
