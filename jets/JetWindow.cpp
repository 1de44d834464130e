/*
 * Runs the load plan of a jet: it looks up the current type by its key, lets that table entry fill
 * the shared state and draw both decks, and lays the loads over the drawing. Weights, names, plot
 * points, warnings and limits live in state(), so a handler changes them there and then repaints.
 * After a change the path is cargocheck, redraw, showStatus, because redraw takes its colours from
 * the warnings. Stations are numbered passengers first, then crew, containers and holds. Form_Load
 * has to run first, since it obtains the scale that drawing and hovering multiply by.
 */
#include "JetWindow.h"

#include "JetTypes.h"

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
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <array>
#include <utility>

namespace stavell::jets {
namespace {

using LD = LowerDeckStations;

// Empty means no override, which is how jetTypes chooses between the two tables. typeFor returns
// pointers into this vector while it is in use, so replacing it invalidates pointers and spans
// taken earlier.
std::vector<JetType>& typesOverride()
{
    static std::vector<JetType> types;
    return types;
}

// Origin of the plan in feet, before a type's own factors: with a factor of 1 and 70 twips per
// foot, x starts from 85 * 70 = 5950 twips.
constexpr double kBaseOriginX = 85;
constexpr double kBaseOriginY = 10;

constexpr int kClientWidth = 9810;
constexpr int kClientHeight = 4875;

// Mouse zones: a click within this many twips of a plot point, a hover within this
// many feet of plan.
constexpr int kPersonClickZone = 60;
constexpr int kCargoClickZone = 100;
constexpr double kPersonHoverZone = 0.75;
constexpr double kCargoHoverZone = 2.5;
constexpr double kHoverGap = 0.75;

constexpr double kLoadedDiscRadius = 45;

// The leading space matters, because Picture1_MouseMove appends the warning straight to the hover
// text.
const QString kContainerOverload = QStringLiteral(" Container Overload");
const QString kZoneOverload = QStringLiteral(" Zone Overload");

// The station ranges of the jet order from the shared counts.
using Ranges = JetStations;

Ranges ranges()
{
    return jetStations(state().layout);
}

// Only stations below this have plot points.
int plotEnd(int end)
{
    return std::min(end, kPlotSlots);
}

std::size_t at(int i)
{
    return static_cast<std::size_t>(i);
}

// A reference into the shared state. Writing through it changes the station alone and leaves
// paxWeight as it was, which is why mnuempty_Click sums that again.
float& weight(int i)
{
    return state().stations.stationWeight[at(i)];
}

// Gives null for a key that is not in the table; callers then skip the type's own work.
const JetType* typeFor(const QString& key)
{
    for (const JetType& t : jetTypes())
        if (key == QLatin1String(t.type->typeKey))
            return &t;
    return nullptr;
}

// The cargo stations a type plots on its lower deck, and whether the others stand on
// the main deck.
struct LowerDeckRange {
    int first;
    int end;
    bool othersOnMainDeck;
};

// The end is cut to r.end, so a type with few cargo stations gets a shorter range. With persons at
// 2 and end at 19, FirstThree gives stations 2 to 4, and 5 to 18 get no new plot point.
LowerDeckRange lowerDeckRange(LowerDeckStations which, const Ranges& r)
{
    switch (which) {
    case LD::LastHolds:
        return {r.firstHold, r.end, true};
    case LD::FirstTwo:
        return {r.persons, std::min(r.persons + 2, r.end), true};
    case LD::FirstThree:
        return {r.persons, std::min(r.persons + 3, r.end), false};
    case LD::AllCargo:
        break;
    }
    return {r.persons, r.end, true};
}

// Turns station positions into twips on the picture. Arms count forward while x grows aft, hence
// the subtraction: with ox 85, scale 70 and an arm of 38.4 the point lies 70 * 46.6 = 3262 twips
// from the left.
void plotStations(const JetType& type, double ox, double oy, double s)
{
    const Ranges r = ranges();
    const LowerDeckRange lower = lowerDeckRange(type.lowerDeck, r);
    const auto& st = state().stations;
    const int end = plotEnd(r.end);
    for (int i = 0; i < end; ++i) {
        const bool cargo = i >= r.persons;
        const bool onLowerDeck = cargo && i >= lower.first && i < lower.end;
        if (cargo && !onLowerDeck && !lower.othersOnMainDeck)
            continue;
        const double deckY = onLowerDeck ? oy + type.lowerPlotOffset : oy;
        setPlotPoint(i, s * (ox - st.stationArm[at(i)]), s * (deckY - st.stationLateral[at(i)]));
    }
}

// A number as the forms runtime shows it and reads it back.
double throughText(double v)
{
    return QString::number(v, 'g', 15).toDouble();
}

// Measures one width in both units by switching the scale mode. The mode must go back to twips,
// because plot points and later drawing use them. At 96 dpi the result is about 15, so a point at
// 3000 twips becomes pixel 200.
double twipsPerPixel(forms::PictureBox& plan)
{
    const double twips = throughText(plan.ScaleWidth());
    plan.setScaleMode(forms::ScaleMode::Pixels);
    const double pixels = throughText(plan.ScaleWidth());
    plan.setScaleMode(forms::ScaleMode::Twips);
    return twips / pixels;
}

// An empty station asks for its weight and takes only a positive one; a loaded one
// is emptied.
void loadOrEmpty(QWidget* window, int i, const QString& title, const QString& defaultAnswer)
{
    if (weight(i) == 0) {
        const float w = promptWeight(window, i, title, defaultAnswer);
        if (w > 0)
            addStationWeight(i, w);
    } else {
        emptyStationWeight(i);
    }
}

float weightSum(int first, int end)
{
    float sum = 0;
    for (int i = first; i < end; ++i)
        sum += weight(i);
    return sum;
}

} // namespace

std::span<const JetType> jetTypes()
{
    if (typesOverride().empty())
        return builtInJetTypes();
    return typesOverride();
}

void setJetTypesForTests(std::vector<JetType> types)
{
    typesOverride() = std::move(types);
}

JetWindow::JetWindow(QWidget* parent)
    : LoadWindow(parent)
{
    setObjectName(QStringLiteral("Boeing"));
    setWindowTitle(QStringLiteral("boeing"));
    buildControls();
    buildMenus();
    setClientSize(kClientWidth, kClientHeight);
}

void JetWindow::buildControls()
{
    Picture1 = addPicture(
        "Picture1", 120, 0, 9500, 2100,
        [this](std::int16_t button, std::int16_t shift, float x, float y) { Picture1_MouseDown(button, shift, x, y); },
        [this](std::int16_t button, std::int16_t shift, float x, float y) { Picture1_MouseMove(button, shift, x, y); });
    Picture2 = addPicture("Picture2", 4320, 2640, 2310, 1605);

    // Picture3 and Picture4 are not made here: they come from LoadWindow and are merely placed.
    Picture4->setTwipsGeometry(7200, 2880, 2295, 375);
    Picture3->setTwipsGeometry(7500, 3480, 1695, 375);

    addCaptions({120, 2400, 3855, 375}, {7200, 3225, 2295, 255}, {7200, 3840, 2295, 255});

    // The status labels keep their design captions until the first evaluation.
    placeStatusLabels({{
        {"Label1", 240, 2760, 3735, 255},   // lblbow
        {"Label1", 240, 3000, 3735, 255},   // lblpax
        {"Label1", 240, 3240, 3735, 255},   // lblmf
        {"Label1", 240, 3480, 3735, 255},   // lbltot
        {"Label3", 240, 3840, 3735, 255},   // warning
        {"Label2", 6960, 2160, 2055, 255},  // lblpass
        {"Label3", 6960, 2400, 2295, 375},  // lblmaxtow
        {"Label4", 6960, 2640, 2535, 375},  // lblmaxfuel
    }});

    addRule(3960, 120, 3465);
}

void JetWindow::buildMenus()
{
    mnufile = addMenu("mnufile", QStringLiteral("&File"));
    mnuload = addMenuItem(mnufile, "mnuload", QStringLiteral("&Re-load Configuration"), [this] { mnuload_Click(); });
    mnusave = addMenuItem(mnufile, "mnusave", QStringLiteral("&Save configuration"), [this] { mnusave_Click(); });

    mnuauto = addMenu("mnuauto", QStringLiteral("&Auto Load"));
    mnuempty = addMenuItem(mnuauto, "mnuempty", QStringLiteral("&Empty Aircraft"), [this] { mnuempty_Click(); });
    mnuline = mnuauto->addSeparator();
    mnuline->setObjectName(QStringLiteral("mnuline"));
    mnulight = addMenuItem(mnuauto, "mnulight", QStringLiteral("&Light Load"), [this] { mnulight_Click(); });
    mnumed = addMenuItem(mnuauto, "mnumed", QStringLiteral("&Medium Load"), [this] { mnumed_Click(); });
    mnuheav = addMenuItem(mnuauto, "mnuheav", QStringLiteral("&Heavy Load"), [this] { mnuheav_Click(); });
}

void JetWindow::Form_Load()
{
    auto& st = state().stations;
    // Old loads and names go before the type writes its own; a type with fewer stations would
    // otherwise keep leftovers of the one shown before.
    st.stationWeight.fill(0);
    st.stationName.fill(QString());

    const QString key = typeKey();
    if (const JetType* type = typeFor(key)) {
        Picture2->loadPictureWhenWanted(QLatin1String(type->type->picture));
        setWindowTitle(key);
        // Fills the limits, the layout and the stations and sets drawScale_, so the total weight,
        // the configuration and the drawing below depend on it having run.
        type->setUp(drawScale_);
    }
    state().status.totalWeight = state().limits.basicOperatingWeight;
    mnuload_Click();
    showStatus(*this);
    redraw(drawScale_);
}

void JetWindow::mnuload_Click()
{
    loadConfiguration();
}

void JetWindow::mnusave_Click()
{
    saveConfiguration();
}

void JetWindow::redraw(std::int16_t drawScale)
{
    forms::PictureBox& plan = *Picture1;
    plan.cls();

    const double s = drawScale;
    if (const JetType* type = typeFor(typeKey())) {
        const double ox = kBaseOriginX * type->originFactorX;
        const double oy = kBaseOriginY * type->originFactorY;
        type->drawMainDeck(plan, ox, oy, s);
        type->drawStations(plan, ox, oy, s);
        type->drawLowerDeck(plan, ox, oy + type->lowerDrawOffset, s);
        plotStations(*type, ox, oy, s);
        // Types without this flag are coloured by the warnings of the latest check, which the
        // click and Auto Load handlers run just before redraw.
        if (type->checksBeforeFill)
            cargocheck(0);
    }

    const Ranges r = ranges();
    const auto& st = state().stations;
    const int persons = plotEnd(r.persons);
    // Loaded persons get a disc. Loaded cargo stations, further down, get a flood fill of an
    // outline that is already on the picture, so the decks must be painted first.
    for (int i = 0; i < persons; ++i) {
        if (!(weight(i) > 0))
            continue;
        drawDot(plan, st.stationPlotX[at(i)], st.stationPlotY[at(i)], kLoadedDiscRadius, forms::kGreen,
                forms::kBlack);
        plan.fillStyle = forms::FillTransparent;
    }

    const double ratio = twipsPerPixel(plan);
    const int end = plotEnd(r.end);
    for (int i = r.persons; i < end; ++i) {
        if (!(weight(i) > 0))
            continue;
        plan.fillStyle = forms::FillDiagonalCross;
        plan.fillColor = st.stationWarning[at(i)].isEmpty() ? forms::kGreen : forms::kRed;
        // The fill works in pixels while plot points are in twips. It is given the foreground
        // colour left by the deck drawing, so the outline around the point has to be closed and in
        // that colour.
        plan.floodFill(forms::nearestInt16(st.stationPlotX[at(i)] / ratio),
                       forms::nearestInt16(st.stationPlotY[at(i)] / ratio), plan.foreColor);
        plan.fillStyle = forms::FillTransparent;
        plan.fillColor = forms::kGreen;
    }
}

// The loops do not stop at the first hit, so where click zones overlap one click acts on several
// stations.
void JetWindow::Picture1_MouseDown(std::int16_t Button, std::int16_t, float X, float Y)
{
    const Ranges r = ranges();
    const int persons = plotEnd(r.persons);
    for (int i = 0; i < persons; ++i)
        if (Button == 1 && onStation(i, kPersonClickZone, kPersonClickZone, X, Y))
            loadOrEmpty(this, i, QStringLiteral("Pax Details"), QStringLiteral("170"));
    const int end = plotEnd(r.end);
    for (int i = r.persons; i < end; ++i)
        if (onStation(i, kCargoClickZone, kCargoClickZone, X, Y))
            loadOrEmpty(this, i, QStringLiteral("Cargo details"), QStringLiteral("1000"));

    cargocheck(0);
    redraw(drawScale_);
    showStatus(*this);
}

void JetWindow::Picture1_MouseMove(std::int16_t, std::int16_t, float X, float Y)
{
    // Painting afresh wipes the labels drawn for the previous pointer position.
    redraw(drawScale_);

    forms::PictureBox& plan = *Picture1;
    const Ranges r = ranges();
    const auto& st = state().stations;
    const double s = drawScale_;
    const int end = plotEnd(r.end);
    for (int i = 0; i < end; ++i) {
        // Feet become twips here: at 70 twips per foot a person answers within 52.5 twips and a
        // cargo station within 175.
        const double h = (i < r.persons ? kPersonHoverZone : kCargoHoverZone) * s;
        if (!onStation(i, h, h, X, Y) || !(weight(i) > 0))
            continue;
        QString t = hoverText(st.stationName[at(i)], weight(i));
        if (weight(i) > st.stationMaxWeight[at(i)])
            t += st.stationWarning[at(i)];
        drawLabelBox(plan, st.stationPlotX[at(i)], st.stationPlotY[at(i)], kHoverGap * s, t);
        plan.fillStyle = forms::FillTransparent;
        plan.fillColor = forms::kGreen;
    }

    cargocheck(0);
}

// Counts from zero, so repeated calls give the same result. Crew lie between r.passengers and
// r.persons and are left out, as are the holds, which start at r.firstHold.
void JetWindow::nopass()
{
    const Ranges r = ranges();
    auto& status = state().status;
    status.passengerCount = 0;
    status.occupiedCargoCount = 0;
    for (int i = 0; i < r.passengers; ++i)
        if (weight(i) > 0)
            status.passengerCount += 1;
    for (int i = r.persons; i < r.firstHold; ++i)
        if (weight(i) > 0)
            ++status.occupiedCargoCount;
}

void JetWindow::cargocheck(int)
{
    const Ranges r = ranges();
    auto& st = state().stations;
    // Warnings are rebuilt from nothing, so a mark goes away once the station is back at or below
    // its maximum.
    st.stationWarning.fill(QString());
    for (int i = r.persons; i < r.end; ++i)
        if (weight(i) > st.stationMaxWeight[at(i)])
            st.stationWarning[at(i)] = i < r.firstHold ? kContainerOverload : kZoneOverload;

    const JetType* type = typeFor(typeKey());
    if (!type || !type->zones)
        return;
    const CargoZones& zones = *type->zones;
    // Splits the cargo stations by number: with forwardFirst 2 and forwardStations 3, stations 2,
    // 3 and 4 are forward and 5 onwards are aft.
    auto forward = [&](int i) { return i - zones.forwardFirst < zones.forwardStations; };
    float forwardLoad = 0;
    float aftLoad = 0;
    for (int i = r.persons; i < r.end; ++i)
        (forward(i) ? forwardLoad : aftLoad) += weight(i);
    // An overloaded zone marks its stations whether loaded or not and replaces a container warning
    // set above. A zone exactly at its limit is not marked.
    for (int i = r.persons; i < r.end; ++i)
        if (forward(i) ? forwardLoad > zones.forwardLimit : aftLoad > zones.aftLimit)
            st.stationWarning[at(i)] = kZoneOverload;
}

void JetWindow::mnuempty_Click()
{
    const Ranges r = ranges();
    const WeightsBefore before;
    // Crew weights stay: with 147 passenger and 153 person stations, 147 to 152 are skipped.
    for (int i = 0; i < r.end; ++i)
        if (i < r.passengers || i >= r.persons)
            weight(i) = 0;
    // What the loop leaves is crew, so this sum is their weight alone.
    state().status.paxWeight = weightSum(0, r.end);
    before.keep(); // the crew of an edited load file alone may weigh more than a single holds
    cargocheck(0);
    redraw(drawScale_);
    showStatus(*this);
}

// The formula turns r and the seat count into a figure: for r = 0.5 and 147 seats it gives 24.5,
// where the one in mnumed_Click gives 73.5.
void JetWindow::mnulight_Click()
{
    autoLoad({[](float r, float seats) { return r * seats / 3; }, true, 0.28, 0.05, false});
}

void JetWindow::mnumed_Click()
{
    autoLoad({[](float r, float seats) { return (1 + r) * seats / 3; }, false, 0.33, 0.33, false});
}

// Uses the same formula as mnulight_Click; the two rules differ in their remaining members.
void JetWindow::mnuheav_Click()
{
    autoLoad({[](float r, float seats) { return r * seats / 3; }, false, 0.2, 0.5, true});
}

// Common end of the three load commands. The state changes first, so the warnings, the plan and
// the status show the new load.
void JetWindow::autoLoad(const JetLoadRule& load)
{
    jetAutoLoad(state(), load);
    cargocheck(0);
    redraw(drawScale_);
    showStatus(*this);
}

} // namespace stavell::jets
