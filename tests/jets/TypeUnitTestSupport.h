#pragma once

// Shared fixture for the 737, 757 and 727 type unit tests.

#include "forms/PictureBox.h"
#include "jets/types/TypeUnit.h"
#include "model/Catalogue.h"
#include "model/LoadState.h"

#include "support/SharedState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <tuple>
#include <vector>

namespace stavell::jets::testing {

struct StationCase {
    int station;
    const char* name;
    double arm; // as the tables give it; compared as the nearest single
    double lateral;
};

// A set-up the way the jet window runs it: names and loads cleared first.
inline std::int16_t runSetUp(SetUp setUp)
{
    auto& t = state().stations;
    for (int i = 0; i < kStationSlots; ++i) {
        t.stationWeight[static_cast<std::size_t>(i)] = 0;
        t.stationName[static_cast<std::size_t>(i)].clear();
    }
    std::int16_t drawScale = -1;
    setUp(drawScale);
    return drawScale;
}

inline void expectStations(const std::vector<StationCase>& cases)
{
    const auto& t = state().stations;
    for (const StationCase& c : cases) {
        SCOPED_TRACE(c.station);
        const auto i = static_cast<std::size_t>(c.station);
        EXPECT_EQ(t.stationName[i].toStdString(), c.name);
        EXPECT_EQ(t.stationArm[i], static_cast<float>(c.arm));
        EXPECT_EQ(t.stationLateral[i], static_cast<float>(c.lateral));
    }
}

// The values a set-up stores besides its stations.
struct ExpectedSetUp {
    std::int16_t drawScale;
    float maxTakeoff, maxLanding, maxZeroFuel, basicOperating, fuel;
    float maxPassengers, stations, persons, cargo, holds, crew;
    float classes1, classes2, classes3;
};

// Runs a set-up over another type's leftovers and checks what it stored.
inline void expectSetUp(SetUp setUp, const ExpectedSetUp& want)
{
    resetState();
    auto& s = state();
    s.status.paxWeight = 250;
    s.layout.classSeats1 = 24;
    s.layout.classSeats2 = 1;
    s.layout.classSeats3 = 237;
    EXPECT_EQ(runSetUp(setUp), want.drawScale);
    EXPECT_EQ(s.limits.maxTakeoffWeight, want.maxTakeoff);
    EXPECT_EQ(s.limits.maxLandingWeight, want.maxLanding);
    EXPECT_EQ(s.limits.maxZeroFuelWeight, want.maxZeroFuel);
    EXPECT_EQ(s.limits.basicOperatingWeight, want.basicOperating);
    EXPECT_EQ(s.limits.fuelCapacity, want.fuel);
    EXPECT_EQ(s.layout.maxPassengers, want.maxPassengers);
    EXPECT_EQ(s.layout.stationCount, want.stations);
    EXPECT_EQ(s.layout.personStationCount, want.persons);
    EXPECT_EQ(s.layout.cargoStationCount, want.cargo);
    EXPECT_EQ(s.layout.holdCount, want.holds);
    EXPECT_EQ(s.layout.crewStationCount, want.crew);
    EXPECT_EQ(s.layout.classSeats1, want.classes1);
    EXPECT_EQ(s.layout.classSeats2, want.classes2);
    EXPECT_EQ(s.layout.classSeats3, want.classes3);
    EXPECT_EQ(s.status.paxWeight, 0.0f);
}

// What every set-up promises besides its own values: loads, person limits, plot
// points and everything above the type's last station untouched, verticals of its
// stations zeroed, cargo warnings cleared, and the same state when run again.
inline void expectSetUpContract(SetUp setUp, int lastStation, int firstCargo)
{
    resetState();
    auto& s = state();
    auto& t = s.stations;
    for (int i = 0; i < kStationSlots; ++i) {
        const auto k = static_cast<std::size_t>(i);
        t.stationArm[k] = 1000.5f;
        t.stationLateral[k] = -7.25f;
        t.stationMaxWeight[k] = 12345;
        t.stationWarning[k] = QStringLiteral(" Zone Overload");
    }
    for (auto& v : t.stationVertical)
        v = 3.5f;
    for (std::size_t k = 0; k < t.stationPlotX.size(); ++k) {
        t.stationPlotX[k] = 77;
        t.stationPlotY[k] = 88;
    }
    s.status.paxWeight = 999;
    s.status.allowableFuel = 4321;
    s.status.totalWeight = 5555;

    runSetUp(setUp);
    for (int i = 0; i < kStationSlots; ++i)
        t.stationWeight[static_cast<std::size_t>(i)] = 5; // a set-up must not touch loads
    std::int16_t drawScale = 0;
    setUp(drawScale);

    EXPECT_EQ(s.status.paxWeight, 0.0f);
    EXPECT_EQ(s.status.allowableFuel, 4321.0f);
    EXPECT_EQ(s.status.totalWeight, 5555.0f);
    for (int i = 0; i < kStationSlots; ++i) {
        SCOPED_TRACE(i);
        const auto k = static_cast<std::size_t>(i);
        EXPECT_EQ(t.stationWeight[k], 5.0f);
        if (i <= lastStation) {
            EXPECT_FALSE(t.stationName[k].isEmpty());
            EXPECT_NE(t.stationArm[k], 1000.5f);
            EXPECT_EQ(t.stationVertical[k], 0.0f);
        } else {
            EXPECT_TRUE(t.stationName[k].isEmpty());
            EXPECT_EQ(t.stationArm[k], 1000.5f);
            EXPECT_EQ(t.stationLateral[k], -7.25f);
            EXPECT_EQ(t.stationVertical[k], 3.5f);
        }
        if (i >= firstCargo && i <= lastStation) {
            EXPECT_TRUE(t.stationWarning[k].isEmpty());
            EXPECT_NE(t.stationMaxWeight[k], 12345.0f);
        } else {
            EXPECT_EQ(t.stationWarning[k], QStringLiteral(" Zone Overload"));
            EXPECT_EQ(t.stationMaxWeight[k], 12345.0f);
        }
        if (k < t.stationPlotX.size()) {
            EXPECT_EQ(t.stationPlotX[k], 77);
            EXPECT_EQ(t.stationPlotY[k], 88);
        }
    }
    EXPECT_EQ(t.stationVertical[600], 3.5f);
    EXPECT_EQ(static_cast<int>(s.layout.personStationCount + s.layout.cargoStationCount) - 1, lastStation);
    EXPECT_EQ(static_cast<int>(s.layout.personStationCount), firstCargo);
}

// The jet window's plan picture, with the type selected.
class PlanTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        plan.setTwipsGeometry(120, 0, 9500, 2100);
        plan.cls();
    }

    void selectType(const char* key)
    {
        const QString k = QString::fromLatin1(key);
        setTypeKeySource([k] { return k; });
    }

    std::vector<forms::DrawOp> opsOf(forms::DrawOp::Kind kind) const
    {
        std::vector<forms::DrawOp> out;
        for (const auto& op : plan.ops())
            if (op.kind == kind)
                out.push_back(op);
        return out;
    }

    // Draws one procedure on a cleared picture and returns what it drew.
    std::vector<forms::DrawOp> drawOnly(DeckDrawing draw, double ox, double oy, double s)
    {
        plan.cls();
        draw(plan, ox, oy, s);
        return {plan.ops().begin() + 1, plan.ops().end()};
    }

    struct MarkCase {
        float persons;
        std::size_t large, small, circles;
    };
    // Draws the stations for each person count and counts the boxes of the given side,
    // the smaller boxes, the circles and the lines (which do not follow the count).
    void expectMarks(DeckDrawing stations, double ox, double oy, double s, float largeSide, std::size_t lines,
                     std::initializer_list<MarkCase> cases)
    {
        for (const MarkCase& c : cases) {
            SCOPED_TRACE(c.persons);
            state().layout.personStationCount = c.persons;
            drawOnly(stations, ox, oy, s);
            std::size_t large = 0, small = 0;
            for (const auto& op : opsOf(forms::DrawOp::Box))
                (op.x2 - op.x1 == largeSide ? large : small)++;
            EXPECT_EQ(large, c.large);
            EXPECT_EQ(small, c.small);
            EXPECT_EQ(opsOf(forms::DrawOp::Circle).size(), c.circles);
            EXPECT_EQ(opsOf(forms::DrawOp::Line).size(), lines);
        }
    }

    // Flood-fills from a plot point as the jet window does and returns whether every
    // filled pixel lies within the given twips box (one pixel of slack for the outline).
    bool fillStaysWithin(double plotX, double plotY, double left, double top, double right, double bottom)
    {
        const double ratio = plan.ScaleWidth() / [this] {
            plan.setScaleMode(forms::ScaleMode::Pixels);
            const double w = plan.ScaleWidth();
            plan.setScaleMode(forms::ScaleMode::Twips);
            return w;
        }();
        const QImage before = plan.image();
        plan.fillStyle = forms::FillSolid;
        plan.fillColor = forms::kGreen;
        const int filled = plan.floodFill(static_cast<int>(std::nearbyint(plotX / ratio)),
                                          static_cast<int>(std::nearbyint(plotY / ratio)), plan.foreColor);
        plan.fillStyle = forms::FillTransparent;
        const QImage& after = plan.image();
        int changed = 0;
        bool inside = filled > 0;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                if (after.pixel(x, y) != before.pixel(x, y)) {
                    ++changed;
                    if (x < left / 15 - 1 || x > right / 15 + 1 || y < top / 15 - 1 || y > bottom / 15 + 1)
                        inside = false;
                }
        return inside && changed == filled;
    }

    const testsupport::SharedState shared;
    forms::PictureBox plan;
};

// The plot point of a station as the jet window computes it.
inline double plotX(int i, double ox, double s)
{
    return std::nearbyint(s * (ox - state().stations.stationArm[static_cast<std::size_t>(i)]));
}
inline double plotY(int i, double oy, double s)
{
    return std::nearbyint(s * (oy - state().stations.stationLateral[static_cast<std::size_t>(i)]));
}

// The bounding box of lines[first .. first + count - 1].
struct Extent {
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
};

inline Extent extentOf(const std::vector<forms::DrawOp>& lines, std::size_t first, std::size_t count)
{
    Extent e;
    for (std::size_t k = first; k < first + count; ++k) {
        const forms::DrawOp& l = lines[k];
        e.left = std::min({e.left, l.x1, l.x2});
        e.right = std::max({e.right, l.x1, l.x2});
        e.top = std::min({e.top, l.y1, l.y2});
        e.bottom = std::max({e.bottom, l.y1, l.y2});
    }
    return e;
}

// A polyline of `segments` segments from ops[first] ends where it began.
inline void expectClosed(const std::vector<forms::DrawOp>& ops, std::size_t first, std::size_t segments)
{
    EXPECT_EQ(ops[first].x1, ops[first + segments - 1].x2) << first;
    EXPECT_EQ(ops[first].y1, ops[first + segments - 1].y2) << first;
}

// Where a lower deck puts its title, its two hold labels and its two holds: a forward
// hold of six segments, then an aft hold of four, all closed and black.
struct LowerDeckLayout {
    float titleX, titleY;
    float forwardLabelX, aftLabelX;
    float centreY; // the labels' middle
    Extent forward, aft;
};

inline void expectLowerDeck(const std::vector<forms::DrawOp>& ops, const forms::PictureBox& plan,
                            const LowerDeckLayout& want)
{
    ASSERT_EQ(ops.size(), 3u + 6 + 4);
    EXPECT_EQ(ops[0].text, QStringLiteral("Lower Deck"));
    EXPECT_TRUE(ops[0].bold);
    EXPECT_FLOAT_EQ(ops[0].x1, want.titleX);
    EXPECT_FLOAT_EQ(ops[0].y1, want.titleY);
    const auto labelY = static_cast<float>(want.centreY - plan.TextHeight(QStringLiteral("T")) / 2);
    EXPECT_EQ(ops[1].text, QStringLiteral("Forward"));
    EXPECT_FALSE(ops[1].bold);
    EXPECT_FLOAT_EQ(ops[1].x1, want.forwardLabelX);
    EXPECT_FLOAT_EQ(ops[1].y1, labelY);
    EXPECT_EQ(ops[2].text, QStringLiteral("Aft"));
    EXPECT_FALSE(ops[2].bold);
    EXPECT_FLOAT_EQ(ops[2].x1, want.aftLabelX);
    EXPECT_FLOAT_EQ(ops[2].y1, labelY);

    const std::vector<forms::DrawOp> lines(ops.begin() + 3, ops.end());
    for (const auto& [first, count, box] : {std::tuple{0u, 6u, want.forward}, std::tuple{6u, 4u, want.aft}}) {
        SCOPED_TRACE(first);
        const Extent e = extentOf(lines, first, count);
        EXPECT_FLOAT_EQ(e.left, box.left);
        EXPECT_FLOAT_EQ(e.top, box.top);
        EXPECT_FLOAT_EQ(e.right, box.right);
        EXPECT_FLOAT_EQ(e.bottom, box.bottom);
        expectClosed(lines, first, count);
    }
    for (const auto& l : lines)
        EXPECT_EQ(l.color, forms::kBlack);
}

} // namespace stavell::jets::testing
