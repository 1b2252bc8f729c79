/*
 * Checks a shuffle that lets keys trade places only with keys of equal value, leaving the sequence
 * of values as it was. One test compares the set of key orders seen over many runs with the full
 * set allowed; the other checks that a seed makes the results repeatable and that the tied keys
 * are spread evenly. Both seed the shared random source first, so a run gives the same outcome
 * each time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "Platform/Core/Random.h"
#include "Scripts/Utility/ShuffleUtil.h"

namespace {

using Entries = ShuffleUtil::Entries<std::string, int>;

// Joins the keys into one string that stands for the order; this is unambiguous because the keys
// used here are single letters.
std::string Keys(const Entries& entries) {
    std::string keys;
    for (const auto& [key, value] : entries) keys += key;
    return keys;
}

std::vector<int> Values(const Entries& entries) {
    std::vector<int> values;
    for (const auto& entry : entries) values.push_back(entry.second);
    return values;
}

// The result must hold the very same pairs, with the values in the same order: only keys of equal value move.
void ExpectTiesShuffledOnly(const Entries& input, const Entries& output) {
    EXPECT_EQ(Values(output), Values(input));
    // Sorted copies compare the pairs regardless of order, so a lost, doubled or re-paired key
    // shows up even when the values line up.
    Entries sortedIn = input, sortedOut = output;
    std::sort(sortedIn.begin(), sortedIn.end());
    std::sort(sortedOut.begin(), sortedOut.end());
    EXPECT_EQ(sortedOut, sortedIn);
}

TEST(ShuffleUtilTest, KeysOfEqualValueTradePlacesAndNothingElseMoves) {
    struct Case {
        const char* name;
        Entries input;
        std::set<std::string> possible;
    };
    std::set<std::string> anyOrder;
    std::string letters = "ABCD";
    // next_permutation reaches each of the 24 orders only because the letters start out sorted;
    // the do form also keeps that first order.
    do anyOrder.insert(letters);
    while (std::next_permutation(letters.begin(), letters.end()));
    // In "two groups", A and C share places 0 and 2, B and D share 1 and 3, and E stays put: 2 x 2
    // = 4 orders.
    const Case cases[] = {
        {"empty", {}, {""}},
        {"all different", {{"A", 3}, {"B", 1}, {"C", 2}}, {"ABC"}},
        {"two tied around another", {{"A", 1}, {"B", 2}, {"C", 1}}, {"ABC", "CBA"}},
        {"all equal", {{"A", 7}, {"B", 7}, {"C", 7}, {"D", 7}}, anyOrder},
        {"two groups", {{"A", 1}, {"B", 2}, {"C", 1}, {"D", 2}, {"E", 3}}, {"ABCDE", "ADCBE", "CBADE", "CDABE"}},
    };
    Random::Seed(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::set<std::string> seen;
        for (int i = 0; i < 200; ++i) {
            const Entries input = c.input;
            const Entries output = ShuffleUtil::ShuffleItemsWithSameValue(input);
            EXPECT_EQ(input, c.input);  // the argument is left alone
            ExpectTiesShuffledOnly(input, output);
            seen.insert(Keys(output));
        }
        EXPECT_EQ(seen, c.possible);  // every order that may come, comes, and no other
    }
}

TEST(ShuffleUtilTest, TheSameSeedGivesTheSameShuffle) {
    const Entries input{{"A", 1}, {"B", 1}, {"C", 1}, {"D", 1}, {"E", 1}, {"F", 1}, {"G", 2}, {"H", 2}};
    Random::Seed(42);
    const Entries first = ShuffleUtil::ShuffleItemsWithSameValue(input);
    const Entries second = ShuffleUtil::ShuffleItemsWithSameValue(input);
    Random::Seed(42);
    // The calls must repeat in the same sequence, since the second result depends on the draws the
    // first has used up.
    EXPECT_EQ(ShuffleUtil::ShuffleItemsWithSameValue(input), first);
    EXPECT_EQ(ShuffleUtil::ShuffleItemsWithSameValue(input), second);

    // Each of the six tied keys lands first about equally often: the shuffle is uniform.
    std::map<std::string, int> firsts;
    for (int i = 0; i < 6000; ++i) ++firsts[ShuffleUtil::ShuffleItemsWithSameValue(input).front().first];
    ASSERT_EQ(firsts.size(), 6u);
    // 6000 runs over six keys give 1000 each; the spread is about 29, so 150 leaves some five
    // standard deviations.
    for (const auto& [key, count] : firsts) EXPECT_NEAR(count, 1000, 150) << key;
}

}  // namespace
