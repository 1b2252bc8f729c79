#pragma once

#include <concepts>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

/// Names of enum values, from one table per enum, because the names form stored keys, template names and log text.
///
/// An enum joins by declaring, beside itself, `constexpr std::span<const std::string_view> EnumNames(TheEnum)` that
/// returns its names in declaration order; every such enum numbers its values 0, 1, 2 ... in that order.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    { EnumNames(value) } -> std::convertible_to<std::span<const std::string_view>>;
};

/// How many values the enum declares.
template <NamedEnum E>
constexpr int EnumCount() {
    return int(EnumNames(E{}).size());
}

/// The name of a value; empty for a number the enum does not declare.
template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
    const auto names = EnumNames(value);
    const auto index = static_cast<std::size_t>(std::underlying_type_t<E>(value));
    return index < names.size() ? names[index] : std::string_view{};
}

/// The value with that exact name, if the enum declares one.
template <NamedEnum E>
constexpr std::optional<E> EnumParse(std::string_view name) {
    const auto names = EnumNames(E{});
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return E(i);
    return std::nullopt;
}
