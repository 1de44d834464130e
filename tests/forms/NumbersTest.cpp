#include "forms/Numbers.h"
#include "forms/Random.h"

#include <gtest/gtest.h>

using namespace forms;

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

TEST(Numbers, GeneratorStartsFromTheBasicRuntimeState)
{
    resetRnd();
    EXPECT_FLOAT_EQ(rnd(0), 327680.0f / 16777216.0f);
    const float first = rnd(1);
    EXPECT_NEAR(first, 0.7055475, 1e-6);
    EXPECT_EQ(rnd(0), first);
}
