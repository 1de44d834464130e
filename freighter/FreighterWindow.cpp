/*
 * Runs the load window of the DC-10-30F freighter: it lays out the controls, draws the deck plan
 * and turns clicks on it into station weights. Weights, limits, warnings and plan positions live
 * in the shared state(), so the window itself keeps little beyond drawScale and lastWarning.
 * Form_Load has to come before useful drawing or clicking, because it fills in the stations and
 * the scale. After a weight changes, cargocheck writes the warning texts and redraw then picks its
 * colours from them, so the check belongs before the drawing.
 */
#include "FreighterWindow.h"

#include "DC10Stations.h"
#include "DataDC10.h"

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

#include <QLabel>

#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

namespace stavell::freighter {
namespace {

// The window's one type.
const AircraftType& kType = types::dc1030F;

// Hit zones: half-size of the square around a plan position, twips.
constexpr double kContainerZone = 200;
constexpr double kCrewZone = 80;

// Boxes stand this far beside a station.
constexpr double kBoxGap = 100;

// The boxes and crew circles stand in this frame; the outline in the frame of the
// plan positions, 1.125 ft further forward.
constexpr double kStationFrameX = 98;
constexpr double kCrewCircleRadius = 0.8;

// Deck zones and their limits, lb.
struct Zone {
    int first;
    int last;
    float limit;
};
// First and last are inclusive station indexes in the order of the container table in
// DC10Stations.cpp. The five ranges cover 0 to 37 without gap or overlap, so each container counts
// towards exactly one zone. Reordering the stations means changing these ranges too.
constexpr std::array<Zone, 5> kZones = {{
    {0, 9, 50000},   // main deck forward
    {10, 15, 60000}, // main deck centre
    {16, 22, 38000}, // main deck aft
    {23, 27, 40000}, // lower deck forward
    {28, 37, 35000}, // lower deck aft
}};

// The automatic loads move the heaviest main-deck loads into the centre positions.
constexpr int kCentreFirst = 10;
// Stations 10 to 15 are pairs 6 to 8, the main-deck positions rated at 14960 lb and the same span
// as the second entry of kZones.
constexpr int kCentreLast = 15;
constexpr int kMainDeckLast = 22;

constexpr double kLightShare = 0.05;
constexpr double kMediumShare = 0.3833;
constexpr double kHeavyShare = 0.66666;

auto& stations() { return state().stations; }
// Returns a reference, so it can also be assigned through. The index is not checked here; loops
// over stations take their end from boundedCount.
float& weightOf(int i) { return stations().stationWeight[static_cast<std::size_t>(i)]; }
float maxWeightOf(int i) { return stations().stationMaxWeight[static_cast<std::size_t>(i)]; }
const QString& nameOf(int i) { return stations().stationName[static_cast<std::size_t>(i)]; }
const std::array<float, 4>& rectOf(int i) { return stations().stationRect[static_cast<std::size_t>(i)]; }

// All the type's stations, as far as the plan positions reach.
int plottedEnd()
{
    return boundedCount(state().layout.personStationCount + state().layout.cargoStationCount, kPlotSlots);
}

float tw(double v)
{
    return static_cast<float>(v);
}

} // namespace

// Only builds the controls and menus. Station data and the drawing scale arrive in Form_Load.
FreighterWindow::FreighterWindow(QWidget* parent)
    : LoadWindow(parent)
{
    setObjectName(QStringLiteral("halvo"));
    setWindowTitle(QStringLiteral("Form3"));
    buildControls();
    buildMenus();
    setClientSize(9555, 4425);
}

void FreighterWindow::buildControls()
{
    Picture1 = addPicture(
        "Picture1", 0, 0, 9500, 2100,
        [this](std::int16_t button, std::int16_t shift, float x, float y) { Picture1_MouseDown(button, shift, x, y); },
        [this](std::int16_t button, std::int16_t shift, float x, float y) { Picture1_MouseMove(button, shift, x, y); });
    Picture2 = addPicture("Picture2", 4440, 2640, 2310, 1635);

    Picture4->setTwipsGeometry(7320, 2880, 2295, 375);
    Picture3->setTwipsGeometry(7620, 3480, 1695, 375);
    addCaptions({240, 2400, 3855, 375}, {7320, 3225, 2295, 255}, {7320, 3840, 2295, 255});

    // Names repeat in this table, so a row is told apart by its place and not by its name; keep
    // the order.
    placeStatusLabels({{
        {"Label1", 360, 2760, 3735, 255},   // lblbow
        {"Label1", 360, 3000, 3735, 255},   // lblpax
        {"Label1", 360, 3240, 3735, 255},   // lblmf
        {"Label1", 360, 3480, 3735, 255},   // lbltot
        {"Label3", 360, 3840, 3735, 255},   // warning
        {"Label2", 7080, 2160, 2055, 255},  // lblpass
        {"Label3", 7080, 2400, 2295, 375},  // lblmaxtow
        {"Label4", 7080, 2640, 2535, 375},  // lblmaxfuel
    }});
    addRule(4080, 240, 3465);
}

void FreighterWindow::buildMenus()
{
    mnufile = addMenu("mnufile", QStringLiteral("&File"));
    mnuload = addMenuItem(mnufile, "mnuload", QStringLiteral("&Re-load Configuration"), [this] { mnuload_Click(); });
    mnusave = addMenuItem(mnufile, "mnusave", QStringLiteral("&Save Configuration"), [this] { mnusave_Click(); });
    mnuauto = addMenu("mnuauto", QStringLiteral("&Auto Load"));
    mnulight = addMenuItem(mnuauto, "mnulight", QStringLiteral("&Light Load"), [this] { mnulight_Click(); });
    mnumed = addMenuItem(mnuauto, "mnumed", QStringLiteral("&Medium Load"), [this] { mnumed_Click(); });
    mnuheav = addMenuItem(mnuauto, "mnuheav", QStringLiteral("&Heavy Load"), [this] { mnuheav_Click(); });
}

// Starts from empty stations, loads the type's data, then applies the stored configuration and
// draws. When another type is current, the title, scale and station table are left as they were.
void FreighterWindow::Form_Load()
{
    stations().stationWeight.fill(0);
    // Without the picture the box stays blank; the window works the same.
    Picture2->loadPictureWhenWanted(QLatin1String(kType.picture));
    Picture1->cls();
    if (currentType() == &kType) {
        setWindowTitle(QLatin1String(kType.caption));
        drawScale = kDC10DrawScale;
        loadStationsDC10(drawScale);
    }
    // Needs the limits that loadStationsDC10 has just stored; for this type the start value is
    // 237594 lb.
    state().status.totalWeight = state().limits.basicOperatingWeight;
    showStatus(*this);
    mnuload_Click();
    redraw();
}

void FreighterWindow::mnuload_Click()
{
    // The plan catches up at the next pointer movement over it.
    loadConfiguration();
    // The next pointer movement draws before it runs its own check, so the warnings must already
    // fit the loaded weights here.
    cargocheck(0);
}

void FreighterWindow::mnusave_Click()
{
    saveConfiguration();
}

// Rebuilds the whole plan from the shared state, starting with cls, which also wipes label boxes
// left by placeBox. Warnings are only read here, never computed.
void FreighterWindow::redraw()
{
    forms::PictureBox& p = *Picture1;
    const double s = drawScale;
    p.cls();
    lastWarning.clear();
    // Box 22 is centred across the plan, 13 ft down, and box 11 is centred where arm 0 stands. The
    // outline's x origin is therefore 102.083 - 5.208 = 96.875 ft.
    const double originY = rectOf(22)[1];
    drawOutlineDC10(p, static_cast<double>(rectOf(11)[0]) - kPalletLength / 2, originY, s);
    drawCrewSeatsDC10(p, kStationFrameX, originY, s);

    const auto& layout = state().layout;
    const int cargoEnd = boundedCount(layout.cargoStationCount, kRectSlots);
    for (int i = 0; i < cargoEnd; ++i) {
        // Emptiness is tested first because a zone warning is also set on the empty positions of
        // that zone, which stay unfilled. With several warnings, lastWarning ends up as that of
        // the highest loaded station.
        if (!(weightOf(i) > 0)) {
            p.fillStyle = forms::FillTransparent;
        } else if (stations().stationWarning[static_cast<std::size_t>(i)].isEmpty()) {
            p.fillColor = forms::kGreen;
            p.fillStyle = forms::FillDiagonalCross;
        } else {
            p.fillColor = forms::kRed;
            p.fillStyle = forms::FillDiagonalCross;
            lastWarning = stations().stationWarning[static_cast<std::size_t>(i)];
        }
        const auto& r = rectOf(i);
        const double arm = stations().stationArm[static_cast<std::size_t>(i)];
        // Station boxes hold centres, while box() wants the top-left corner. Container 1L has arm
        // 52.083, length 10.417 and centre 9 ft down: left is (98 - 52.083 - 5.208) * 52, about
        // 2117 twips, and top is (9 - 4) * 52 = 260.
        p.box(tw((kStationFrameX - arm - r[2] / 2.0) * s), tw((r[1] - r[3] / 2.0) * s), tw(r[2] * s), tw(r[3] * s));
    }

    // Occupied crew seats take the fill colour the picture holds now.
    p.fillStyle = forms::FillSolid;
    // Crew seats follow the containers directly, so they are stations 38 to 42.
    const int crewEnd = boundedCount(layout.cargoStationCount + layout.crewStationCount, kRectSlots);
    for (int i = cargoEnd; i < crewEnd; ++i) {
        if (weightOf(i) > 0) {
            const double arm = stations().stationArm[static_cast<std::size_t>(i)];
            p.circle(tw((kStationFrameX - arm) * s), tw(rectOf(i)[1] * s), tw(kCrewCircleRadius * s));
        }
    }

    auto printAt = [&p](double x, double y, const char* text) {
        p.currentX = tw(x);
        p.currentY = tw(y);
        p.print(QLatin1String(text));
    };
    p.setFontBold(true);
    p.setFontSize(10);
    printAt(450, 100, "Main Deck");
    printAt(450, 1450, "Lower Deck");
    p.setFontBold(false);
    p.setFontItalic(false);
    printAt(4550, 1450, "Forward");
    printAt(7950, 1450, "Aft");

    if (!lastWarning.isEmpty()) {
        p.foreColor = forms::kRed;
        p.currentX = 500;
        p.currentY = 50;
        p.print(lastWarning);
        // The fore colour persists between calls and also colours outlines, so without this the
        // next plan would be drawn in red.
        p.foreColor = forms::kBlack;
    }
}

// Stations below the cargo count get the larger zone, the crew seats behind them the smaller one.
// The call is qualified because this method hides the free function of the same name.
bool FreighterWindow::onStation(int station, float X, float Y) const
{
    const double t = station < state().layout.cargoStationCount ? kContainerZone : kCrewZone;
    return stavell::onStation(station, t, t, X, Y);
}

// Draws a label beside a station, half a text height below its plan position for information and
// half above it for hover text.
void FreighterWindow::placeBox(int station, const QString& text, bool information)
{
    // Placed by the aircraft picture's text height, which keeps its design font.
    const double half = Picture2->TextHeight(text) / 2;
    const double y = stations().stationPlotY[static_cast<std::size_t>(station)];
    drawLabelBoxAt(*Picture1, stations().stationPlotX[static_cast<std::size_t>(station)],
                   information ? y + half : y - half, kBoxGap, text);
    // Fill settings stay in the picture. The colour matters because redraw sets it only for loaded
    // containers, yet fills occupied crew seats with whatever is current.
    Picture1->fillStyle = forms::FillTransparent;
    Picture1->fillColor = forms::kGreen;
}

// Button 1 asks for a weight at an empty station and empties a loaded one; any other button shows
// the station's limit. The loop does not stop at the first hit, so every station whose zone holds
// the point is handled.
void FreighterWindow::Picture1_MouseDown(std::int16_t Button, std::int16_t, float X, float Y)
{
    // Stations to label are collected first and labelled after redraw, whose cls would otherwise
    // erase the boxes.
    std::vector<int> remembered;
    for (int i = 0; i < plottedEnd(); ++i) {
        if (!onStation(i, X, Y))
            continue;
        if (Button == 1 && weightOf(i) == 0) {
            // The largest whole hundred within 40 % of the limit.
            const double offer = std::floor(static_cast<double>(maxWeightOf(i)) * 0.004) * 100;
            // For a limit of 8800 lb the offer is floor(35.2) * 100 = 3500. Crew seats have a
            // limit of 0 and so are offered 0. An answer of zero or less leaves the station empty.
            const float value = promptWeight(this, i, QStringLiteral("Pax Details"), forms::f0(offer));
            if (value > 0)
                addStationWeight(i, value);
        } else if (Button == 1) {
            emptyStationWeight(i);
        } else {
            remembered.push_back(i);
        }
    }
    showStatus(*this);
    cargocheck(0);
    redraw();
    for (const int i : remembered)
        placeBox(i, QLatin1Char(' ') + nameOf(i) + QStringLiteral(" maximum load ") + forms::screenF0(maxWeightOf(i)) +
                        QStringLiteral(" lb."),
                 true);
}

// Redrawing first removes the previous hover box; only loaded stations get a new one.
void FreighterWindow::Picture1_MouseMove(std::int16_t, std::int16_t, float X, float Y)
{
    redraw();
    for (int i = 0; i < plottedEnd(); ++i)
        if (onStation(i, X, Y) && weightOf(i) > 0)
            placeBox(i, hoverText(nameOf(i), weightOf(i)), false);
    cargocheck(0);
}

void FreighterWindow::nopass()
{
    const auto& layout = state().layout;
    float passengers = 0;
    std::int16_t containers = 0;
    // All five person stations of this type are crew, so the difference is 0 and no passengers are
    // counted.
    for (int i = 0; i < boundedCount(layout.personStationCount - layout.crewStationCount, kStationSlots); ++i)
        if (weightOf(i) > 0)
            passengers += 1;
    for (int i = 0; i < boundedCount(layout.cargoStationCount, kStationSlots); ++i)
        if (weightOf(i) > 0)
            ++containers;
    state().status.passengerCount = passengers;
    state().status.occupiedCargoCount = containers;
}

// Clears all warnings and, for mode 0 only, works them out again. A load exactly at its limit
// raises none.
void FreighterWindow::cargocheck(double mode)
{
    auto& warnings = stations().stationWarning;
    for (QString& w : warnings)
        w.clear();
    if (mode != 0)
        return;
    const auto& layout = state().layout;
    const int containerEnd = boundedCount(layout.stationCount - layout.crewStationCount, kStationSlots);
    for (int i = 0; i < containerEnd; ++i)
        if (weightOf(i) > maxWeightOf(i))
            warnings[static_cast<std::size_t>(i)] = QStringLiteral("Container Overload");
    // Runs after the container check, so a zone warning replaces a container's own. Ten loads of
    // 5500 lb in the forward main deck are each within their limits, but their 55000 lb exceeds
    // 50000 and marks all ten positions.
    for (const Zone& z : kZones) {
        float total = 0;
        for (int i = z.first; i <= z.last; ++i)
            total += weightOf(i);
        if (total > z.limit)
            for (int i = z.first; i <= z.last; ++i)
                warnings[static_cast<std::size_t>(i)] = QStringLiteral("Zone Overload");
    }
}

void FreighterWindow::mnulight_Click()
{
    autoLoad(kLightShare, true);
}

void FreighterWindow::mnumed_Click()
{
    autoLoad(kMediumShare, false);
}

void FreighterWindow::mnuheav_Click()
{
    autoLoad(kHeavyShare, false);
}

void FreighterWindow::autoLoad(double share, bool clearAll)
{
    // Weights change first, then the warnings, then the plan that is coloured by them.
    freighterAutoLoad(state(), share, clearAll, {kCentreFirst, kCentreLast, kMainDeckLast});
    cargocheck(0);
    redraw();
    showStatus(*this);
}

} // namespace stavell::freighter
