/*
 * Lays out one offer as a card and puts the component that sells it on the card's node. The row's
 * amounts are read twice, once to count the chips and pick their place, once to draw them. The buy
 * button and the translated title are handed to the new item at the end.
 */
#include "Features/Shop/ShopItemLayout.h"

#include <fmt/format.h>

#include "Platform/Scene/Node.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Layout.h"
#include "Platform/UI/Localization.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIRect.h"
#include "Theme/Buttons.h"
#include "Theme/Metrics.h"
#include "Theme/Size.h"

namespace {
using namespace Theme::Metrics;
/// A card's buy button: smaller than a popup's, so the offer's words keep the card's width.
constexpr Vec2 kCardButton{240, 110};

/// One thing the offer pays: a small picture and its amount.
void Chip(Theme::Box& chips, std::string_view icon, const std::string& amount) {
    Theme::Box chip = chips.Row(8);
    chip.Icon(icon, Size::Small);
    chip.Text(TextStyle::Counter)->SetText(amount);
}

/// How many things the offer pays.
int ChipCount(const ShopItemRow& row) {
    // Each test that holds adds one: 500 coins, 2 hours of lives and 3 hammers count as 3, since
    // the size of an amount does not matter. The conditions must match those in BuildChips, or the
    // card picks the wrong place for its chips.
    const int coins = row.kind == ShopItemKind::CoinsInApp ? row.amount : row.rewardCoins;
    return (coins > 0) + (row.livesHours > 0) + (row.kind == ShopItemKind::LivesInApp) + (row.freezeTimeBooster > 0) +
           (row.hammerBooster > 0) + (row.magnetBooster > 0) + (row.rocketBooster > 0);
}

void BuildChips(Theme::Box& place, const ShopItemRow& row) {
    Theme::Box chips = place.Row(kRowSpacing);
    const int coins = row.kind == ShopItemKind::CoinsInApp ? row.amount : row.rewardCoins;
    if (coins > 0) Chip(chips, "coin", fmt::format("{}", coins));
    if (row.livesHours > 0) Chip(chips, "infinity", fmt::format("{}h", row.livesHours));
    // This kind shows a fixed text, whatever the row's amount says.
    if (row.kind == ShopItemKind::LivesInApp) Chip(chips, "infinity", "730h");
    const std::array boosters{std::pair{"snowflake", row.freezeTimeBooster}, std::pair{"hammer", row.hammerBooster},
                              std::pair{"magnet", row.magnetBooster}, std::pair{"rocket", row.rocketBooster}};
    for (const auto& [icon, count] : boosters)
        if (count > 0) Chip(chips, icon, fmt::format("x{}", count));
}
}  // namespace

std::string ShopItemOwner(int index) { return fmt::format("ShopItem[{}]", index); }

BaseInAppItem& BuildShopItemCard(Theme::Box& column, const ShopItemRow& row, int index) {
    Theme::Box card = column.Card();
    Theme::Box line(card.node(), ShopItemOwner(index));
    Theme::Box content = line.Row(kRowSpacing);
    content.Icon(row.icon, Size::Large);
    Theme::Box words = Theme::Box::Column(content.node(), line.Owner(), 2);
    words.node().Add<LayoutElement>().flexibleWidth = 1;
    words.Text(TextStyle::Label, row.titleKey, "title");
    // A bundle's many chips take a line of their own across the card, under its title and button.
    const bool ownLine = ChipCount(row) > 2;
    // Two chips still fit beside the button, three move below. Exactly one of the two BuildChips
    // calls runs.
    if (!ownLine) BuildChips(words, row);
    Button* buy = content.Button("Shop.Buy", ButtonStyle::Primary, "buyButton");
    Theme::SetButtonSize(*buy, kCardButton);
    if (ownLine) BuildChips(line, row);
    BaseInAppItem& item = AddShopItem(card.node(), row);
    item.buyButton = buy;
    // Translated while the card is built; Buy later passes this text to the store.
    item.title = Localization::Get(row.titleKey);
    return item;
}
