#pragma once

#include <string>

#include "Theme/Box.h"

class IAPCoinItemUI;
class IAPPackageData;
class IAPPackageUI;
class IAPShopPopup;
class Node;

/// A card in `column` for the package `data`: its picture, the coins and boosters it gives (or the advert
/// removal), and its buy button with the price, all named after `owner` ("IAPPackageUI[0]/buyButton").
IAPPackageUI& BuildIAPPackageRow(Theme::Box& column, const IAPPackageData& data, const std::string& owner);
/// A card in `column` that sells the coins of `data`.
IAPCoinItemUI& BuildIAPCoinRow(Theme::Box& column, const IAPPackageData& data, const std::string& owner);

/// The older shop as a child of the popup holder `holder`: the catalogue's packages in a list the finger scrolls,
/// the coins below them.
IAPShopPopup& BuildIAPShopPopup(Node& holder);
