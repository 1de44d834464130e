/*
 * Runs the load window of a 50-seat aircraft with two crew seats and one hold. Form_Load writes
 * the type's limits, counts and stations into the shared state(), lets the saved configuration
 * replace what it holds, then computes the plan positions that drawing depends on. Clicks on the
 * plan fill or empty single stations through addStationWeight and emptyStationWeight, while the
 * AutoLoad menu hands the whole state to the shared load functions. The picture keeps no data of
 * its own: it is redrawn from the station weights, and showStatus follows each change made by a
 * click or an automatic load.
 */
#include "Crj200.h"

#include "core/Application.h"
#include "core/PlanDrawing.h"
#include "core/StatusDisplay.h"
#include "model/AutoLoad.h"
#include "model/Catalogue.h"
#include "model/LoadState.h"

#include "forms/Controls.h"
#include "forms/Fonts.h"
#include "forms/Numbers.h"
#include "forms/PictureBox.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>

#include <array>

namespace stavell::regional {
namespace {

// Limits and counts of the type as built; the load file may replace them.
constexpr AircraftLimits kLimits = {.maxTakeoffWeight = 51000,
                                    .maxLandingWeight = 47000,
                                    .maxZeroFuelWeight = 44000,
                                    .fuelCapacity = 14305,
                                    .basicOperatingWeight = 35000};
// The counts have to match the stations Form_Load writes: 2 crew and 50 seats make 52 person
// stations, and the hold makes 53.
constexpr StationLayout kLayout = {.stationCount = 53,
                                   .personStationCount = 52,
                                   .cargoStationCount = 1,
                                   .holdCount = 0,
                                   .crewStationCount = 2,
                                   .classSeats1 = 0, // one class of 50
                                   .classSeats2 = 50,
                                   .classSeats3 = 0,
                                   .maxPassengers = 50};

struct CrewSeat {
    const char* name;
    float arm;
    float lateral;
};
constexpr std::array<CrewSeat, 2> kCrew = {{{"Pilot", 28, -1.55f}, {"Co-pilot", 28, 1.65f}}};

// Thirteen rows; the last has only its two left-hand seats.
constexpr std::array<float, 13> kRowArms = {16, 13.3f, 10.7f, 8, 5.3f, 2.7f, 0, -2.7f, -5.3f, -8, -10.7f, -13.3f, -16};
// Negative laterals are on the left, so A and B are the left-hand pair and C and D the right-hand
// one. The letters run parallel to this array.
constexpr std::array<float, 4> kSeatLaterals = {-3.2f, -1.6f, 1.6f, 3.2f};
constexpr std::array<char, 4> kSeatLetters = {'A', 'B', 'C', 'D'};
// Twelve rows of four and this one of two give the 50 seats of kLayout.
constexpr int kLastRowSeats = 2;

constexpr const char* kHoldName = "Cargo";
constexpr float kHoldArm = -20;
constexpr float kHoldLateral = 0;

// The plan: arm 0 at x 4820, the centre line at y 505, 132.2 twips a foot, the
// lateral squeezed to 0.85 of that.
constexpr double kPlanArmX = 4820;
constexpr double kPlanCentreY = 505;
constexpr double kPlanTwipsPerFoot = 132.2;
constexpr double kPlanLateralSqueeze = 0.85;

constexpr double kSeatZone = 100;
constexpr double kHoldZoneX = 200;
constexpr double kHoldZoneY = 325;
constexpr double kDotRadius = 50;
// Slightly larger than the dot, so that the white disc covers its edge too.
constexpr double kEraseRadius = 51;
constexpr double kLabelGap = 100;

auto& weights() { return state().stations.stationWeight; }
// This refers into the shared state. A weight written through it would bypass paxWeight, so
// changes go through addStationWeight and emptyStationWeight.
float& weightOf(int i) { return weights()[static_cast<std::size_t>(i)]; }
const QString& nameOf(int i) { return state().stations.stationName[static_cast<std::size_t>(i)]; }
double plotX(int i) { return state().stations.stationPlotX[static_cast<std::size_t>(i)]; }
double plotY(int i) { return state().stations.stationPlotY[static_cast<std::size_t>(i)]; }

// The type's station ranges from the shared counts.
int personEnd() { return crjStations(state().layout).personEnd; }
int stationEnd() { return crjStations(state().layout).stationEnd; }
int firstSeat() { return crjStations(state().layout).firstSeat; }
// Callers test for a negative result before using it as an index.
int holdStation() { return crjStations(state().layout).holdStation; }

// Asks for an empty station's weight. Only a real weight loads it, for the hold as
// for the seats: a negative or missing answer would lower the total weight saved
// into the simulator.
bool loadStation(QWidget* window, int i, const QString& title, const QString& defaultAnswer)
{
    const float answer = promptWeight(window, i, title, defaultAnswer);
    // A NaN answer fails the comparison as well. The result is true only when the weight was
    // stored, which is the caller's cue to draw the station.
    return answer > 0 && addStationWeight(i, answer);
}

} // namespace

CRJ200::CRJ200(QWidget* parent)
    : LoadWindow(parent)
{
    // The constructor builds the window alone; the type's data enters the shared state in
    // Form_Load.
    setObjectName(QStringLiteral("CRJ200"));
    setWindowTitle(QLatin1String(types::crj200ER.caption));
    buildControls();
    buildMenus();
    setClientSize(9885, 3930);
}

void CRJ200::buildControls()
{
    Picture2 = addPicture(
        "Picture2", 120, 360, 9375, 1022,
        [this](std::int16_t button, std::int16_t shift, float x, float y) { Picture2_MouseDown(button, shift, x, y); },
        [this](std::int16_t button, std::int16_t shift, float x, float y) { Picture2_MouseMove(button, shift, x, y); });
    // Rendered when first shown or read: the window is built hidden.
    Picture2->setBackgroundPicture([] { return drawingPicture(QStringLiteral(":/cabins/crj200.svg")); });
    connect(Picture2, &forms::PictureBox::clicked, this, [this] { Picture2_Click(); });

    Picture1 = addPicture("Picture1", 4320, 2040, 2460, 1755);

    Picture4->setTwipsGeometry(7320, 2640, 2295, 375);
    Picture3->setTwipsGeometry(7620, 3240, 1695, 375);

    addCaptions({240, 2160, 3855, 375}, {7320, 2985, 2295, 255}, {7320, 3600, 2295, 255});
    placeStatusLabels({{
        {"", 360, 2520, 3735, 255},   // lblbow
        {"", 360, 2760, 3735, 255},   // lblpax
        {"", 360, 3000, 3735, 255},   // lblmf
        {"", 360, 3240, 3735, 255},   // lbltot
        {"", 360, 3600, 3735, 255},   // warning
        {"", 7080, 1920, 2055, 255},  // lblpass
        {"", 7080, 2160, 2295, 375},  // lblmaxtow
        {"", 7080, 2400, 2535, 375},  // lblmaxfuel
    }});
    addRule(240, 4080, 3225);
}

void CRJ200::buildMenus()
{
    mnufile = addMenu("mnufile", QStringLiteral("&File"));
    mnuload = addMenuItem(mnufile, "mnuload", QStringLiteral("&Reload Configuration"), [this] { mnuload_Click(); });
    mnusave = addMenuItem(mnufile, "mnusave", QStringLiteral("&Save Configuration"), [this] { mnusave_Click(); });

    mnuautoload = addMenu("mnuautoload", QStringLiteral("&AutoLoad"));
    mnulight = addMenuItem(mnuautoload, "mnulight", QStringLiteral("&Light Load"), [this] { mnulight_Click(); });
    mnumed = addMenuItem(mnuautoload, "mnumed", QStringLiteral("&Medium Load"), [this] { mnumed_Click(); });
    mnuheav = addMenuItem(mnuautoload, "mnuheav", QStringLiteral("&Heavy Load"), [this] { mnuheav_Click(); });
}

void CRJ200::Form_Load()
{
    Picture1->loadPictureWhenWanted(QStringLiteral("CRJ200.gif"));

    LoadState& st = state();
    // The built-in figures go in before loadConfiguration runs further down, so that the file's
    // values win over them.
    st.limits = kLimits;
    st.layout = kLayout;
    st.status.paxWeight = 0;

    auto& s = st.stations;
    auto put = [&s](int i, const QString& name, float arm, float lateral) {
        s.stationName[static_cast<std::size_t>(i)] = name;
        s.stationArm[static_cast<std::size_t>(i)] = arm;
        s.stationLateral[static_cast<std::size_t>(i)] = lateral;
    };
    int i = 0;
    for (const CrewSeat& crew : kCrew)
        put(i++, QLatin1String(crew.name), crew.arm, crew.lateral);
    for (std::size_t row = 0; row < kRowArms.size(); ++row) {
        // The seat arrays are shared by all rows; the last row stops after A and B.
        const std::size_t seats = row + 1 == kRowArms.size() ? kLastRowSeats : kSeatLetters.size();
        // Stations are numbered on from the crew, so a seat's number is 2 + 4 * row + k with both
        // counted from 0: "Passenger 1A" is station 2 and "Passenger 13B" is station 51.
        for (std::size_t k = 0; k < seats; ++k)
            put(i++, QStringLiteral("Passenger %1%2").arg(row + 1).arg(QLatin1Char(kSeatLetters[k])), kRowArms[row],
                kSeatLaterals[k]);
    }
    // The index is not advanced here, so it is still the hold's number, 52, in the next call.
    put(i, QLatin1String(kHoldName), kHoldArm, kHoldLateral);
    clearStationVerticals(0, i);

    Picture2->cls();
    st.status.totalWeight = st.limits.basicOperatingWeight;
    showStatus(*this);
    loadConfiguration();
    // This has to follow loadConfiguration, since the number of stations comes from counts the
    // file may replace, and has to precede the drawing, which reads the plot points.
    seatCoords();
    // Only crew and seats are drawn here; a loaded hold gets its box at the first pointer movement
    // over the plan.
    for (int p = 0; p < personEnd(); ++p)
        if (weightOf(p) > 0)
            drawSeatDot(p);
}

void CRJ200::mnuload_Click()
{
    // The plan catches up at the next pointer movement over it.
    loadConfiguration();
}

void CRJ200::mnusave_Click()
{
    saveConfiguration();
}

void CRJ200::nopass()
{
    float count = 0;
    // Counting starts behind the crew, so a loaded pilot is no passenger: two crew and 30 taken
    // seats give 30.
    for (int k = firstSeat(); k < personEnd(); ++k)
        if (weightOf(k) > 0)
            count += 1;
    state().status.passengerCount = count;
}

void CRJ200::seatCoords()
{
    const auto& s = state().stations;
    for (int i = 0; i < stationEnd(); ++i) {
        const double arm = s.stationArm[static_cast<std::size_t>(i)];
        const double lateral = s.stationLateral[static_cast<std::size_t>(i)];
        // Both axes are reversed: the nose is at the left and the right-hand side at the top. The
        // pilot at arm 28 and lateral -1.55 lands at x 4820 - 3701.6 = 1118.4 and y 505 + 174.2 =
        // 679.2.
        setPlotPoint(i, kPlanArmX - arm * kPlanTwipsPerFoot,
                     kPlanCentreY - kPlanLateralSqueeze * (lateral * kPlanTwipsPerFoot));
    }
}

void CRJ200::drawSeatDot(int station)
{
    drawDot(*Picture2, plotX(station), plotY(station), kDotRadius, forms::kGreen, forms::kBlack);
}

void CRJ200::drawHold(int station)
{
    const double x = plotX(station);
    const double y = plotY(station);
    Picture2->fillStyle = forms::FillDiagonalCross;
    Picture2->fillColor = forms::kGreen;
    // The box covers the same zone that takes the hold's clicks. Around x 7464 and y 505 it spans
    // 7264 to 7664 and 180 to 830, clear of the last row's seats at x 6935.
    Picture2->boxCorners(static_cast<float>(x - kHoldZoneX), static_cast<float>(y - kHoldZoneY),
                         static_cast<float>(x + kHoldZoneX), static_cast<float>(y + kHoldZoneY));
    // Solid filling is put back so that the hatching does not carry over into later drawing.
    Picture2->fillStyle = forms::FillSolid;
}

void CRJ200::redraw()
{
    Picture2->cls();
    // This loop takes in the hold, which is shown as a dot until the next pointer movement draws
    // its hatched box.
    for (int i = 0; i < stationEnd(); ++i)
        if (weightOf(i) > 0)
            drawSeatDot(i);
}

void CRJ200::Picture2_MouseDown(std::int16_t Button, std::int16_t, float X, float Y)
{
    // Starts at 0, so the crew seats can be filled and emptied like the passengers'.
    for (int i = 0; i < personEnd(); ++i) {
        if (!onStation(i, kSeatZone, kSeatZone, X, Y))
            continue;
        // Buttons other than the left one change nothing at a seat: they print its weight at the
        // pointer, and the text lasts until the plan is next cleared.
        if (Button != 1) {
            Picture2->currentX = X;
            Picture2->currentY = Y;
            Picture2->print(forms::shortestText(weightOf(i)).replace(QLatin1Char('.'), QLocale().decimalPoint()));
        } else if (weightOf(i) == 0) {
            if (loadStation(this, i, QStringLiteral("Pax Details"), QStringLiteral("170")))
                drawSeatDot(i);
        } else if (emptyStationWeight(i)) {
            // The dot is painted over only when the weight really came off; a refused change
            // leaves both in place.
            drawDot(*Picture2, plotX(i), plotY(i), kEraseRadius, forms::kWhite, forms::kWhite);
        }
    }

    const int c = holdStation();
    if (c >= 0 && onStation(c, kHoldZoneX, kHoldZoneY, X, Y)) {
        // The button is not looked at here, so a click with any button fills or empties the hold.
        if (weightOf(c) == 0) {
            if (loadStation(this, c, QStringLiteral("Cargo details"), QStringLiteral("1000")))
                drawHold(c);
        } else if (emptyStationWeight(c)) {
            // A white disc would not cover the hatched box, so the whole plan is redrawn. The
            // handler ignores its first two arguments, so the ones are mere fillers.
            Picture2_MouseMove(1, 1, X, Y);
        }
    }
    showStatus(*this);
}

void CRJ200::Picture2_MouseMove(std::int16_t, std::int16_t, float X, float Y)
{
    // Each movement clears the plan and rebuilds it from the weights, which also removes the
    // previous label and any printed weight.
    Picture2->cls();
    for (int i = 0; i < personEnd(); ++i)
        if (weightOf(i) > 0)
            drawSeatDot(i);
    const int c = holdStation();
    if (c >= 0 && weightOf(c) > 0)
        drawHold(c);
    // Labels come in a second pass so that no dot is drawn over them. The hold uses the seat zone
    // here, so its label appears only near its centre, not over the whole box.
    for (int i = 0; i < stationEnd(); ++i)
        if (weightOf(i) > 0 && onStation(i, kSeatZone, kSeatZone, X, Y))
            drawLabelBox(*Picture2, plotX(i), plotY(i), kLabelGap, hoverText(nameOf(i), weightOf(i)));
}

void CRJ200::lightOrMediumLoad(int extraPassengers, float cargoPerPassenger, bool cargoReadsClock)
{
    crjLightOrMediumLoad(state(), extraPassengers, cargoPerPassenger, cargoReadsClock);
    // The plan and the status read the weights just set, so both steps come after the load.
    redraw();
    showStatus(*this);
}

void CRJ200::mnulight_Click()
{
    lightOrMediumLoad(0, 13, true);
}

void CRJ200::mnumed_Click()
{
    lightOrMediumLoad(10, 14, false);
}

void CRJ200::mnuheav_Click()
{
    crjHeavyLoad(state());
    redraw();
    showStatus(*this);
}

} // namespace stavell::regional
