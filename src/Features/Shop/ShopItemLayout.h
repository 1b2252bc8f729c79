#pragma once

#include <string>

#include "Features/Shop/ShopItems.h"
#include "Theme/Box.h"

/// A card for the offer `row` in `column`: its picture, its title, a chip for each thing it pays, and its buy
/// button, named "ShopItem[index]/buyButton" after the offer's place in the table.
BaseInAppItem& BuildShopItemCard(Theme::Box& column, const ShopItemRow& row, int index);

/// The owner that names the parts of the offer at `index`.
std::string ShopItemOwner(int index);
