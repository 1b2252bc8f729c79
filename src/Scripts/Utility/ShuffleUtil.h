#pragma once

#include <random>
#include <utility>
#include <vector>

#include "Platform/Core/Random.h"

/// Breaks ties at random in an ordered list of key-value entries.
class ShuffleUtil {
public:
    /// Entries in order: what a dictionary that keeps its insertion order enumerates.
    template <class TKey, class TValue>
    using Entries = std::vector<std::pair<TKey, TValue>>;

    /// A copy of `dict` in which keys of equal value have traded places at random: the same key-value pairs, the
    /// values in the same sequence. Values are grouped by ==; the draws come from the game's random source, so a
    /// seed repeats the result.
    template <class TKey, class TValue>
    static Entries<TKey, TValue> ShuffleItemsWithSameValue(const Entries<TKey, TValue>& dict) {
        // Keys by value, each group in the order its keys were met; a linear search needs only ==.
        std::vector<std::pair<TValue, std::vector<TKey>>> groups;
        const auto groupOf = [&groups](const TValue& value) -> std::vector<TKey>& {
            for (auto& group : groups)
                if (group.first == value) return group.second;
            return groups.emplace_back(value, std::vector<TKey>{}).second;
        };
        for (const auto& [key, value] : dict) groupOf(value).push_back(key);
        auto& rng = Random::Engine();
        for (auto& group : groups) ShuffleList(group.second, rng);

        Entries<TKey, TValue> result;
        result.reserve(dict.size());
        std::vector<size_t> taken(groups.size(), 0);
        for (const auto& entry : dict) {
            size_t g = 0;
            while (!(groups[g].first == entry.second)) ++g;
            result.emplace_back(groups[g].second[taken[g]++], entry.second);
        }
        return result;
    }

private:
    // Fisher-Yates from the end, with `rng` asked for each index below the count still to place.
    template <class T, class Rng>
    static void ShuffleList(std::vector<T>& list, Rng& rng) {
        for (int n = int(list.size()); n > 1;) {
            const int k = std::uniform_int_distribution<int>(0, n - 1)(rng);
            --n;
            std::swap(list[size_t(k)], list[size_t(n)]);
        }
    }
};
