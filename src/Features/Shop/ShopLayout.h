#pragma once

class Node;
class ShopView;

/// The shop screen: its title, the player's coins and lives with the time to the next life, the gold-pass and
/// remove-ads offers and the market's list, over the indigo backdrop.
ShopView& BuildShopLayout(Node& root);
/// Makes the screen loadable by its view's name.
void RegisterShopView();
