#pragma once

// Helpers for the 767, MD-90, DC-9 and DC-8 unit tests, on top of the shared type unit
// fixture: draw a type's whole plan as the jet window does, place the stations' plot
// points, and find recorded drawing calls.

#include "TypeUnitTestSupport.h"

#include <QPoint>
#include <QRectF>

#include <initializer_list>
#include <vector>

namespace deckplan {

using stavell::jets::testing::PlanTest;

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

// The plot point of station i in twips, halves to even.
inline QPoint plotPoint(const PlanLayout& layout, int i, double drawScale)
{
    using stavell::jets::testing::plotX;
    using stavell::jets::testing::plotY;
    const double oy = i >= layout.firstLowerStation ? layout.originY + layout.plotOffset : layout.originY;
    return {static_cast<int>(plotX(i, layout.originX, drawScale)), static_cast<int>(plotY(i, oy, drawScale))};
}

// A type's set-up run as the jet window runs it, on the jet window's plan picture.
template <const PlanLayout& Layout>
class PlanFixture : public PlanTest {
protected:
    void SetUp() override
    {
        PlanTest::SetUp();
        drawScale = stavell::jets::testing::runSetUp(Layout.setUp);
    }

    void drawWholePlan()
    {
        plan.cls();
        Layout.mainDeck(plan, Layout.originX, Layout.originY, drawScale);
        Layout.stations(plan, Layout.originX, Layout.originY, drawScale);
        Layout.lowerDeck(plan, Layout.originX, Layout.originY + Layout.lowerDeckOffset, drawScale);
    }

    // The fill from station i's plot point stays within the outline (twips).
    void expectFillWithin(int i, const QRectF& outline)
    {
        const QPoint p = plotPoint(Layout, i, drawScale);
        EXPECT_TRUE(fillStaysWithin(p.x(), p.y(), outline.left(), outline.top(), outline.right(), outline.bottom()))
            << stavell::state().stations.stationName[static_cast<std::size_t>(i)].toStdString();
    }

    // Each main-deck container's fill stays in its box, sized from the drawing-box rows.
    void expectContainerFillsWithin(int first, int last)
    {
        const auto& st = stavell::state().stations;
        const double s = drawScale;
        for (int i = first; i <= last; ++i) {
            const auto k = static_cast<std::size_t>(i);
            const double x = Layout.originX - st.stationArm[k];
            const double y = Layout.originY - st.stationLateral[k];
            const double l = st.stationRect[k][2] / 2.0;
            const double w = st.stationRect[k][3] / 2.0;
            expectFillWithin(i, QRectF(QPointF((x - l) * s, (y - w) * s), QPointF((x + l) * s, (y + w) * s)));
        }
    }

    std::int16_t drawScale = 0;
};

// Within the nearest single of a value given to six decimals, for arms up to about 100 ft.
inline constexpr double kSixDecimals = 1e-5;

struct StationCase {
    int index;
    const char* name;
    double arm;
    double lateral;
};

// Names exactly; arms and laterals as the nearest singles of values given to six decimals.
inline void expectStationsNear(std::initializer_list<StationCase> cases)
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
    bool bold = false;
};

// Each text was printed with its top-left corner at (x, y) twips, bold or not.
inline void expectPrintedAt(const forms::PictureBox& plan, std::initializer_list<PrintedAt> texts)
{
    for (const PrintedAt& t : texts) {
        SCOPED_TRACE(t.text);
        const forms::DrawOp* op = findPrint(plan, QString::fromLatin1(t.text));
        ASSERT_NE(op, nullptr);
        EXPECT_FLOAT_EQ(op->x1, static_cast<float>(t.x));
        EXPECT_FLOAT_EQ(op->y1, static_cast<float>(t.y));
        EXPECT_EQ(op->bold, t.bold);
    }
}

} // namespace deckplan
