#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "Platform/Core/Fields.h"

namespace Casual::Market {

/// Whether a store product can be bought again and again (coins) or once only (advert removal).
enum class ProductType : int32_t { Consumable = 0, NonConsumable = 1 };
inline constexpr std::array<std::string_view, 2> kProductTypeNames{"Consumable", "NonConsumable"};
constexpr std::span<const std::string_view> EnumNames(ProductType) { return kProductTypeNames; }

/// Which shop sells a product: the market or the piggy bank.
enum class InAppProductCategory : int32_t { Market = 0, Bank = 1 };
inline constexpr std::array<std::string_view, 2> kInAppProductCategoryNames{"Market", "Bank"};
constexpr std::span<const std::string_view> EnumNames(InAppProductCategory) { return kInAppProductCategoryNames; }

/// The identity of one store product. The Android id is the one the game uses to name the product everywhere
/// (reports, look-ups).
struct InAppProduct {
    std::string AndroidProductId;
    std::string IosProductId;
    ProductType Type = ProductType::Consumable;
    InAppProductCategory Category = InAppProductCategory::Market;

    NAMED_FIELDS(InAppProduct, AndroidProductId, IosProductId, Type, Category)
};

}  // namespace Casual::Market
