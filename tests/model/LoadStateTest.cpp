/*
 * Resets the shared load state and samples its last station weight, first name and station count
 * for zero or empty.
 */
#include "model/LoadState.h"

#include <gtest/gtest.h>

using namespace stavell;

TEST(LoadState, StartsZeroFilled)
{
    resetState();
    EXPECT_EQ(state().stations.stationWeight[500], 0.0f);
    EXPECT_TRUE(state().stations.stationName[0].isEmpty());
    EXPECT_EQ(state().layout.stationCount, 0.0f);
}
