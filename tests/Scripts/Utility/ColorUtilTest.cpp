/*
 * Pins down the faction colours and the colour helpers: hex parsing, alpha, gradient, grayscale,
 * multiplication and the seeded random number. Expected colours come from Hex, which scales 0 to
 * 255 down to 0 to 1, and results that go through arithmetic are compared per channel with a small
 * tolerance. The parser is held to its error message for short texts and to the error type for
 * characters that are not hex.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "Platform/Core/EnumNames.h"
#include "Platform/Core/Random.h"
#include "Scripts/Utility/ColorUtil.h"
#include "Scripts/Utility/FactionUtility.h"

namespace {

using GameEnum::GameFaction;

void ExpectNear(Vec4 actual, Vec4 expected, float tolerance = 1e-5f) {
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << "channel " << i;
}

// Red is not masked, so rgb must stay within 0xFFFFFF. 0x3B4EFC gives 59, 78 and 252, each over
// 255, with alpha 1.
Vec4 Hex(int rgb) { return {float(rgb >> 16) / 255.f, float((rgb >> 8) & 0xFF) / 255.f, float(rgb & 0xFF) / 255.f, 1}; }

TEST(FactionUtilityTest, EveryFactionHasItsColourAndItsBrightColour) {
    struct Case {
        GameFaction faction;
        int rgb;
        Vec4 hdr;
    };
    const Case cases[] = {
        {GameFaction::Red, 0xF33440, {2.858824f, 0.611765f, 0.752941f, 3}},
        {GameFaction::Blue, 0x3B4EFC, {0.694118f, 0.917647f, 2.964706f, 3}},
        {GameFaction::Green, 0x4BE15D, {1.06f, 1.54f, 0.12f, 1}},
        {GameFaction::Purple, 0xA85AFF, {1.976471f, 1.058824f, 3, 3}},
        {GameFaction::Orange, 0xF57B33, {2.882353f, 1.447059f, 0.6f, 3}},
        {GameFaction::Yellow, 0xF8B825, {1.736471f, 1.44f, 0.374118f, 1}},
        {GameFaction::Cyan, 0x41B7E7, {0.273333f, 1.346667f, 1.086667f, 1}},
        {GameFaction::Pink, 0xF559FF, {2.882353f, 1.047059f, 3, 3}},
        {GameFaction::DarkGreen, 0x236005, {417 / 255.f, 246 / 255.f, 132 / 255.f, 1}},
        {GameFaction::Disabled, 0x464646, {0.823529f, 0.823529f, 0.823529f, 3}},
        {GameFaction::All, 0xF33440, {2.858824f, 0.611765f, 0.752941f, 3}},
        {GameFaction::None, 0xF33440, {2.858824f, 0.611765f, 0.752941f, 3}},
        {GameFaction::Turquoise, 0x00FFFF, {0, 3, 3, 3}},
    };
    // A faction added to the enum without a row here stops the build.
    static_assert(int(std::size(cases)) == EnumCount<GameFaction>());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.faction)));
        EXPECT_EQ(FactionUtility::GetColorForFaction(c.faction), Hex(c.rgb));
        ExpectNear(FactionUtility::GetHDRColorForFaction(c.faction), c.hdr);
    }
}

TEST(ColorUtilTest, HexTextsParseWithOrWithoutAlphaAndFailWhenShortOrNotHex) {
    struct Case {
        const char* text;
        Vec4 expected;
    };
    const Vec4 blue = Hex(0x3B4EFC);
    const Case cases[] = {
        {"#3B4EFC", blue},
        {"3b4efc", blue},
        {"3B4EFC80", {blue.r, blue.g, blue.b, 128 / 255.f}},
        {"3B4EFC8", blue},  // a seventh digit alone is no alpha
        {"#3B#4EFC80FFFF", {blue.r, blue.g, blue.b, 128 / 255.f}},
    };
    // A '#' is dropped wherever it stands: the last text becomes 3B4EFC80FFFF, of which the first
    // eight digits count, 80 being alpha 128.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ExpectNear(ColorUtil::GetColorFromHex(c.text), c.expected);
    }
    // Length is judged after the '#' signs are gone, so six of them count as an empty text.
    for (const char* bad : {"#3B4EF", "", "######"}) {
        SCOPED_TRACE(bad);
        try {
            ColorUtil::GetColorFromHex(bad);
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "Needs a string with a length of at least 6");
        }
    }
    // Long enough, but not all hex digits. A leading sign is refused as well, and so are bad alpha
    // digits.
    for (const char* bad : {"3B4EZC", "+1FFFFF", "3B4EFCxy"})
        EXPECT_THROW(ColorUtil::GetColorFromHex(bad), std::invalid_argument) << bad;
}

TEST(ColorUtilTest, ChannelArithmetic) {
    const Vec4 a{0.2f, 0.4f, 0.6f, 0.5f}, b{1, 0, 0.6f, 1};
    EXPECT_EQ(ColorUtil::WithAlpha(a, 0.9f), Vec4(0.2f, 0.4f, 0.6f, 0.9f));
    EXPECT_EQ(ColorUtil::GetGradientColor(a, b, -1), a);
    EXPECT_EQ(ColorUtil::GetGradientColor(a, b, 2), b);
    // Alpha is blended too: 0.5 + 0.25 * (1 - 0.5) = 0.625.
    ExpectNear(ColorUtil::GetGradientColor(a, b, 0.25f), {0.4f, 0.3f, 0.6f, 0.625f});
    // A plain mean, (0.2 + 0.4 + 0.6) / 3; weights for perceived brightness would give about 0.36.
    // Alpha becomes 1.
    ExpectNear(ColorUtil::ToGrayscale(a), {0.4f, 0.4f, 0.4f, 1});
    // Alpha stays out of it, and 1.2 is not cut to 1.
    ExpectNear(ColorUtil::Multiply(a, 2), {0.4f, 0.8f, 1.2f, 0.5f});

    // Mostly a light tint below 20, now and then a strong one from 20 up; the same with the same seed.
    Random::Seed(11);
    int strong = 0;
    std::vector<int> drawn;
    for (int i = 0; i < 2000; ++i) {
        const int n = ColorUtil::GetRandomNumber();
        ASSERT_TRUE(n >= 0 && n < 100) << n;
        strong += n >= 20;
        drawn.push_back(n);
    }
    // One draw in ten is expected to be strong. The standard deviation for 2000 draws is about 13,
    // so 60 leaves ample room.
    EXPECT_NEAR(strong, 200, 60);
    Random::Seed(11);
    for (int n : drawn) ASSERT_EQ(ColorUtil::GetRandomNumber(), n);
}

}  // namespace
