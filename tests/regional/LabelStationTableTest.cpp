/*
 * Checks the fixed tables behind the three label windows: what Form_Load stores in the shared
 * state for a type's stations and limits, and where the constructor puts labels and markers. The
 * shared state carries over from one window to the next, so the tests also leave old values behind
 * and see which of them set-up clears and which it must not touch.
 */
#include "LabelTestFixture.h"

#include "regional/Beech.h"
#include "regional/DHC8.h"
#include "regional/Emb120.h"

#include "forms/Shape.h"

#include <QLabel>

namespace stavell::regional::test {
namespace {

using LabelStationTable = LabelFixture;

TEST_F(LabelStationTable, SetUpStoresLimitsCountsAndStations)
{
    struct Case {
        const LabelWindowType& type;
        int station;
        const char* name;
        float arm;
        float lateral;
    };
    // Station numbers follow from the rows. The DHC-8's row 1 has six seats, stations 2 to 7, and
    // later rows four: 10A is 8 + 8 * 4 = 40 and 12D is 8 + 10 * 4 + 3 = 51.
    const Case cases[] = {
        {emb120Type(), 16, "Passenger 6A", -6.5f, -1},
        {emb120Type(), 29, "Passenger 10B", -19, -1},
        {emb120Type(), 32, "Cargo", -22, 0},
        {beechType(), 0, "Avionics", 18, 0},
        {beechType(), 17, "Passenger 8A", -11, -2},
        {beechType(), 20, "Passenger 9B", -13, 0},
        {dhc8Type(), 3, "Passenger 1B", 20, 3.2f},
        {dhc8Type(), 7, "Passenger 1F", 17, 3.2f},
        {dhc8Type(), 8, "Passenger 2A", 15, -3.2f},
        {dhc8Type(), 40, "Passenger 10A", -9.5f, -3.2f},
        {dhc8Type(), 51, "Passenger 12D", -15.5f, 3.2f},
        {dhc8Type(), 52, "Cargo", -22, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetState();
        // Left-over values that set-up has to clear; they must be written after resetState() and
        // before open().
        state().status.paxWeight = 77;
        state().stations.stationVertical[static_cast<std::size_t>(c.station)] = 4;
        auto w = open(c.type);
        const auto i = static_cast<std::size_t>(c.station);
        EXPECT_EQ(state().stations.stationName[i], QLatin1String(c.name));
        EXPECT_EQ(state().stations.stationArm[i], c.arm);
        EXPECT_EQ(state().stations.stationLateral[i], c.lateral);
        EXPECT_EQ(state().stations.stationVertical[i], 0.0f);
        EXPECT_EQ(state().status.paxWeight, 0.0f);
        EXPECT_EQ(state().layout.stationCount, static_cast<float>(c.type.stations.size()));
        EXPECT_EQ(state().limits.basicOperatingWeight, c.type.limits.basicOperatingWeight);
    }
}

TEST_F(LabelStationTable, FewerStationsClearTheNextTypesPositionsUpTo52)
{
    // Marks past the DHC-8's last station, 52, show whether clearing stops there.
    for (int i = 53; i <= 60; ++i) {
        state().stations.stationArm[static_cast<std::size_t>(i)] = 7;
        state().stations.stationLateral[static_cast<std::size_t>(i)] = 1;
        state().stations.stationName[static_cast<std::size_t>(i)] = QStringLiteral("Container");
    }
    auto dhc8 = open(dhc8Type());
    ASSERT_EQ(state().stations.stationArm[40], -9.5f);

    auto beech = open(beechType());
    // The Beech fills stations 0 to 22, so 23 is the first one it has to clear.
    for (int i = 23; i <= 52; ++i) {
        const auto k = static_cast<std::size_t>(i);
        EXPECT_EQ(state().stations.stationArm[k], 0.0f) << i;
        EXPECT_EQ(state().stations.stationLateral[k], 0.0f) << i;
        EXPECT_EQ(state().stations.stationVertical[k], 0.0f) << i;
    }
    // Names are not touched, nor anything past 52.
    EXPECT_EQ(state().stations.stationName[40], QStringLiteral("Passenger 10A"));
    EXPECT_EQ(state().stations.stationArm[53], 7.0f);
    EXPECT_EQ(state().stations.stationLateral[60], 1.0f);

    // Fills the table up to 52 again, since the Beech has cleared it and the EMB-120 needs
    // something left to clear from 33 on.
    auto again = open(dhc8Type());
    auto emb = open(emb120Type());
    EXPECT_EQ(state().stations.stationArm[32], -22.0f);
    EXPECT_EQ(state().stations.stationArm[33], 0.0f);
    EXPECT_EQ(state().stations.stationLateral[52], 0.0f);
    EXPECT_EQ(state().stations.stationArm[53], 7.0f);
}

TEST_F(LabelStationTable, DhcSeatGroupsRunFromTheBottomUp)
{
    // No Form_Load here: the constructor alone places the labels and markers.
    LabelWindow w(dhc8Type());
    struct Case {
        int station;
        QRect label; // twips
        QRect marker;
    };
    const Case cases[] = {
        {2, {2640, 1080, 255, 255}, {2650, 1070, 135, 135}},
        {5, {2640, 0, 255, 315}, {2650, 120, 135, 135}},
        {6, {2160, 360, 345, 255}, {2280, 360, 135, 135}},
        {14, {3455, 360, 225, 255}, {3470, 370, 135, 135}},
        {49, {7170, 720, 255, 255}, {7180, 800, 135, 135}},
        {52, {7800, 0, 1035, 1275}, {7845, 105, 855, 1095}},
    };
    // A pixel is 15 twips at 96 dpi. Each value is rounded by itself, the width and not the right
    // edge: the marker of station 2 starts at 2650 / 15 = 176.67, so 177, and is 135 / 15 = 9
    // wide.
    auto px = [](const QRect& t) {
        return QRect(qRound(t.x() / 15.0), qRound(t.y() / 15.0), qRound(t.width() / 15.0), qRound(t.height() / 15.0));
    };
    for (const Case& c : cases) {
        const auto i = static_cast<std::size_t>(c.station);
        EXPECT_EQ(w.location[i]->geometry(), px(c.label)) << c.station;
        EXPECT_EQ(w.Shape1[i]->geometry(), px(c.marker)) << c.station;
    }
}

} // namespace
} // namespace stavell::regional::test
