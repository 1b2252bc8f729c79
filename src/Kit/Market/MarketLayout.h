#pragma once

class Node;

namespace Casual::Market {

class BankView;
class MarketView;
class SpecialOfferView;

/// The kit coin market, opened by the view id Coins: the special offer, coin packs and free coins, more offers
/// behind a button, and the kit coins on a pill.
MarketView& BuildMarketLayout(Node& root);
/// The piggy bank: its coins, the range it opens in, and its buy button.
BankView& BuildBankLayout(Node& root);
/// The special offer on a popup of its own, with its time left and the kit coins.
SpecialOfferView& BuildSpecialOfferLayout(Node& root);
/// Makes the three loadable by name ("Coins", "Bank", "SpecialOffer").
void RegisterMarketViews();

}  // namespace Casual::Market
