/*
 * Checks the CRJ-200ER load window through three things it leaves behind: the shared load state,
 * the prompts it raised and the drawing operations recorded by its plan picture. Tests call the
 * mouse and menu handlers directly with plan coordinates in twips, then compare station weights,
 * the total and the recorded dots, boxes and prints. One test renders the real window and samples
 * its pixels, and the last two edit the load file on disk and read it in again. Weights set
 * through weight() bypass the handlers, so tests that depend on the total set paxWeight
 * themselves.
 */
#include "Crj200Test.h"

#include "core/PlanDrawing.h"
#include "core/StatusDisplay.h"

#include "forms/Controls.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLocale>

#include <map>

using namespace crjtest;
using stavell::state;

namespace {

// Returns the first operation of the kind in drawing order, or null when there is none. The
// pointer goes into the picture's own list, so use it before the next call that draws or clears.
const forms::DrawOp* findOp(const forms::PictureBox& p, forms::DrawOp::Kind kind)
{
    for (const auto& op : p.ops())
        if (op.kind == kind)
            return &op;
    return nullptr;
}

} // namespace

TEST_F(Crj200Test, FormLoadStoresTheTypesLimitsAndCounts)
{
    // The first crj() builds the window and runs Form_Load; later calls in the same test return
    // that window without loading again.
    crj();
    const auto& st = state();
    EXPECT_EQ(st.limits.maxTakeoffWeight, 51000);
    EXPECT_EQ(st.limits.maxLandingWeight, 47000);
    EXPECT_EQ(st.limits.basicOperatingWeight, 35000);
    EXPECT_EQ(st.limits.fuelCapacity, 14305);
    EXPECT_EQ(st.limits.maxZeroFuelWeight, 44000);
    EXPECT_EQ(st.layout.maxPassengers, 50);
    EXPECT_EQ(st.layout.classSeats1, 0);
    EXPECT_EQ(st.layout.classSeats2, 50);
    EXPECT_EQ(st.layout.classSeats3, 0);
    // Two crew stations and 50 seats, numbered 0 to 51. The hold follows as station 52, which
    // makes 53 stations in all.
    EXPECT_EQ(st.layout.personStationCount, 52);
    EXPECT_EQ(st.layout.cargoStationCount, 1);
    EXPECT_EQ(st.layout.holdCount, 0);
    EXPECT_EQ(st.layout.crewStationCount, 2);
    EXPECT_EQ(st.layout.stationCount, 53);
    // With nothing loaded, the total is just the basic operating weight.
    EXPECT_EQ(st.status.totalWeight, 35000);
    EXPECT_EQ(crj().windowTitle(), QStringLiteral("Stavell - Bombardier CRJ-200ER"));
}

TEST_F(Crj200Test, StationTableRunsCrewRowsThenTheHold)
{
    // Another type's verticals must not survive the set-up.
    state().stations.stationVertical[30] = 4.5f;
    crj();
    const auto& s = state().stations;
    struct Row {
        int index;
        const char* name;
        float arm, lateral;
    };
    // The samples sit where the numbering could slip: a seat's index is 2 + 4 * (row - 1) +
    // letter, with A as 0. Passenger 9D is 2 + 32 + 3 = 37, so 10A is 38. Row 13 has only A and B,
    // at 50 and 51, which puts the hold at 52.
    const Row rows[] = {
        {0, "Pilot", 28, -1.55f},         {1, "Co-pilot", 28, 1.65f},
        {2, "Passenger 1A", 16, -3.2f},   {5, "Passenger 1D", 16, 3.2f},
        {37, "Passenger 9D", -5.3f, 3.2f}, {38, "Passenger 10A", -8, -3.2f},
        {49, "Passenger 12D", -13.3f, 3.2f}, {50, "Passenger 13A", -16, -3.2f},
        {51, "Passenger 13B", -16, -1.6f}, {52, "Cargo", -20, 0},
    };
    for (const Row& r : rows) {
        const auto i = static_cast<std::size_t>(r.index);
        EXPECT_EQ(s.stationName[i], QLatin1String(r.name)) << r.index;
        EXPECT_EQ(s.stationArm[i], r.arm) << r.index;
        EXPECT_EQ(s.stationLateral[i], r.lateral) << r.index;
    }
    for (int i = 0; i <= 52; ++i)
        EXPECT_EQ(s.stationVertical[static_cast<std::size_t>(i)], 0) << i;
}

TEST_F(Crj200Test, PlotPointsFallOnTheRowsAndSeatLetters)
{
    crj();
    const auto& s = state().stations;
    const int rowX[] = {2705, 3062, 3405, 3762, 4119, 4463, 4820, 5177, 5521, 5878, 6235, 6578, 6935};
    // In the order A, B, C, D, so y falls as the letter rises.
    const int seatY[] = {865, 685, 325, 145};
    for (int row = 0; row < 13; ++row) {
        // Twelve rows of four and a last row of two make the 50 seats.
        for (int k = 0; k < (row == 12 ? 2 : 4); ++k) {
            const auto i = static_cast<std::size_t>(2 + 4 * row + k);
            EXPECT_EQ(s.stationPlotX[i], rowX[row]) << s.stationName[i].toStdString();
            EXPECT_EQ(s.stationPlotY[i], seatY[k]) << s.stationName[i].toStdString();
        }
    }
    EXPECT_EQ(s.stationPlotX[5], 2705); // Passenger 1D
    EXPECT_EQ(s.stationPlotY[5], 145);
    EXPECT_EQ(s.stationPlotX[0], 1118); // Pilot
    EXPECT_EQ(s.stationPlotY[0], 679);
    EXPECT_EQ(s.stationPlotX[1], 1118); // Co-pilot
    EXPECT_EQ(s.stationPlotY[1], 320);
    EXPECT_EQ(s.stationPlotX[kHold], 7464);
    EXPECT_EQ(s.stationPlotY[kHold], 505);
}

TEST_F(Crj200Test, LeftClicksOnEmptyStationsPromptForWhatTheyHit)
{
    struct Case {
        float x, y;
        std::vector<QString> prompts; // in order
        QString title, defaultAnswer;
    };
    // A seat is hit at less than 100 twips from its plot point along x: 2804 is 99 away and asks,
    // 2805 is 100 away and does not. 1C and 1D lie 180 apart, so y = 235 is 90 from both and asks
    // twice. The hold reaches further, to just under 200 across and 325 down: (7663, 829) hits,
    // 7664 misses.
    const Case cases[] = {
        {2705, 325, {QStringLiteral("Passenger 1C weight in lbs")}, QStringLiteral("Pax Details"), QStringLiteral("170")},
        {2705, 235,
         {QStringLiteral("Passenger 1C weight in lbs"), QStringLiteral("Passenger 1D weight in lbs")},
         QStringLiteral("Pax Details"),
         QStringLiteral("170")},
        {2805, 325, {}, {}, {}},
        {2804, 325, {QStringLiteral("Passenger 1C weight in lbs")}, QStringLiteral("Pax Details"), QStringLiteral("170")},
        {1118, 679, {QStringLiteral("Pilot weight in lbs")}, QStringLiteral("Pax Details"), QStringLiteral("170")},
        {7464, 505, {QStringLiteral("Cargo weight in lbs")}, QStringLiteral("Cargo details"), QStringLiteral("1000")},
        {7663, 829, {QStringLiteral("Cargo weight in lbs")}, QStringLiteral("Cargo details"), QStringLiteral("1000")},
        {7664, 505, {}, {}, {}},
    };
    crj();
    for (const Case& c : cases) {
        prompts.clear();
        leftClick(c.x, c.y); // cancelled: nothing loads
        // An ASSERT, because the loop below runs to prompts.size() and would index past the end of
        // c.prompts if there were more prompts than expected.
        ASSERT_EQ(prompts.size(), c.prompts.size()) << c.x << ", " << c.y;
        for (std::size_t k = 0; k < prompts.size(); ++k) {
            EXPECT_EQ(prompts[k].prompt, c.prompts[k]);
            EXPECT_EQ(prompts[k].title, c.title);
            EXPECT_EQ(prompts[k].defaultAnswer, c.defaultAnswer);
        }
        EXPECT_EQ(paxWeight(), 0);
    }
}

TEST_F(Crj200Test, AnsweredSeatGetsADotAndAClickEmptiesItAgain)
{
    crj();
    answers = {QStringLiteral("170")};
    leftClick(2705, 325);
    EXPECT_EQ(weight(4), 170);
    EXPECT_EQ(paxWeight(), 170);
    const forms::DrawOp* dot = findOp(*crj().Picture2, forms::DrawOp::Circle);
    ASSERT_NE(dot, nullptr);
    EXPECT_FLOAT_EQ(dot->x1, 2705);
    EXPECT_FLOAT_EQ(dot->y1, 325);
    EXPECT_FLOAT_EQ(dot->radius, 50);
    EXPECT_EQ(dot->fillColor, forms::kGreen);
    EXPECT_EQ(dot->color, forms::kBlack);
    EXPECT_EQ(state().status.passengerCount, 1);

    prompts.clear();
    // The same click on a loaded seat empties it without asking.
    leftClick(2705, 325);
    EXPECT_TRUE(prompts.empty());
    EXPECT_EQ(weight(4), 0);
    EXPECT_EQ(paxWeight(), 0);
    const forms::DrawOp& disc = crj().Picture2->ops().back();
    EXPECT_EQ(disc.kind, forms::DrawOp::Circle);
    // One twip more than the dot's radius of 50, so the white disc covers the dot together with
    // its black outline.
    EXPECT_FLOAT_EQ(disc.radius, 51);
    EXPECT_EQ(disc.fillColor, forms::kWhite);
    EXPECT_EQ(disc.color, forms::kWhite);
    EXPECT_EQ(crj().Picture2->fillStyle, forms::FillSolid);
    EXPECT_EQ(state().status.passengerCount, 0);
}

TEST_F(Crj200Test, AClickInTheOverlapHandlesBothSeatsLowerIndexFirst)
{
    crj();
    weight(5) = 80; // 1D loaded, 1C empty
    // Set by hand to agree with the 80 written directly to the station. The click then adds 90 for
    // 1C and takes off 80 for 1D, which leaves 90.
    state().status.paxWeight = 80;
    answers = {QStringLiteral("90")};
    leftClick(2705, 235);
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0].prompt, QStringLiteral("Passenger 1C weight in lbs"));
    EXPECT_EQ(weight(4), 90);
    EXPECT_EQ(weight(5), 0);
    EXPECT_EQ(paxWeight(), 90);
}

TEST_F(Crj200Test, AnswersThatAreNoWeightLeaveSeatAndHoldEmpty)
{
    // The hold used to take any number, negative ones included, and hand it to the
    // simulator as a lower total weight.
    crj();
    // The null string stands for a cancelled prompt. 1e39 parses as a number but is beyond the
    // largest float, about 3.4e38.
    const QString bad[] = {QString(), QStringLiteral("abc"), QStringLiteral("0"), QStringLiteral("-500"),
                           QStringLiteral("1e39"), QStringLiteral("inf"), QStringLiteral("nan")};
    for (const QString& a : bad) {
        for (const auto& [x, y, station] : {std::tuple{2705.0f, 145.0f, 5}, std::tuple{7464.0f, 505.0f, kHold}}) {
            // Starts the list of operations afresh, so the counts below belong to this answer
            // alone.
            crj().Picture2->cls();
            answers = {a};
            leftClick(x, y);
            EXPECT_EQ(weight(station), 0) << a.toStdString() << " at " << station;
            EXPECT_EQ(paxWeight(), 0) << a.toStdString();
            EXPECT_EQ(count(*crj().Picture2, forms::DrawOp::Box), 0) << a.toStdString();
            EXPECT_EQ(count(*crj().Picture2, forms::DrawOp::Circle), 0) << a.toStdString();
        }
    }
    // The leading number counts and the text after it is ignored.
    answers = {QStringLiteral("250.5 lb")};
    leftClick(7464, 505);
    EXPECT_EQ(weight(kHold), 250.5f);
    EXPECT_EQ(paxWeight(), 250.5f);
}

TEST_F(Crj200Test, LoadedHoldIsAHatchedBoxAroundItsPlotPoint)
{
    crj();
    answers = {QStringLiteral("1000")};
    leftClick(7464, 505);
    EXPECT_EQ(weight(kHold), 1000);
    EXPECT_EQ(paxWeight(), 1000);
    const forms::DrawOp* box = findOp(*crj().Picture2, forms::DrawOp::Box);
    ASSERT_NE(box, nullptr);
    // The box spans 200 either side of x = 7464 and 325 either side of y = 505, the same area that
    // answers clicks.
    EXPECT_FLOAT_EQ(box->x1, 7264);
    EXPECT_FLOAT_EQ(box->y1, 180);
    EXPECT_FLOAT_EQ(box->x2, 7664);
    EXPECT_FLOAT_EQ(box->y2, 830);
    EXPECT_EQ(box->fillStyle, forms::FillDiagonalCross);
    EXPECT_EQ(box->fillColor, forms::kGreen);
    EXPECT_EQ(box->color, crj().Picture2->foreColor);
    // The hatch must not stay set on the picture, or dots drawn later would be hatched too.
    EXPECT_EQ(crj().Picture2->fillStyle, forms::FillSolid);
}

TEST_F(Crj200Test, AnyButtonEmptiesALoadedHoldAndRepaints)
{
    crj();
    weight(kHold) = 900;
    weight(3) = 100;
    state().status.paxWeight = 1000;
    // The right button empties the hold as the left one does, whereas on a seat it only prints the
    // weight.
    rightClick(7464, 505);
    EXPECT_TRUE(prompts.empty());
    EXPECT_EQ(weight(kHold), 0);
    EXPECT_EQ(paxWeight(), 100);
    const auto& ops = crj().Picture2->ops();
    ASSERT_FALSE(ops.empty());
    // A leading Clear shows that the plan was painted anew, not that something was drawn over the
    // old box.
    EXPECT_EQ(ops.front().kind, forms::DrawOp::Clear);
    EXPECT_EQ(count(*crj().Picture2, forms::DrawOp::Circle), 1); // 1B still loaded
    EXPECT_EQ(count(*crj().Picture2, forms::DrawOp::Box), 0);
}

TEST_F(Crj200Test, EmptyingThatWouldCarryAFigurePastASingleChangesNothing)
{
    struct Case { const char* what; int station; float x, y; };
    for (const Case& c : {Case{"seat 1C", 4, 2705, 325}, Case{"hold", kHold, 7464, 505}}) {
        SCOPED_TRACE(c.what);
        crj();
        // An edited load file: 3e38 on the station, -3e38 on another, a zero-fuel weight
        // of 1e38. Emptying the station would leave a zero-fuel budget of 4e38.
        state().limits.maxZeroFuelWeight = 1e38f;
        weight(c.station) = 3e38f;
        weight(3) = -3e38f;
        // The true sum of the two weights, 3e38 - 3e38. With the station emptied it would be
        // -3e38, and 1e38 less that is the 4e38 that no float can hold.
        state().status.paxWeight = 0;
        crj().Picture2->cls();
        const std::size_t drawn = crj().Picture2->ops().size();
        leftClick(c.x, c.y);
        EXPECT_TRUE(prompts.empty());
        EXPECT_EQ(weight(c.station), 3e38f);
        EXPECT_EQ(paxWeight(), 0.0f);
        // Neither the white disc of an emptied seat nor the repaint of an emptied hold.
        EXPECT_EQ(crj().Picture2->ops().size(), drawn);
        // The window is kept for the second case and crj() does not load it again, so the weights
        // of this case have to be taken off here.
        weight(c.station) = 0;
        weight(3) = 0;
    }
}

TEST_F(Crj200Test, OtherButtonsOnASeatPrintItsWeightAtThePointer)
{
    crj();
    weight(4) = 170.5f;
    // Slightly off the plot point (2705, 325) on purpose, so the check below can tell that the
    // text goes to the pointer and not to the seat.
    rightClick(2700, 320);  // 1C
    rightClick(2710, 150);  // 1D, empty
    EXPECT_TRUE(prompts.empty());
    EXPECT_EQ(weight(4), 170.5f);
    // findOp gives only the first match, and here both prints are needed.
    std::vector<const forms::DrawOp*> printed;
    for (const auto& op : crj().Picture2->ops())
        if (op.kind == forms::DrawOp::Print)
            printed.push_back(&op);
    ASSERT_EQ(printed.size(), 2u);
    EXPECT_FLOAT_EQ(printed[0]->x1, 2700);
    EXPECT_FLOAT_EQ(printed[0]->y1, 320);
    // The decimal sign follows the default locale, so the expected text is put together from it.
    EXPECT_EQ(printed[0]->text, QStringLiteral("170") + QLocale().decimalPoint() + QStringLiteral("5"));
    EXPECT_EQ(printed[1]->text, QStringLiteral("0"));
}

TEST_F(Crj200Test, HoverNamesTheLoadedStationUnderThePointer)
{
    crj();
    weight(5) = 170.5f;
    hover(2705, 145);
    const forms::PictureBox& p = *crj().Picture2;
    const forms::DrawOp* print = findOp(p, forms::DrawOp::Print);
    ASSERT_NE(print, nullptr);
    // The hover label rounds 170.5 to whole pounds, unlike the print from the right button, which
    // keeps the fraction.
    EXPECT_EQ(print->text, QStringLiteral(" Passenger 1D 171 lb."));
    const forms::DrawOp* box = findOp(p, forms::DrawOp::Box);
    ASSERT_NE(box, nullptr);
    // The label starts 100 to the right of the seat's plot point and is centred on it vertically.
    // The text height depends on the font, so it is measured here.
    EXPECT_FLOAT_EQ(box->x1, 2805);
    EXPECT_FLOAT_EQ(box->y1, static_cast<float>(145 - p.TextHeight(print->text) / 2));
    EXPECT_EQ(box->fillColor, forms::kWhite);
    EXPECT_EQ(box->fillStyle, forms::FillSolid);
    EXPECT_DOUBLE_EQ(p.fontSize(), 8);

    // Moving to an empty seat repaints the plan, which takes the old label away and leaves the
    // dots.
    hover(2705, 325); // 1C is empty
    EXPECT_EQ(findOp(p, forms::DrawOp::Print), nullptr);
    EXPECT_EQ(count(p, forms::DrawOp::Box), 0);
    EXPECT_EQ(count(p, forms::DrawOp::Circle), 1); // 1D's dot, repainted
}

TEST_F(Crj200Test, HoverShowsTheHoldOnlyNearItsPlotPoint)
{
    crj();
    weight(kHold) = 900;
    // Hovering has a shorter reach than clicking: 150 from the plot point is inside the drawn box
    // but gives no label, while 99 does.
    hover(7464 + 150, 505);
    const forms::PictureBox& p = *crj().Picture2;
    EXPECT_EQ(count(p, forms::DrawOp::Box), 1); // the hatched hold
    EXPECT_EQ(findOp(p, forms::DrawOp::Print), nullptr);
    hover(7464 + 99, 505);
    const forms::DrawOp* print = findOp(p, forms::DrawOp::Print);
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(print->text, QStringLiteral(" Cargo 900 lb."));
}

TEST_F(Crj200Test, RedrawDotsEveryLoadedStationTheHoldIncluded)
{
    crj();
    weight(0) = 180;
    weight(51) = 75;
    weight(kHold) = 300;
    crj().redraw();
    const forms::PictureBox& p = *crj().Picture2;
    EXPECT_EQ(p.ops().front().kind, forms::DrawOp::Clear);
    EXPECT_EQ(count(p, forms::DrawOp::Circle), 3);
    // redraw() marks a loaded hold with a dot like any other station; the hatched box comes from
    // clicking and hovering.
    EXPECT_EQ(count(p, forms::DrawOp::Box), 0);
    // Stations are drawn in index order, so the hold's dot comes last.
    EXPECT_EQ(p.ops().back().x1, 7464);
}

TEST_F(Crj200Test, NopassCountsPassengerSeatsOnly)
{
    crj();
    for (int i = 0; i <= kHold; ++i)
        weight(i) = 100;
    crj().nopass();
    // All 53 stations are loaded, but the crew at 0 and 1 and the hold at 52 do not count.
    EXPECT_EQ(state().status.passengerCount, 50);
}

TEST_F(Crj200Test, CaptionsAndPictureWidthsOfTheDesign)
{
    const auto& w = crj();
    EXPECT_EQ(w.Label1->text(), QStringLiteral("Demonstrated configuration"));
    EXPECT_EQ(w.Label2->text(), QStringLiteral("Longitudinal Balance"));
    EXPECT_EQ(w.Label3->text(), QStringLiteral("Lateral Balance"));
    // Widths are in twips, 15 to the pixel as in the rendering test: 9375 is 625 pixels.
    EXPECT_DOUBLE_EQ(w.Picture2->Width(), 9375);
    EXPECT_DOUBLE_EQ(w.Picture4->Width(), 2295);
    EXPECT_DOUBLE_EQ(w.Picture3->Width(), 1695);
}

TEST_F(Crj200Test, CabinDrawingComesFromTheLibraryAndSurvivesClearing)
{
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/cabins/crj200.svg")));
    crj();
    forms::PictureBox& p = *crj().Picture2;
    answers = {QStringLiteral("170")};
    leftClick(2705, 145);
    // Clearing removes the dot just placed on 1D, so whatever colour is left there belongs to the
    // background drawing.
    p.cls();
    // A seat's cushion under its plot point, the aisle between the seat pairs, and
    // the tail cone's skin, all from the drawing.
    EXPECT_NE(p.pixel(2705, 145), forms::kWhite);
    EXPECT_NE(p.pixel(2705, 145), forms::kGreen);
    EXPECT_NE(p.pixel(6935, 865), forms::kWhite);
    EXPECT_NE(p.pixel(9000, 505), forms::kWhite);
}

TEST_F(Crj200Test, AircraftPictureIsFoundWhateverItsLetterCase)
{
    QImage gif(40, 30, QImage::Format_RGB32);
    gif.fill(Qt::red);
    // Qt has no GIF writer, so the file holds PNG data under a .gif name. It has to exist before
    // crj() runs Form_Load.
    ASSERT_TRUE(gif.save(QDir(dir.path()).filePath(QStringLiteral("crj200.gif")), "PNG"));
    crj();
    EXPECT_EQ(crj().Picture1->pixel(15, 15), forms::kRed);
}

TEST_F(Crj200Test, WindowOpensWithoutItsAircraftPicture)
{
    crj();
    EXPECT_EQ(crj().Picture1->pixel(15, 15), forms::kWhite);
}

TEST_F(Crj200Test, RenderedWindowShowsCabinDotsHatchedHoldAndHoverBox)
{
    // The aircraft picture the program ships, when the source tree is at hand.
    const QString gif = QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("../../assets/aircraft/crj200.gif"));
    // A failed copy does no harm here: the window also opens without the picture, and no check
    // below looks at it.
    QFile::copy(gif, QDir(dir.path()).filePath(QStringLiteral("crj200.gif")));
    crj();
    for (int i : {0, 1, 4, 5, 10, 23, 36, 50})
        weight(i) = 170;
    weight(kHold) = 900;
    // Eight people at 170 and the hold give 2260.
    state().status.paxWeight = 170 * 8 + 900;
    stavell::showStatus(crj());
    // Hovering also repaints the plan, so this one call draws the dots, the hatched hold and the
    // label.
    hover(2705, 145); // over Passenger 1D
    crj().show();
    const QImage shot = crj().grab().toImage();
    // Keeps the picture for viewing by eye when the variable is set; the checks do not depend on
    // it.
    if (const QByteArray out = qgetenv("STAVELL_RENDER_DIR"); !out.isEmpty())
        shot.save(QDir(QString::fromLocal8Bit(out)).filePath(QStringLiteral("crj200-window.png")));

    // Plan positions in twips to pixels of the shot.
    const QPoint plan = crj().Picture2->mapTo(&crj(), QPoint(0, 0));
    auto at = [&](double x, double y) {
        return forms::fromQColor(shot.pixelColor(plan + QPoint(static_cast<int>(x / 15), static_cast<int>(y / 15))));
    };
    EXPECT_EQ(at(1118, 679), forms::kGreen);  // the pilot's dot
    EXPECT_EQ(at(2705, 325), forms::kGreen);  // 1C
    EXPECT_NE(at(3062, 865), forms::kWhite);  // an empty seat of the drawing
    int green = 0, other = 0;
    // Samples one point per pixel just inside the hold's box, 25 by 41 = 1025 points. A missing
    // hatch fails the first check below and a solid green fill fails the second.
    for (double x = 7280; x < 7650; x += 15)
        for (double y = 200; y < 810; y += 15)
            (at(x, y) == forms::kGreen ? green : other)++;
    EXPECT_GT(green, 100); // the hatch
    EXPECT_GT(other, green);
    // The hover box to the right of 1D: white with dark text in it.
    const double textWidth = crj().Picture2->TextWidth(QStringLiteral(" Passenger 1D 171 lb."));
    int white = 0, dark = 0;
    // Starts one pixel inside the label's left edge at 2805 and stops a pixel short of the text's
    // end.
    for (double x = 2820; x < 2805 + textWidth - 15; x += 15) {
        for (double y = 90; y < 200; y += 15) {
            const QColor c = forms::toQColor(at(x, y));
            white += at(x, y) == forms::kWhite;
            dark += c.lightness() < 100;
        }
    }
    EXPECT_GT(white, dark);
    EXPECT_GT(dark, 5);
}

namespace {

// The load file written at the first load, with weights put on some stations.
void setLoadFileWeights(const QString& file, const std::map<int, QByteArray>& weights)
{
    QFile f(file);
    // In a helper, a failed ASSERT returns only from the helper; the calling test is marked as
    // failed but runs on.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = f.readAll().split('\n');
    f.close();
    for (const auto& [station, w] : weights) {
        QByteArray& line = lines[station + 2];
        // Only the text after the last comma, the weight, is replaced. Splitting at the newline
        // leaves the carriage return on each line, so it has to be put back.
        line = line.left(line.lastIndexOf(',') + 1) + w + "\r";
    }
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The file is closed and flushed when f goes out of scope, before the caller has the window
    // read it.
    f.write(lines.join('\n'));
}

} // namespace

TEST_F(Crj200Test, FormLoadDotsTheCrewAndSeatsOfTheLoadFile)
{
    crj(); // writes CRJ-200ER.cfg, empty
    const QString file = QDir(dir.path()).filePath(QStringLiteral("CRJ-200ER.cfg"));
    ASSERT_TRUE(QFile::exists(file));
    setLoadFileWeights(file, {{0, "180"}, {5, "170.5"}, {51, "90"}, {kHold, "800"}});
    // Called directly, because crj() loads the form only when it creates the window.
    crj().Form_Load();
    EXPECT_EQ(weight(5), 170.5f);
    EXPECT_EQ(paxWeight(), 180 + 170.5f + 90 + 800);
    const forms::PictureBox& p = *crj().Picture2;
    std::vector<std::pair<float, float>> dots;
    for (const auto& op : p.ops())
        if (op.kind == forms::DrawOp::Circle)
            dots.emplace_back(op.x1, op.y1);
    // In station order: the pilot, 1D and 13B. The comparison checks the order as well as the
    // places.
    const std::vector<std::pair<float, float>> want = {{1118, 679}, {2705, 145}, {6935, 685}};
    EXPECT_EQ(dots, want); // the hold is not among them
    EXPECT_EQ(count(p, forms::DrawOp::Box), 0);
}

TEST_F(Crj200Test, ReloadCountsAtOnceAndThePlanFollowsThePointer)
{
    crj();
    const QString file = QDir(dir.path()).filePath(QStringLiteral("CRJ-200ER.cfg"));
    setLoadFileWeights(file, {{2, "100"}, {3, "110"}, {kHold, "500"}});
    // The load adds nothing to this list: the weights and the count change at once, but the plan
    // keeps its old picture until the pointer moves.
    const std::size_t before = crj().Picture2->ops().size();
    crj().mnuload_Click();
    EXPECT_EQ(state().status.passengerCount, 2);
    EXPECT_EQ(paxWeight(), 710);
    EXPECT_EQ(crj().Picture2->ops().size(), before);
    // No station lies near the corner, so this only repaints: dots for 1A and 1B and the hatched
    // box for the hold, without a label.
    hover(0, 0);
    EXPECT_EQ(count(*crj().Picture2, forms::DrawOp::Circle), 2);
    EXPECT_EQ(count(*crj().Picture2, forms::DrawOp::Box), 1);
}
