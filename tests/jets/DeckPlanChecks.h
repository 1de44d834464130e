#pragma once

// Helpers for the type unit tests: draw a type's whole plan on a picture the size of
// the jet window's, place the stations' plot points as the window does, and flood a
// cargo station from its plot point to see where the fill goes.

#include "core/LoadState.h"
#include "forms/PictureBox.h"
#include "jets/types/StationTables.h"
#include "jets/types/TypeUnit.h"

#include <QImage>
#include <QRectF>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace deckplan {

struct PlanLayout {
    stavell::jets::SetUp setUp;
    stavell::jets::DeckDrawing mainDeck;
    stavell::jets::DeckDrawing stations;
    stavell::jets::DeckDrawing lowerDeck;
    double originX;
    double originY;
    double lowerDeckOffset; // the lower deck's origin below the main deck's, ft
    double plotOffset;      // where the lower-deck stations are plotted, ft
    int firstLowerStation;  // cargo stations from here on stand on the lower deck
};

inline std::unique_ptr<forms::PictureBox> makePlan()
{
    auto plan = std::make_unique<forms::PictureBox>();
    plan->setTwipsGeometry(120, 0, 9500, 2100);
    plan->cls();
    return plan;
}

// Runs the set-up and returns its plan scale.
inline std::int16_t setUp(const PlanLayout& layout)
{
    stavell::resetState();
    std::int16_t drawScale = 0;
    layout.setUp(drawScale);
    return drawScale;
}

inline void drawPlan(forms::PictureBox& plan, const PlanLayout& layout, double drawScale)
{
    plan.cls();
    layout.mainDeck(plan, layout.originX, layout.originY, drawScale);
    layout.stations(plan, layout.originX, layout.originY, drawScale);
    layout.lowerDeck(plan, layout.originX, layout.originY + layout.lowerDeckOffset, drawScale);
}

// A type's set-up run, with an empty plan picture of the jet window's size.
template <const PlanLayout& Layout>
class PlanFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        drawScale = deckplan::setUp(Layout);
        plan = makePlan();
    }
    void drawWholePlan() { drawPlan(*plan, Layout, drawScale); }

    std::int16_t drawScale = 0;
    std::unique_ptr<forms::PictureBox> plan;
};

// The plot point of station i in twips, halves to even.
inline QPoint plotPoint(const PlanLayout& layout, int i, double drawScale)
{
    const auto& st = stavell::state().stations;
    const double oy = i >= layout.firstLowerStation ? layout.originY + layout.plotOffset : layout.originY;
    return {static_cast<int>(std::nearbyint(drawScale * (layout.originX - st.stationArm[static_cast<std::size_t>(i)]))),
            static_cast<int>(std::nearbyint(drawScale * (oy - st.stationLateral[static_cast<std::size_t>(i)])))};
}

// Floods from a plot point as the window fills a loaded cargo station and returns
// the filled area in twips (empty when nothing was filled).
inline QRectF fillExtent(forms::PictureBox& plan, QPoint plot)
{
    const double ratio = plan.ScaleWidth() / [&] {
        plan.setScaleMode(forms::ScaleMode::Pixels);
        const double w = plan.ScaleWidth();
        plan.setScaleMode(forms::ScaleMode::Twips);
        return w;
    }();
    const QImage before = plan.image();
    plan.fillStyle = forms::FillSolid;
    plan.fillColor = forms::kRed;
    plan.floodFill(static_cast<int>(std::nearbyint(plot.x() / ratio)),
                   static_cast<int>(std::nearbyint(plot.y() / ratio)), plan.foreColor);
    plan.fillStyle = forms::FillTransparent;
    const QImage& after = plan.image();
    int minX = after.width(), minY = after.height(), maxX = -1, maxY = -1;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (after.pixel(x, y) != before.pixel(x, y)) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
    if (maxX < 0)
        return {};
    const double px = forms::kTwipsPerPixel;
    return QRectF(QPointF(minX * px, minY * px), QPointF((maxX + 1) * px, (maxY + 1) * px));
}

// The fill from a station's plot point covers its outline (given in twips) and no more.
inline void expectFillWithin(forms::PictureBox& plan, QPoint plot, const QRectF& outline, const char* what)
{
    SCOPED_TRACE(what);
    const QRectF fill = fillExtent(plan, plot);
    ASSERT_FALSE(fill.isEmpty()) << "nothing filled at " << plot.x() << ", " << plot.y();
    const double px = forms::kTwipsPerPixel;
    EXPECT_TRUE(outline.adjusted(-px, -px, px, px).contains(fill))
        << "fill " << fill.left() << ".." << fill.right() << " x " << fill.top() << ".." << fill.bottom()
        << " leaves outline " << outline.left() << ".." << outline.right() << " x " << outline.top() << ".."
        << outline.bottom();
    EXPECT_GT(fill.width(), 0.8 * outline.width());
    EXPECT_GT(fill.height(), 0.8 * outline.height());
}

// Runs a set-up and compares every limit, count and the plan scale it stores.
inline void expectLimits(stavell::jets::SetUp setUpFn, const stavell::jets::TypeLimits& want)
{
    stavell::resetState();
    std::int16_t drawScale = 0;
    setUpFn(drawScale);
    const auto& s = stavell::state();
    EXPECT_EQ(s.limits.maxTakeoffWeight, want.maxTakeoffWeight);
    EXPECT_EQ(s.limits.maxLandingWeight, want.maxLandingWeight);
    EXPECT_EQ(s.limits.basicOperatingWeight, want.basicOperatingWeight);
    EXPECT_EQ(s.limits.fuelCapacity, want.fuelCapacity);
    EXPECT_EQ(s.limits.maxZeroFuelWeight, want.maxZeroFuelWeight);
    EXPECT_EQ(s.layout.maxPassengers, want.maxPassengers);
    EXPECT_EQ(s.layout.stationCount, want.stationCount);
    EXPECT_EQ(s.layout.classSeats1, want.classSeats1);
    EXPECT_EQ(s.layout.classSeats2, want.classSeats2);
    EXPECT_EQ(s.layout.classSeats3, want.classSeats3);
    EXPECT_EQ(s.layout.personStationCount, want.personStationCount);
    EXPECT_EQ(s.layout.cargoStationCount, want.cargoStationCount);
    EXPECT_EQ(s.layout.holdCount, want.holdCount);
    EXPECT_EQ(s.layout.crewStationCount, want.crewStationCount);
    EXPECT_EQ(drawScale, want.drawScale);
}

struct StationCase {
    int index;
    const char* name;
    double arm;
    double lateral;
};

// The nearest single of a value given to six decimals, for arms up to about 100 ft.
inline constexpr double kSixDecimals = 1e-5;

// Names exactly; arms and laterals as the nearest singles of the given decimals.
inline void expectStations(std::initializer_list<StationCase> cases)
{
    const auto& st = stavell::state().stations;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        const auto i = static_cast<std::size_t>(c.index);
        EXPECT_EQ(st.stationName[i], QString::fromLatin1(c.name));
        EXPECT_NEAR(st.stationArm[i], c.arm, kSixDecimals);
        EXPECT_NEAR(st.stationLateral[i], c.lateral, kSixDecimals);
    }
}

// A set-up writes its own stations and nothing else: loads, plot points, person
// limits and everything above its last station stay as they were; its stations'
// verticals are zeroed; cargo warnings are cleared. Running it twice changes nothing.
inline void expectSetUpKeepsItsBounds(stavell::jets::SetUp setUpFn)
{
    stavell::resetState();
    auto& st = stavell::state().stations;
    for (std::size_t i = 0; i < stavell::kStationSlots; ++i) {
        st.stationWeight[i] = 7;
        st.stationArm[i] = 1234;
        st.stationLateral[i] = -4321;
        st.stationMaxWeight[i] = 99;
        st.stationName[i] = QStringLiteral("old");
        st.stationWarning[i] = QStringLiteral(" old warning");
    }
    for (auto& v : st.stationVertical)
        v = 3;
    for (std::size_t i = 0; i < stavell::kPlotSlots; ++i) {
        st.stationPlotX[i] = 11;
        st.stationPlotY[i] = 22;
    }
    stavell::state().status.paxWeight = 500;
    stavell::state().status.totalWeight = 42;

    std::int16_t drawScale = 0;
    setUpFn(drawScale);
    const auto& layout = stavell::state().layout;
    const int p = static_cast<int>(layout.personStationCount);
    const int end = layout.typeStationCount();

    EXPECT_EQ(stavell::state().status.paxWeight, 0);
    EXPECT_EQ(stavell::state().status.totalWeight, 42);
    for (int i = 0; i < stavell::kStationSlots; ++i) {
        SCOPED_TRACE(i);
        const auto k = static_cast<std::size_t>(i);
        EXPECT_EQ(st.stationWeight[k], 7);
        if (i < end) {
            EXPECT_NE(st.stationName[k], QStringLiteral("old"));
            EXPECT_NE(st.stationArm[k], 1234);
            EXPECT_EQ(st.stationVertical[k], 0);
        } else {
            EXPECT_EQ(st.stationName[k], QStringLiteral("old"));
            EXPECT_EQ(st.stationArm[k], 1234);
            EXPECT_EQ(st.stationLateral[k], -4321);
            EXPECT_EQ(st.stationVertical[k], 3);
        }
        if (i < p || i >= end) {
            EXPECT_EQ(st.stationMaxWeight[k], 99);
            EXPECT_EQ(st.stationWarning[k], QStringLiteral(" old warning"));
        } else {
            EXPECT_TRUE(st.stationWarning[k].isEmpty());
        }
        if (i < stavell::kPlotSlots) {
            EXPECT_EQ(st.stationPlotX[k], 11);
            EXPECT_EQ(st.stationPlotY[k], 22);
        }
    }

    const auto firstRun = stavell::state().stations;
    const auto firstLayout = stavell::state().layout;
    std::int16_t again = 0;
    setUpFn(again);
    EXPECT_EQ(again, drawScale);
    EXPECT_EQ(stavell::state().stations.stationName, firstRun.stationName);
    EXPECT_EQ(stavell::state().stations.stationArm, firstRun.stationArm);
    EXPECT_EQ(stavell::state().stations.stationLateral, firstRun.stationLateral);
    EXPECT_EQ(stavell::state().stations.stationMaxWeight, firstRun.stationMaxWeight);
    EXPECT_EQ(stavell::state().stations.stationRect, firstRun.stationRect);
    EXPECT_EQ(stavell::state().layout.stationCount, firstLayout.stationCount);
}

// Each main-deck container's fill stays in its box, sized from the drawing-box rows.
inline void expectContainerFillsWithin(forms::PictureBox& plan, const PlanLayout& layout, int first, int last,
                                       double drawScale)
{
    const auto& st = stavell::state().stations;
    for (int i = first; i <= last; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const double x = layout.originX - st.stationArm[k];
        const double y = layout.originY - st.stationLateral[k];
        const double l = st.stationRect[k][2] / 2.0;
        const double w = st.stationRect[k][3] / 2.0;
        expectFillWithin(plan, plotPoint(layout, i, drawScale),
                         QRectF(QPointF((x - l) * drawScale, (y - w) * drawScale),
                                QPointF((x + l) * drawScale, (y + w) * drawScale)),
                         qPrintable(st.stationName[k]));
    }
}

inline std::vector<forms::DrawOp> opsOfKind(const forms::PictureBox& plan, forms::DrawOp::Kind kind)
{
    std::vector<forms::DrawOp> out;
    for (const auto& op : plan.ops())
        if (op.kind == kind)
            out.push_back(op);
    return out;
}

// The first recorded op of a kind whose first point is (x1, y1), to a thousandth of a twip.
inline const forms::DrawOp* findOp(const forms::PictureBox& plan, forms::DrawOp::Kind kind, double x1, double y1)
{
    for (const auto& op : plan.ops())
        if (op.kind == kind && std::abs(op.x1 - x1) < 1e-3 && std::abs(op.y1 - y1) < 1e-3)
            return &op;
    return nullptr;
}

inline const forms::DrawOp* findPrint(const forms::PictureBox& plan, const QString& text)
{
    for (const auto& op : plan.ops())
        if (op.kind == forms::DrawOp::Print && op.text == text)
            return &op;
    return nullptr;
}

// A box op with top-left (x, y) and size w x h twips, to a thousandth of a twip.
inline void expectBox(const forms::DrawOp& box, double x, double y, double w, double h)
{
    EXPECT_EQ(box.kind, forms::DrawOp::Box);
    EXPECT_NEAR(box.x1, x, 1e-3);
    EXPECT_NEAR(box.y1, y, 1e-3);
    EXPECT_NEAR(box.x2 - box.x1, w, 1e-3);
    EXPECT_NEAR(box.y2 - box.y1, h, 1e-3);
}

// Box k belongs to station firstStation + k and is centred on its plot point, to the
// nearest twip.
inline void expectBoxesCentredOnPlotPoints(const std::vector<forms::DrawOp>& boxes, const PlanLayout& layout,
                                           int firstStation, double drawScale)
{
    for (std::size_t k = 0; k < boxes.size(); ++k) {
        const QPoint plot = plotPoint(layout, firstStation + static_cast<int>(k), drawScale);
        EXPECT_NEAR((boxes[k].x1 + boxes[k].x2) / 2, plot.x(), 0.5) << k;
        EXPECT_NEAR((boxes[k].y1 + boxes[k].y2) / 2, plot.y(), 0.5) << k;
    }
}

struct PrintedAt {
    const char* text;
    double x;
    double y;
};

// Each text was printed with its top-left corner at (x, y) twips.
inline void expectPrintedAt(const forms::PictureBox& plan, std::initializer_list<PrintedAt> texts)
{
    for (const PrintedAt& t : texts) {
        SCOPED_TRACE(t.text);
        const forms::DrawOp* op = findPrint(plan, QString::fromLatin1(t.text));
        ASSERT_NE(op, nullptr);
        EXPECT_FLOAT_EQ(op->x1, static_cast<float>(t.x));
        EXPECT_FLOAT_EQ(op->y1, static_cast<float>(t.y));
    }
}

} // namespace deckplan
