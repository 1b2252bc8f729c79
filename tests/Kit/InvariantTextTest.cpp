/*
 * Checks that text written and read through InvariantText does not depend on the process locale.
 * The first test puts a comma-decimal locale in force, writes and reads numbers under it, and
 * restores the old one. The second runs one table of texts through the integer and double readers,
 * where a refused text gives an empty optional. The last sends dates through text and back and
 * pins the written form to seven fraction digits.
 */
#include <gtest/gtest.h>

#include <limits>
#include <locale>
#include <sstream>

#include "Kit/Utility/InvariantText.h"

namespace {

/// A locale that writes one thousand and a half as "1.000,5", as a German phone does.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

TEST(InvariantTextTest, NumbersKeepOneFormWhateverTheLocale) {
    // The locale object takes ownership of the new facet and frees it, so nothing here deletes it.
    // A stream copies the global locale when it is built, which is why local is made after this
    // call.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    std::ostringstream local;
    local << 1000.5;
    ASSERT_EQ(local.str(), "1.000,5");  // the locale is really in force

    EXPECT_EQ(InvariantText::FromFloat(1000.5f), "1000.5");
    EXPECT_EQ(InvariantText::FromDouble(0.1), "0.1");
    EXPECT_EQ(InvariantText::FromFloat(1.0f), "1");
    EXPECT_EQ(InvariantText::FromInt(-1234567), "-1234567");
    EXPECT_EQ(InvariantText::ToFloat("1000.5"), 1000.5f);
    // 0.1f has no exact binary form, so the text must carry enough digits to read back as the same
    // float.
    EXPECT_EQ(InvariantText::ToFloat(InvariantText::FromFloat(0.1f)), 0.1f);
    EXPECT_EQ(InvariantText::ToDouble(InvariantText::FromDouble(1.0 / 3)), 1.0 / 3);
    const float largest = std::numeric_limits<float>::max();
    EXPECT_EQ(InvariantText::ToFloat(InvariantText::FromFloat(largest)), largest);
    std::locale::global(previous);
}

TEST(InvariantTextTest, ReadersTakeBlanksAndAPlusAndRefuseTheRest) {
    struct Case {
        std::string_view text;
        std::optional<int> asInt;
        std::optional<double> asDouble;
    };
    // An integer must fill the whole text: 12.9 is refused rather than cut to 12, and 1e3 is
    // refused though its value is whole.
    const Case cases[] = {
        {"42", 42, 42.0},
        {" \t+42\n", 42, 42.0},
        {"-7", -7, -7.0},
        {"0.5", std::nullopt, 0.5},
        {"1e3", std::nullopt, 1000.0},
        {"12.9", std::nullopt, 12.9},
        {"1,5", std::nullopt, std::nullopt},  // a local decimal comma is not a number here
        {"1.000,5", std::nullopt, std::nullopt},
        {"+-5", std::nullopt, std::nullopt},
        {"0x10", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"+", std::nullopt, std::nullopt},
        {"5 apples", std::nullopt, std::nullopt},
        {"99999999999", std::nullopt, 99999999999.0},  // beyond an int
        {"1e999", std::nullopt, std::nullopt},         // beyond a double
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InvariantText::ToInt(c.text), c.asInt) << c.text;
        EXPECT_EQ(InvariantText::ToDouble(c.text), c.asDouble) << c.text;
    }
    EXPECT_EQ(InvariantText::ToFloat("1e39"), std::nullopt);  // beyond a float
    EXPECT_EQ(InvariantText::ToInt64("-9223372036854775808"), std::numeric_limits<int64_t>::min());

    for (auto yes : {"true", "TRUE", " True "}) EXPECT_EQ(InvariantText::ToBool(yes), true) << yes;
    for (auto no : {"false", "fAlSe\t"}) EXPECT_EQ(InvariantText::ToBool(no), false) << no;
    for (auto neither : {"", "1", "yes", "truee"}) EXPECT_EQ(InvariantText::ToBool(neither), std::nullopt) << neither;
}

TEST(InvariantTextTest, DatesRoundTripToTheTick) {
    // A second holds 10,000,000 ticks, so adding 9,999,999 gives the last tick before the leap day
    // ends.
    const DateTime dates[] = {
        DateTime{},  // the smallest date
        DateTime::FromCivil(2027, 3, 10, 9, 5, 7).AddSeconds(0.25),
        DateTime{DateTime::FromCivil(2028, 2, 29, 23, 59, 59).ticks + 9'999'999},
        DateTime{DateTime::FromCivil(10000, 1, 1).ticks - 1},  // the largest
    };
    for (const auto& date : dates) EXPECT_EQ(InvariantText::ToDate(InvariantText::FromDate(date)), date);

    EXPECT_EQ(InvariantText::FromDate(DateTime{}), "0001-01-01T00:00:00.0000000");
    EXPECT_EQ(InvariantText::FromDate(DateTime{DateTime::FromCivil(2027, 3, 10, 9, 5, 7).ticks + 2'500'003}),
              "2027-03-10T09:05:07.2500003");
    EXPECT_EQ(InvariantText::ToDate("2027-03-10T09:00:00"), DateTime::FromCivil(2027, 3, 10, 9));
    EXPECT_EQ(InvariantText::ToDate("2027-03-10"), DateTime::FromCivil(2027, 3, 10));
    // The fraction counts from the left: .5 is half a second, or 5,000,000 ticks, not 5.
    EXPECT_EQ(InvariantText::ToDate("2027-03-10T09:00:00.5"), DateTime::FromCivil(2027, 3, 10, 9).AddSeconds(0.5));
    // Besides local date forms, these cover a day the month lacks, a fraction on a bare date, a
    // point with no digits, an eighth fraction digit and trailing text.
    for (auto bad : {"", "3/10/2027 9:00:00 AM", "10.03.2027 09:00:00", "2027-02-30T00:00:00", "2027-03-10.5",
                     "2027-03-10T09:00:00.", "2027-03-10T09:00:00.12345678", "2027-03-10T09:00:00.5x"})
        EXPECT_EQ(InvariantText::ToDate(bad), std::nullopt) << bad;
}

}  // namespace
