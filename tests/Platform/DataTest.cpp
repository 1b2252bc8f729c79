/*
 * Checks that structs listing their members with NAMED_FIELDS can be written as JSON and read
 * back. WriteData fills a DataWriter whose Dump gives the text; DataDocument::Parse takes text in,
 * and ReadData copies from its root into an object that already holds defaults. Faults gather in
 * the document rather than stopping the read.
 */
#include <gtest/gtest.h>

#include "Platform/Core/Data.h"

namespace {
enum class Colour { Red, Green, Blue };
// Indexed by the enumerator's value, so the order must match Colour: Blue is 2 and finds the third
// name.
constexpr std::string_view kColourNames[] = {"Red", "Green", "Blue"};
// The argument's type alone selects this table; its value is not used.
constexpr std::span<const std::string_view> EnumNames(Colour) { return kColourNames; }

struct Range {
    float MinValue = 0, MaxValue = 0;
    NAMED_FIELDS(Range, MinValue, MaxValue)
};

struct Config {
    int lives = 5;
    float speed = 1.5f;
    Vec3 size{1.98f, 1.98f, 1.5f};
    Colour colour = Colour::Red;
    std::vector<Range> ranges;
    std::string title = "none";
    NAMED_FIELDS(Config, lives, speed, size, colour, ranges, title)
};

TEST(DataTest, FieldTableListsNamesInOrder) {
    std::vector<std::string> names;
    Config c;
    ForEachField(c, [&](std::string_view name, auto&) { names.emplace_back(name); });
    EXPECT_EQ(names, (std::vector<std::string>{"lives", "speed", "size", "colour", "ranges", "title"}));
    EXPECT_EQ(EnumName(Colour::Blue), "Blue");
}

TEST(DataTest, RoundTripsThroughText) {
    Config original;
    original.lives = 7;
    original.colour = Colour::Green;
    original.ranges = {{1, 2}, {3, 4}};
    DataWriter writer;
    WriteData(writer, original);
    const std::string text = writer.Dump();
    // The text is compared whole, so key order, the shortest form of a float (1.98) and the ".0"
    // on whole floats all matter.
    EXPECT_EQ(text, R"({"lives":7,"speed":1.5,"size":[1.98,1.98,1.5],"colour":"Green",)"
                    R"("ranges":[{"MinValue":1.0,"MaxValue":2.0},{"MinValue":3.0,"MaxValue":4.0}],"title":"none"})");
    Config loaded;
    loaded.lives = 0;
    auto document = DataDocument::Parse(text, "round.json");
    EXPECT_TRUE(ReadData(document.Root(), loaded));
    EXPECT_EQ(loaded.lives, 7);
    EXPECT_EQ(loaded.colour, Colour::Green);
    ASSERT_EQ(loaded.ranges.size(), 2u);
    EXPECT_FLOAT_EQ(loaded.ranges[1].MaxValue, 4);
    EXPECT_FLOAT_EQ(loaded.size.x, 1.98f);
}

TEST(DataTest, FaultsNameTheFieldAndKeepTheDefaults) {
    auto document = DataDocument::Parse(
        R"({"lives": "many", "speed": 2, "size": [1, 2], "colour": "Mauve", "ranges": [{"MinValue": 1}, 3]})",
        "Configs/test.json");
    Config c;
    // False means that something was wrong, not that nothing was read: speed still becomes 2.
    EXPECT_FALSE(ReadData(document.Root(), c));
    EXPECT_EQ(c.lives, 5);
    EXPECT_FLOAT_EQ(c.speed, 2);
    // Two numbers for a Vec3 leave the whole default in place, including z.
    EXPECT_FLOAT_EQ(c.size.z, 1.5f);
    EXPECT_EQ(c.colour, Colour::Red);
    // The bad second element keeps its place in the list, and the MaxValue missing from the first
    // is no fault.
    ASSERT_EQ(c.ranges.size(), 2u);
    EXPECT_FLOAT_EQ(c.ranges[0].MinValue, 1);
    EXPECT_EQ(document.Faults(),
              (std::vector<std::string>{"lives: expected a whole number", "size: expected 3 numbers",
                                        "colour: \"Mauve\" is not one of its names", "ranges[1]: expected an object"}));
    auto broken = DataDocument::Parse("{\"lives\": ", "broken.json");
    EXPECT_FALSE(broken.IsValid());
    EXPECT_EQ(broken.Faults().size(), 1u);
}
}  // namespace
