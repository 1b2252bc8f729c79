#pragma once

// Reflection by explicit table: a type lists its stored fields once, and the readers and writers of data files walk
// that list. The names are the keys in the files, so renaming a field keeps its key only if the table says so.
//
//     struct ValueRange {
//         float MinValue = 0, MaxValue = 0;
//         NAMED_FIELDS(ValueRange, MinValue, MaxValue)
//     };
//
// Enums are stored by name, from the one table per enum of EnumNames.h.

#include <array>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace fields_detail {
// Splits "a, b, c" into its names at compile time.
template <size_t N>
constexpr std::array<std::string_view, N> SplitNames(std::string_view list) {
    std::array<std::string_view, N> names{};
    size_t index = 0;
    while (!list.empty() && index < N) {
        while (!list.empty() && (list.front() == ' ' || list.front() == ',')) list.remove_prefix(1);
        size_t end = 0;
        while (end < list.size() && list[end] != ',' && list[end] != ' ') ++end;
        names[index++] = list.substr(0, end);
        list.remove_prefix(end);
    }
    return names;
}

constexpr size_t CountNames(std::string_view list) {
    size_t count = 0;
    bool inName = false;
    for (char c : list) {
        const bool separator = c == ',' || c == ' ';
        if (!separator && !inName) ++count;
        inName = !separator;
    }
    return count;
}
}  // namespace fields_detail

/// Lists the stored fields of a type, in file order: `Type::Fields()` gives (name, member pointer) pairs.
#define NAMED_FIELDS(Type, ...)                                                                                  \
    static constexpr auto Fields() {                                                                             \
        using Self = Type;                                                                                       \
        constexpr auto names = fields_detail::SplitNames<fields_detail::CountNames(#__VA_ARGS__)>(#__VA_ARGS__); \
        return fields_detail::Zip(names, std::make_tuple(FIELDS_POINTERS_(Self, __VA_ARGS__)));                  \
    }

// Up to 40 fields a type; more would want splitting anyway.
#define FIELDS_EXPAND_(x) x
#define FIELDS_GET_(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, _17, _18, _19, _20, _21, \
                    _22, _23, _24, _25, _26, _27, _28, _29, _30, _31, _32, _33, _34, _35, _36, _37, _38, _39, _40,  \
                    NAME, ...)                                                                                      \
    NAME
#define FIELDS_POINTERS_(S, ...)                                                                                    \
    FIELDS_EXPAND_(FIELDS_GET_(__VA_ARGS__, F40_, F39_, F38_, F37_, F36_, F35_, F34_, F33_, F32_, F31_, F30_, F29_, \
                               F28_, F27_, F26_, F25_, F24_, F23_, F22_, F21_, F20_, F19_, F18_, F17_, F16_, F15_,  \
                               F14_, F13_, F12_, F11_, F10_, F9_, F8_, F7_, F6_, F5_, F4_, F3_, F2_,                \
                               F1_)(S, __VA_ARGS__))
#define F1_(S, a) &S::a
#define F2_(S, a, ...) &S::a, F1_(S, __VA_ARGS__)
#define F3_(S, a, ...) &S::a, F2_(S, __VA_ARGS__)
#define F4_(S, a, ...) &S::a, F3_(S, __VA_ARGS__)
#define F5_(S, a, ...) &S::a, F4_(S, __VA_ARGS__)
#define F6_(S, a, ...) &S::a, F5_(S, __VA_ARGS__)
#define F7_(S, a, ...) &S::a, F6_(S, __VA_ARGS__)
#define F8_(S, a, ...) &S::a, F7_(S, __VA_ARGS__)
#define F9_(S, a, ...) &S::a, F8_(S, __VA_ARGS__)
#define F10_(S, a, ...) &S::a, F9_(S, __VA_ARGS__)
#define F11_(S, a, ...) &S::a, F10_(S, __VA_ARGS__)
#define F12_(S, a, ...) &S::a, F11_(S, __VA_ARGS__)
#define F13_(S, a, ...) &S::a, F12_(S, __VA_ARGS__)
#define F14_(S, a, ...) &S::a, F13_(S, __VA_ARGS__)
#define F15_(S, a, ...) &S::a, F14_(S, __VA_ARGS__)
#define F16_(S, a, ...) &S::a, F15_(S, __VA_ARGS__)
#define F17_(S, a, ...) &S::a, F16_(S, __VA_ARGS__)
#define F18_(S, a, ...) &S::a, F17_(S, __VA_ARGS__)
#define F19_(S, a, ...) &S::a, F18_(S, __VA_ARGS__)
#define F20_(S, a, ...) &S::a, F19_(S, __VA_ARGS__)
#define F21_(S, a, ...) &S::a, F20_(S, __VA_ARGS__)
#define F22_(S, a, ...) &S::a, F21_(S, __VA_ARGS__)
#define F23_(S, a, ...) &S::a, F22_(S, __VA_ARGS__)
#define F24_(S, a, ...) &S::a, F23_(S, __VA_ARGS__)
#define F25_(S, a, ...) &S::a, F24_(S, __VA_ARGS__)
#define F26_(S, a, ...) &S::a, F25_(S, __VA_ARGS__)
#define F27_(S, a, ...) &S::a, F26_(S, __VA_ARGS__)
#define F28_(S, a, ...) &S::a, F27_(S, __VA_ARGS__)
#define F29_(S, a, ...) &S::a, F28_(S, __VA_ARGS__)
#define F30_(S, a, ...) &S::a, F29_(S, __VA_ARGS__)
#define F31_(S, a, ...) &S::a, F30_(S, __VA_ARGS__)
#define F32_(S, a, ...) &S::a, F31_(S, __VA_ARGS__)
#define F33_(S, a, ...) &S::a, F32_(S, __VA_ARGS__)
#define F34_(S, a, ...) &S::a, F33_(S, __VA_ARGS__)
#define F35_(S, a, ...) &S::a, F34_(S, __VA_ARGS__)
#define F36_(S, a, ...) &S::a, F35_(S, __VA_ARGS__)
#define F37_(S, a, ...) &S::a, F36_(S, __VA_ARGS__)
#define F38_(S, a, ...) &S::a, F37_(S, __VA_ARGS__)
#define F39_(S, a, ...) &S::a, F38_(S, __VA_ARGS__)
#define F40_(S, a, ...) &S::a, F39_(S, __VA_ARGS__)

namespace fields_detail {
template <class Member>
struct Field {
    std::string_view name;
    Member member;
};

template <size_t N, class Tuple, size_t... I>
constexpr auto ZipImpl(const std::array<std::string_view, N>& names, const Tuple& members, std::index_sequence<I...>) {
    return std::make_tuple(Field<std::tuple_element_t<I, Tuple>>{names[I], std::get<I>(members)}...);
}

template <size_t N, class... Members>
constexpr auto Zip(const std::array<std::string_view, N>& names, const std::tuple<Members...>& members) {
    return ZipImpl(names, members, std::index_sequence_for<Members...>{});
}
}  // namespace fields_detail

template <class T>
concept HasNamedFields = requires {
    T::Fields();
};

/// Calls `visit(name, field)` for every named field of `object`, in table order.
template <HasNamedFields T, class Visit>
void ForEachField(T& object, Visit&& visit) {
    std::apply([&](auto&&... field) { (visit(field.name, object.*(field.member)), ...); }, T::Fields());
}
