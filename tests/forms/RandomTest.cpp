/*
 * Checks the random numbers, the seconds and the date text, first from their built-in sources and
 * then from scripted ones. Each test begins by creating the shared-state object, because the
 * generator and the sources are global to the process and the expected numbers count from the
 * start of the sequence.
 */
#include "forms/Random.h"

#include "support/SharedState.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

using namespace forms;

using RandomReset = testsupport::SharedState;

TEST(Random, EachDrawIsTheNext24BitStateOverTwoToThe24)
{
    const RandomReset reset;
    // States after each draw; every value is its state / 2^24.
    const std::uint32_t states[] = {11837123, 8949370, 9722709, 4858052, 5065847,
                                    12997982, 235177,  12762824, 13664875, 11895682};
    // A 24-bit state fits a single exactly and dividing by 2^24 only changes the exponent, so
    // exact equality is the right test.
    for (const std::uint32_t s : states)
        EXPECT_EQ(rnd(1), static_cast<float>(s) / 16777216.0f);
}

TEST(Random, OnlyWhetherTheArgumentIsZeroMatters)
{
    const RandomReset reset;
    EXPECT_EQ(rnd(0), 327680.0f / 16777216.0f); // before any draw
    const float a = rnd(37);
    EXPECT_EQ(rnd(0), a);
    EXPECT_EQ(rnd(0), a);
    const float b = rnd(-2);
    const float c = rnd(0.001f);
    // Back at the start, other nonzero arguments must give the same three values: 37, -2 and 0.001
    // before, 1, 59 and 1 now.
    resetRnd();
    EXPECT_EQ(rnd(1), a);
    EXPECT_EQ(rnd(59), b);
    EXPECT_EQ(rnd(1), c);
}

TEST(Random, FullPeriodStaysBelowOne)
{
    const RandomReset reset;
    const float first = rnd(1);
    float low = 1, high = 0;
    // With the draw above, the loop makes 2^24 draws, one for each possible state, so the next
    // draw must be the first again.
    for (std::uint32_t i = 1; i < (1u << 24); ++i) {
        const float v = rnd(1);
        low = std::min(low, v);
        high = std::max(high, v);
    }
    EXPECT_EQ(low, 0.0f);
    EXPECT_EQ(high, 16777215.0f / 16777216.0f);
    EXPECT_EQ(rnd(1), first); // the period is exactly 2^24
}

TEST(Random, TestsCanScriptTheNumbers)
{
    const RandomReset reset;
    std::vector<float> script = {0.25f, 0.5f, 0.75f};
    std::size_t next = 0;
    // The lambda counts its calls through a reference, which shows that rnd(0) repeats the last
    // number without asking the source: four calls to rnd, three numbers taken.
    setRndSource([&] { return script[next++ % script.size()]; });
    EXPECT_EQ(rnd(1), 0.25f);
    EXPECT_EQ(rnd(0), 0.25f);
    EXPECT_EQ(rnd(5), 0.5f);
    EXPECT_EQ(rnd(5), 0.75f);
    EXPECT_EQ(next, 3u);
    setRndSource({});
    EXPECT_EQ(rnd(1), 11837123.0f / 16777216.0f); // back to the start of the sequence
}

TEST(Random, SecondsAreReadAnewEachTime)
{
    const RandomReset reset;
    // The real clock can be checked only for its range; the scripted source below shows that each
    // call asks again.
    for (int i = 0; i < 5; ++i) {
        const int s = sec();
        EXPECT_GE(s, 0);
        EXPECT_LE(s, 59);
    }
    int calls = 0;
    setSecondsSource([&] { return 40 + calls++; });
    EXPECT_EQ(sec(), 40);
    EXPECT_EQ(sec(), 41);
}

TEST(Random, DateTextInEnglishWhateverTheLocale)
{
    const RandomReset reset;
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    struct Case { int y, m, d; const char* text; };
    const Case cases[] = {
        {2026, 3, 5, "5 Mar 2026"}, {1999, 12, 31, "31 Dec 1999"}, {2000, 1, 1, "1 Jan 2000"},
        {2024, 5, 17, "17 May 2024"}, {2023, 9, 9, "9 Sep 2023"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dateText(QDate(c.y, c.m, c.d)), QString::fromLatin1(c.text));
    QLocale::setDefault(saved);
    // An invalid date gives an empty text.
    EXPECT_EQ(dateText(QDate()), QString());

    setTodaySource([] { return QDate(2026, 2, 28); });
    EXPECT_EQ(dateText(today()), QStringLiteral("28 Feb 2026"));
}
