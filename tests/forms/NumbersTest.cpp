/*
 * Checks how numbers are read from text, rounded, and written as text again. Tables of worked
 * cases sit beside sweeps over pseudo-random doubles and singles, whose expected results come from
 * std::to_chars, std::from_chars or strtod. One small generator feeds the 64-bit sweeps with the
 * same inputs each run, and a guard puts the default locale back after tests that switch it to
 * German. The exact decimal expansion built by exactRounded is the reference for formatFixed and
 * roundHalfEven, and formatFixed in turn is the reference for the whole-number texts.
 */
#include "forms/Numbers.h"
#include "forms/Random.h"

#include "support/SharedState.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <array>
#include <iomanip>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

using namespace forms;

// 0.25 is held exactly in binary, so it is a true half and gives 0.3. 0.45 at no decimals is below
// a half and gives 0. A negative value that rounds to zero loses its sign: -0.04 gives "0" and
// "0.0".
TEST(Numbers, WholeAndOneDecimalRoundHalvesAwayFromZero)
{
    struct Case { double v; const char* f0; const char* f1; };
    const Case cases[] = {
        {94.5, "95", "94.5"}, {-94.5, "-95", "-94.5"}, {0.45, "0", "0.5"},
        {0.25, "0", "0.3"}, {2.675, "3", "2.7"}, {-0.04, "0", "0.0"}, {0.0, "0", "0.0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(f0(c.v), QString::fromLatin1(c.f0)) << c.v;
        EXPECT_EQ(f1(c.v), QString::fromLatin1(c.f1)) << c.v;
    }
}

TEST(Numbers, GeneratorStartsFromTheSameStateEveryRun)
{
    const testsupport::SharedState shared;
    // Nothing has been drawn yet, so an argument of 0 shows the starting state itself: 327680 /
    // 2^24 = 0.01953125.
    EXPECT_FLOAT_EQ(rnd(0), 327680.0f / 16777216.0f);
    const float first = rnd(1);
    EXPECT_NEAR(first, 0.7055475, 1e-6);
    // An argument of 0 repeats the last draw and does not advance the sequence.
    EXPECT_EQ(rnd(0), first);
}

namespace {

// The same pseudo-random values in every run, for the sweeps against the library's roads.
struct XorShift {
    // The state must not be zero: shifts and exclusive-ors of zero give zero, and every later
    // value would be zero too.
    std::uint64_t bits = 0x2545F4914F6CDD1Du;
    std::uint64_t operator()()
    {
        bits ^= bits << 13;
        bits ^= bits >> 7;
        bits ^= bits << 17;
        return bits;
    }
};

// Restores the default locale when a test changes it.
struct LocaleGuard {
    // Members are initialised before the constructor body runs, so this copies the old default
    // locale before setDefault replaces it.
    QLocale saved;
    explicit LocaleGuard(const QLocale& use) { QLocale::setDefault(use); }
    ~LocaleGuard() { QLocale::setDefault(saved); }
};

} // namespace

TEST(Numbers, LeadingNumberOfATypedAnswer)
{
    struct Case { const char* text; std::optional<double> value; };
    // These strings must outlive the table, which holds only pointers into them. They stand for
    // 1e-501, too small for any double and read as 0, and 1e500, too large for any double and
    // refused.
    const std::string manyZeros(500, '0');
    const std::string tiny = "0." + manyZeros + "1";
    const std::string huge = "1" + manyZeros;
    // Reading stops at the first character that cannot continue the number, so "95,6" gives 95 and
    // "0x10" gives 0. An exponent without digits is dropped: "1e+" gives 1. The limit is that of a
    // single, so 1e39 has no value although a double could hold it. Exponents too long for an
    // integer still count by their sign: a huge negative one gives 0, a huge positive one no
    // value, and a zero mantissa stays 0.
    const Case cases[] = {
        {"95abc", 95}, {"95,6", 95}, {"95.6", 95.6}, {"170", 170}, {"95 lb", 95}, {"12 34", 12},
        {"  170", 170}, {"\t5", 5}, {"+5", 5}, {"-5", -5}, {"00012", 12},
        {".5", 0.5}, {"5.", 5}, {"-.5", -0.5}, {"5.x", 5}, {"1.5.3", 1.5},
        {"1e5", 1e5}, {"1E5", 1e5}, {"2.5e-1", 0.25}, {"1e", 1}, {"1e+", 1}, {"1ex", 1}, {"7e+2", 700},
        {"0x10", 0}, {"1e-99", 0}, {"-1e-99", 0}, {tiny.c_str(), 0}, {"0e999999999999", 0},
        {"1e-99999999999999999999", 0}, {"3.4028234e38", 3.4028234e38}, {"-3.4028234e38", -3.4028234e38},
        {"3.4028234663852886e38", std::numeric_limits<float>::max()},
        {"-3.4028234663852886e38", std::numeric_limits<float>::lowest()},
        // At once these round to the largest single, but their nearest double to infinity.
        {"3.4028235677973366e38", std::nullopt}, {"-3.4028235677973366e38", std::nullopt},
        {"", std::nullopt}, {"abc", std::nullopt}, {".", std::nullopt}, {"-", std::nullopt},
        {"- 5", std::nullopt}, {"--5", std::nullopt}, {"e5", std::nullopt}, {",5", std::nullopt},
        {"1e99", std::nullopt}, {"-1e99", std::nullopt}, {"3.5e38", std::nullopt}, {"1e39", std::nullopt},
        {huge.c_str(), std::nullopt}, {"1e99999999999999999999", std::nullopt},
        {"inf", std::nullopt}, {"-inf", std::nullopt}, {"Infinity", std::nullopt}, {"nan", std::nullopt},
        {"NaN", std::nullopt},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        const std::optional<double> got = leadingNumber(text);
        // Has to be an ASSERT: the next lines dereference the result, which may only be done when
        // it holds a value.
        ASSERT_EQ(got.has_value(), c.value.has_value()) << c.text;
        if (c.value) {
            EXPECT_EQ(*got, *c.value) << c.text;
            EXPECT_EQ(val(text), *c.value) << c.text;
        } else {
            // val reports a missing number as 0, so its callers cannot tell "abc" from "0";
            // leadingNumber can.
            EXPECT_EQ(val(text), 0.0) << c.text;
        }
    }
}

TEST(Numbers, MinusZeroAndUnderflowReadAsPlainZero)
{
    // -1e-60 is an ordinary double, but it lies far below the smallest single, about 1.4e-45, and
    // so becomes zero.
    for (const char* text : {"-0", "-0.0", "-1e-60"}) {
        const double v = val(QString::fromLatin1(text));
        EXPECT_EQ(v, 0.0) << text;
        // 0.0 and -0.0 compare equal, so the check above passes for both; only the sign bit tells
        // them apart.
        EXPECT_FALSE(std::signbit(v)) << text;
    }
}

TEST(Numbers, AnswersUseAFullStopWhateverTheLocale)
{
    // German writes the decimal point as a comma, so a reader that followed the default locale
    // would take 95.6 out of "95,6" instead of stopping at 95.
    const LocaleGuard german(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(val(u"95.6"), 95.6);
    EXPECT_EQ(val(u"95,6"), 95.0);
    EXPECT_EQ(*parseNumberField(u"12.5"), 12.5);
}

TEST(Numbers, ValueIsCheckedAsTheSingleItIsStoredAs)
{
    // Read as the nearest double, then stored as a single: just under half a last place
    // above the largest single, the nearest double is the halfway point itself, and that
    // second rounding reaches infinity.
    EXPECT_EQ(static_cast<float>(*leadingNumber(u"3.4028235677973362e38")),
              std::numeric_limits<float>::max());
    // Exactly one less than 2^128 - 2^103. Doubles lie 2^75 apart here, so the text reads as the
    // halfway point itself, and the tie then goes to the even neighbour, which is infinity.
    EXPECT_FALSE(leadingNumber(u"340282356779733661637539395458142568447").has_value());
    EXPECT_FALSE(parseNumberField(u"3.4028235677973366e38").has_value());
    // Slightly above the largest single, 3.40282347e38, yet well short of the halfway point, so it
    // is accepted and rounds down.
    EXPECT_EQ(static_cast<float>(*parseNumberField(u"3.4028235e38")), std::numeric_limits<float>::max());
}

// Unlike leadingNumber, which takes what it can from the front, a field is refused as a whole when
// anything but surrounding spaces is left over: "12 5" gives 12 there and nothing here.
TEST(Numbers, DataFieldMustBeOneWholeNumber)
{
    struct Case { const char* text; std::optional<double> value; };
    const Case cases[] = {
        {"12.5", 12.5}, {" 12.5 ", 12.5}, {"-3", -3}, {"0", 0}, {".5", 0.5}, {"1e3", 1000},
        {"", std::nullopt}, {"  ", std::nullopt}, {"12.5x", std::nullopt}, {"12 5", std::nullopt},
        {"12,5", std::nullopt}, {"1e99", std::nullopt}, {"inf", std::nullopt}, {"nan", std::nullopt},
        {"\"12\"", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<double> got = parseNumberField(QString::fromLatin1(c.text));
        ASSERT_EQ(got.has_value(), c.value.has_value()) << c.text;
        if (c.value) {
            EXPECT_EQ(*got, *c.value) << c.text;
        }
    }
}

TEST(Numbers, FixedTextsRoundTheExactValueHalvesAwayFromZero)
{
    struct Case { double v; const char* f0; const char* f1; };
    // The decision rests on the binary value, not on the digits typed: 0.15 as a double lies just
    // under the half and gives 0.1, as a single just over it and gives 0.2. 0.49999999999999994
    // catches rounding done by adding 0.5, since that sum is already 1.0 in double arithmetic.
    // 9.96 carries into a new digit, "10.0".
    const Case cases[] = {
        {2.5, "3", "2.5"}, {-2.5, "-3", "-2.5"}, {-0.5, "-1", "-0.5"}, {0.49999999999999994, "0", "0.5"},
        {0.05, "0", "0.1"},                        // 0.05000000000000000277...
        {0.15, "0", "0.1"},                        // 0.14999999999999999444...
        {static_cast<double>(0.15f), "0", "0.2"},  // 0.15000000596...
        {9.96, "10", "10.0"}, {-9.96, "-10", "-10.0"}, {-0.4, "0", "-0.4"},
        {1e20, "100000000000000000000", "100000000000000000000.0"},
        {51000, "51000", "51000.0"}, {static_cast<double>(170.35f), "170", "170.4"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(f0(c.v), QString::fromLatin1(c.f0)) << c.v;
        EXPECT_EQ(f1(c.v), QString::fromLatin1(c.f1)) << c.v;
    }
}

TEST(Numbers, WholeNumberTextIsTheExactRoundingOfEveryDouble)
{
    // Values at the edges of the arithmetic: 4503599627370495.5 is the largest double with a
    // fraction, 9007199254740993 is 2^53 + 1 and reads as its even neighbour, and 9.2e18 and
    // 9.3e18 lie on either side of 2^63, where a 64-bit integer ends. For infinities and NaN the
    // test asks only that all the texts agree.
    std::vector<double> values = {0.0, -0.0, 0.5, -0.5, 1.5, 2.5, -2.5, 0.49999999999999994, 4503599627370495.5,
                                  9007199254740993.0, 9.2e18, -9.2e18, 9.3e18, 1e300, -1e300,
                                  std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min(),
                                  std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::quiet_NaN()};
    // Random doubles over every magnitude, and halves around the weights shown.
    XorShift next{0x9E3779B97F4A7C15u};
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t bits = next();
        double v = 0;
        std::memcpy(&v, &bits, sizeof v);
        values.push_back(v);
        // The remainder is made signed before the subtraction, which would wrap round if unsigned.
        // The results run from -250000 to 249999.5 in steps of a half, so every second one is a
        // tie.
        values.push_back(static_cast<double>(static_cast<std::int64_t>(bits % 1000000) - 500000) / 2);
        values.push_back(static_cast<double>(static_cast<float>(bits % 100000000) / 256.0f));
    }
    for (const double v : values) {
        // formatFixed is the yardstick here; the sweep against the exact expansion further down
        // tests formatFixed itself.
        const QString exact = formatFixed(v, 0);
        ASSERT_EQ(QString(WholeNumber(v).text()), exact) << v;
        ASSERT_EQ(f0(v), exact) << v;
        ASSERT_EQ(screenF0(v), exact) << v;
    }
}

namespace {

// The exact decimal expansion of |v| rounded at `decimals`, as digits with a point when
// there are decimals.
std::string exactRounded(double v, int decimals, bool halvesToEven)
{
    std::array<char, 1500> buf{}; // 309 whole digits at most, the point, 1100 decimals
    // A double has at most 1074 decimals, so asking for 1100 writes the value in full and to_chars
    // rounds nothing. The value must be finite, because the text of an infinity or NaN has no
    // point to split at.
    const auto end = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(v), std::chars_format::fixed, 1100).ptr;
    std::string s(buf.data(), end);
    const auto point = s.find('.');
    std::string kept = s.substr(0, point) + s.substr(point + 1, static_cast<std::size_t>(decimals));
    const std::string rest = s.substr(point + 1 + static_cast<std::size_t>(decimals));
    // The dropped digits decide: a first digit above 5, or a 5 with anything but zeros behind it,
    // is more than half. For 2.5 at no decimals the rest is "5000...", a tie: the kept 2 is even
    // and stays when halves go to even, and becomes 3 otherwise.
    const bool above = rest[0] > '5' || (rest[0] == '5' && rest.find_first_not_of('0', 1) != std::string::npos);
    const bool tie = rest[0] == '5' && !above;
    if (above || (tie && (!halvesToEven || (kept.back() - '0') % 2 == 1))) {
        // Adds one to the last kept digit by turning trailing nines into zeros. The index is
        // signed because it reaches -1 when all digits are nines: 9.96 at one decimal keeps "99",
        // which becomes "00" and then "100".
        int i = static_cast<int>(kept.size()) - 1;
        for (; i >= 0 && kept[static_cast<std::size_t>(i)] == '9'; --i)
            kept[static_cast<std::size_t>(i)] = '0';
        if (i < 0)
            kept = "1" + kept;
        else
            ++kept[static_cast<std::size_t>(i)];
    }
    if (decimals == 0)
        return kept;
    // The place of the point is counted from the end, because a carry may have added a digit in
    // front: "100" with one decimal becomes "10.0".
    const std::size_t whole = kept.size() - static_cast<std::size_t>(decimals);
    return kept.substr(0, whole) + "." + kept.substr(whole);
}

double exactHalfEven(double v, int decimals)
{
    const std::string digits = exactRounded(v, decimals, true);
    double r = 0;
    // Reading the rounded digits back gives the double nearest to the rounded decimal, which is
    // what roundHalfEven is expected to return.
    std::from_chars(digits.data(), digits.data() + digits.size(), r);
    // The digits carry no sign, so it is taken from v, except that a result of zero is always
    // plain zero.
    return r == 0 ? 0.0 : std::copysign(r, v);
}

} // namespace

// Random positions and weights of every size, and the halves between decimals: both
// roundings decided on the exact value.
TEST(Numbers, FixedTextsAndHalfEvenAreTheExactRoundingOfEveryDouble)
{
    XorShift next;
    for (int i = 0; i < 20000; ++i) {
        const int decimals = static_cast<int>(next() % 5);
        const std::uint64_t r = next();
        double v = 0;
        switch (r % 4) {
        case 0: // any bit pattern
            std::memcpy(&v, &r, sizeof v);
            break;
        case 1: // a float, as the tables hold
            // Whole numbers up to ten million stay below 2^24, so the single holds each of them
            // exactly; dividing by 1024 gives values within about 9766 of zero.
            v = static_cast<double>(static_cast<float>(static_cast<std::int64_t>(r % 20000000) - 10000000) / 1024.0f);
            break;
        case 2: // a half of the last kept digit, where one exists in binary
            // An odd number over 2^(decimals + 1) has exactly one decimal more than is kept, and
            // that one is a 5: at two decimals, 1/8 = 0.125 is a true tie.
            v = static_cast<double>(static_cast<std::int64_t>(r % 200001) - 100000) / std::ldexp(1.0, decimals + 1);
            break;
        default: // large
            // The shift leaves 53 bits, which a double holds exactly, and the scaling goes up to
            // 2^39.
            v = std::ldexp(static_cast<double>(r >> 11), static_cast<int>(r % 40));
            break;
        }
        // Raw bit patterns include infinities and NaN, which have no decimal expansion to compare
        // with.
        if (!std::isfinite(v))
            continue;
        const std::string away = exactRounded(v, decimals, false);
        const bool zero = away.find_first_not_of("0.") == std::string::npos;
        // The sign is dropped when every digit is zero, so -0.04 at one decimal must read "0.0".
        const std::string text = (std::signbit(v) && !zero ? "-" : "") + away;
        ASSERT_EQ(formatFixed(v, decimals).toStdString(), text) << std::setprecision(17) << v << " at " << decimals;
        const double got = roundHalfEven(v, decimals);
        const double want = exactHalfEven(v, decimals);
        // The sign bits are compared as well, because == does not see the difference between 0.0
        // and -0.0.
        ASSERT_TRUE(got == want && std::signbit(got) == std::signbit(want))
            << std::setprecision(17) << v << " at " << decimals << ": " << got << " instead of " << want;
    }
}

TEST(Numbers, ScreenTextsUseTheSystemSeparatorFilesAFullStop)
{
    const LocaleGuard german(QLocale(QLocale::German, QLocale::Germany));
    // 2.25 is an exact tie, so both texts round up to 2.3 and differ only in the separator.
    EXPECT_EQ(screenF1(2.25), QStringLiteral("2,3"));
    EXPECT_EQ(screenF0(2.5), QStringLiteral("3"));
    EXPECT_EQ(f1(2.25), QStringLiteral("2.3"));
    EXPECT_EQ(formatFixed(-1.25, 1, QLatin1Char(',')), QStringLiteral("-1,3"));
}

TEST(Numbers, RoundHalfEvenOnTheExactValue)
{
    struct Case { double v; int decimals; double expected; };
    const Case cases[] = {
        {2.5, 0, 2}, {3.5, 0, 4}, {-2.5, 0, -2}, {-3.5, 0, -4}, {2.51, 0, 3},
        {0.125, 2, 0.12}, {0.375, 2, 0.38}, {0.0625, 3, 0.062}, {0.1875, 3, 0.188},
        {12.25, 1, 12.2}, {12.75, 1, 12.8}, {12.35, 1, 12.3},  // 12.3499999999999996...
        {static_cast<double>(12.35f), 1, 12.4},               // 12.3500003814...
        {static_cast<double>(170.1234f), 3, 170.123}, {-0.04, 1, 0}, {9.9996, 3, 10},
        {1e300, 3, 1e300},
    };
    for (const auto& c : cases)
        EXPECT_EQ(roundHalfEven(c.v, c.decimals), c.expected) << c.v << " to " << c.decimals;
    // The table's comparison accepts either zero, so the missing minus sign needs a check of its
    // own.
    EXPECT_FALSE(std::signbit(roundHalfEven(-0.04, 1)));
}

TEST(Numbers, PlotPositionsRoundHalvesToEvenWithin16Bits)
{
    struct Case { double v; std::int16_t expected; };
    // Results are held to the ends of the range, since converting an out-of-range double to an
    // integer is undefined in C++. 32767.5 would go to the even 32768, one too many, and stays at
    // 32767; NaN gives 0.
    const Case cases[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {2584.9999, 2585}, {1494.5, 1494}, {1495.5, 1496},
        {32767.4, 32767}, {32767.5, 32767}, {1e6, 32767}, {-32768.4, -32768}, {-1e6, -32768},
        {std::numeric_limits<double>::infinity(), 32767}, {std::nan(""), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nearestInt16(c.v), c.expected) << c.v;
}

TEST(Numbers, ShortestTextIsPlainDecimalThatReadsBack)
{
    struct Case { float v; const char* text; };
    const Case exact[] = {
        {170.5f, "170.5"}, {0.1f, "0.1"}, {95.6f, "95.6"}, {-12.3f, "-12.3"}, {0.0f, "0"}, {-0.0f, "0"},
        {51000.0f, "51000"}, {16777216.0f, "16777216"}, {1e10f, "10000000000"}, {1.0f / 3.0f, "0.33333334"},
    };
    for (const auto& c : exact)
        EXPECT_EQ(shortestText(c.v), QString::fromLatin1(c.text)) << c.v;

    const float edges[] = {1e30f, -1e30f, 1e-30f, std::numeric_limits<float>::max(),
                           std::numeric_limits<float>::lowest(), std::numeric_limits<float>::min(),
                           std::numeric_limits<float>::denorm_min(), 123456.789f, 0.000123f};
    for (const float v : edges) {
        const QString text = shortestText(v);
        EXPECT_FALSE(text.contains(QLatin1Char('e')) || text.contains(QLatin1Char('E'))) << text.toStdString();
        const std::optional<double> back = parseNumberField(text);
        ASSERT_TRUE(back.has_value()) << text.toStdString();
        // The comparison is made as singles: the text "0.1" reads as the double 0.1, which differs
        // from 0.1f until it is narrowed.
        EXPECT_EQ(static_cast<float>(*back), v) << text.toStdString();
    }
}

TEST(Numbers, ShortestTextOfEverySingleIsTheShortestThatReadsBack)
{
    // The general search: the shortest fixed-point text that reads back to the single.
    const auto general = [](float v) {
        // 64 characters are enough because the values tested stay below about 16.8 million, and
        // the tiniest singles need fewer than 50 decimals.
        std::array<char, 64> chars{};
        const auto end = std::to_chars(chars.data(), chars.data() + chars.size(), v, std::chars_format::fixed).ptr;
        const std::string text(chars.data(), end);
        return text == "-0" ? std::string("0") : text;
    };
    std::vector<float> values;
    for (int k = -20000; k <= 20000; ++k) {
        values.push_back(static_cast<float>(k) / 1000.0f); // thousandths, as the load file's positions
        // The product is rounded to a single and can land beside the one nearest to k/10, in which
        // case its shortest text needs more digits.
        values.push_back(static_cast<float>(k) * 0.1f);
        values.push_back(static_cast<float>(k) / 8.0f);
    }
    // The spacing of singles changes at each power of two, so the 40 neighbours on either side of
    // such edges are tried one by one.
    for (const float edge : {16384.0f, 8192.0f, 16777216.0f, 1e-3f, 5e-4f, 123.456f, 16383.999f, 8191.999f}) {
        float v = edge;
        for (int step = 0; step < 40; ++step, v = std::nextafter(v, 0.0f)) {
            values.push_back(v);
            values.push_back(-v);
        }
        v = edge;
        for (int step = 0; step < 40; ++step, v = std::nextafter(v, 1e30f))
            values.push_back(v);
    }
    std::uint32_t bits = 0x9E3779B9u;
    for (int i = 0; i < 100000; ++i) {
        bits ^= bits << 13;
        bits ^= bits >> 17;
        bits ^= bits << 5;
        float v = 0;
        std::memcpy(&v, &bits, sizeof v);
        // The remainder of an infinity is NaN, so such patterns are left out. For the rest it
        // keeps the sign and brings the size below 40000.
        if (std::isfinite(v))
            values.push_back(std::fmod(v, 40000.0f));
    }
    for (const float v : values)
        ASSERT_EQ(shortestText(v).toStdString(), general(v)) << std::setprecision(9) << v;
}

TEST(Numbers, PlainDecimalFieldsReadAsTheNearestDouble)
{
    struct Case { const char* text; std::optional<double> value; };
    // 1e22 is the largest power of ten that a double holds exactly, so the texts with 22 and 23
    // decimals stand on either side of the point where one exact division can still give the
    // nearest double.
    const Case cases[] = {
        {"007.50", 7.5},   {"-0.000", 0.0},   {"+.5", 0.5},   {"5.", 5},         {".", std::nullopt},
        {"-", std::nullopt}, {"1.2.3", std::nullopt}, {"--1", std::nullopt}, {"123456789012345", 123456789012345.0},
        {"1234567890123456", 1234567890123456.0}, {"0.0000000000000000000001", 1e-22},
        {"0.00000000000000000000001", 1e-23}, {"1e1", 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The same text goes in as UTF-16 and as Latin-1, and both must give the same answer.
        for (const std::optional<double> got :
             {parseNumberField(QString::fromLatin1(c.text)), parseNumberField(QLatin1String(c.text))}) {
            ASSERT_EQ(got.has_value(), c.value.has_value());
            if (c.value) {
                EXPECT_EQ(*got, *c.value);
                EXPECT_FALSE(std::signbit(*got) && *got == 0);
            }
        }
    }
    // Any sign, digits and point: the double nearest the decimal, as strtod reads it.
    XorShift next;
    for (int i = 0; i < 50000; ++i) {
        std::string text = next() % 3 == 0 ? "-" : "";
        const int whole = static_cast<int>(next() % 9);
        const int places = static_cast<int>(next() % 25);
        for (int k = 0; k < whole; ++k)
            text += static_cast<char>('0' + next() % 10);
        if (places > 0 || whole == 0)
            text += '.';
        // When there are neither whole digits nor places the text is a bare point, which is no
        // number; the second condition then adds one digit. Reading the last character is valid
        // because the text has a digit or a point by now.
        for (int k = 0; k < places || text.back() == '.'; ++k)
            text += static_cast<char>('0' + next() % 10);
        const double want = std::strtod(text.c_str(), nullptr);
        const QString shown = QString::fromStdString(text);
        const std::optional<double> got = parseNumberField(shown);
        ASSERT_TRUE(got.has_value()) << text;
        EXPECT_EQ(*got, want == 0 ? 0.0 : want) << text;
        EXPECT_EQ(parseNumberField(QLatin1String(text.c_str())), got) << text;
    }
}
