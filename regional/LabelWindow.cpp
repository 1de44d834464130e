/*
 * Runs a load window whose whole design comes from one LabelWindowType. The constructor builds
 * menus, seat plan and status block; Form_Load then copies the type's limits, layout and station
 * positions into the shared state(). Station weights live in that shared state, so the markers and
 * tooltips here are only a view of it and must be brought into step after each change. A click
 * passes from eventFilter to location_Click, which trusts the tooltip to tell a loaded station
 * from an empty one. Automatic loads change the weights first and then go through refreshStations.
 */
#include "LabelWindow.h"

#include "core/Application.h"
#include "core/PlanDrawing.h"
#include "core/StatusDisplay.h"
#include "forms/Controls.h"
#include "forms/Fonts.h"
#include "forms/Numbers.h"
#include "forms/PictureBox.h"
#include "forms/Shape.h"
#include "model/WeightLines.h"

#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>

namespace stavell::regional {
namespace {

// Compared as well as shown: location_Click takes a station as empty exactly when its tooltip
// equals this text.
const QString kEmpty = QStringLiteral("Empty");

// A reference into the shared state, with no range check, so callers must pass a valid station
// index.
float& weight(int i)
{
    return state().stations.stationWeight[static_cast<std::size_t>(i)];
}

// Reads the weight as it stands now, so call it only after the new weight is stored.
QString loadedText(int i)
{
    return state().stations.stationName[static_cast<std::size_t>(i)] + QLatin1Char(' ') +
           forms::screenF0(weight(i)) + QStringLiteral(" lb.");
}

void place(QWidget* w, const Box& b)
{
    forms::place(w, b.left, b.top, b.width, b.height);
}

} // namespace

// Keeps a reference to type, which must outlive the window. No station data is stored here; that
// waits for Form_Load.
LabelWindow::LabelWindow(const LabelWindowType& type, QWidget* parent)
    : LoadWindow(parent)
    , type_(type)
{
    setObjectName(type_.windowName);
    setWindowTitle(type_.caption());
    buildMenus();
    buildSeatPlan();
    buildStatusBlock();
    setClientSize(type_.client.width, type_.client.height);
}

// The caller owns the slot. Once it is filled, the same window comes back, type is ignored and
// Form_Load does not run again.
LabelWindow& LabelWindow::single(LabelWindow*& slot, const LabelWindowType& type)
{
    if (!slot) {
        // Kept until the program ends; set before loading, as loading may ask for it.
        slot = new LabelWindow(type);
        slot->Form_Load();
    }
    return *slot;
}

void LabelWindow::buildMenus()
{
    QMenu* file = addMenu(QStringLiteral("mnufile"), QStringLiteral("&File"));
    // The menu test compares captions and object names letter by letter, so a change to either has
    // to be made there too.
    addMenuItem(file, QStringLiteral("mnuload"), type_.mnuload, [this] { mnuload_Click(); });
    addMenuItem(file, QStringLiteral("mnusave"), QStringLiteral("&Save Configuration"), [this] { mnusave_Click(); });

    QMenu* autoMenu = addMenu(QStringLiteral("mnuauto"), type_.mnuauto);
    addMenuItem(autoMenu, QStringLiteral("mnulight"), QStringLiteral("&Light Load"), [this] { mnulight_Click(); });
    addMenuItem(autoMenu, QStringLiteral("mnumed"), type_.mnumed, [this] { mnumed_Click(); });
    addMenuItem(autoMenu, type_.heavyName, type_.heavyCaption, [this] { mnuheav_Click(); });
}

// One index i runs through spots, Shape1, location and the station weights, so both loops must
// append in station order.
void LabelWindow::buildSeatPlan()
{
    seatPlan = new forms::PictureBox(client());
    seatPlan->setObjectName(type_.seatPlanName);
    seatPlan->setTwipsGeometry(type_.seatPlan.left, type_.seatPlan.top, type_.seatPlan.width,
                               type_.seatPlan.height);
    // Rendered when first shown or read: the windows are built hidden at start-up.
    seatPlan->setPicture([size = seatPlan->size(), &type = type_] {
        // The size is held by value and type refers to the table itself, so rendering late needs
        // only that table to exist still.
        QImage cabin(size, QImage::Format_RGB32);
        cabin.fill(Qt::white);
        QSvgRenderer drawing(type.drawing);
        // A drawing that cannot be read leaves a plain white cabin; the station labels work all
        // the same.
        if (drawing.isValid()) {
            QPainter p(&cabin);
            p.setRenderHint(QPainter::Antialiasing);
            // The target is the design size in fractional pixels, while the image has whole ones.
            drawing.render(&p, QRectF(0, 0, type.seatPlan.width / forms::kTwipsPerPixel,
                                      type.seatPlan.height / forms::kTwipsPerPixel));
        }
        return cabin;
    });

    const int n = static_cast<int>(type_.spots.size());
    // Markers first, so the labels lie above them and take every click.
    for (int i = 0; i < n; ++i) {
        const bool cargo = std::find(type_.cargoStations.begin(), type_.cargoStations.end(), i) !=
                           type_.cargoStations.end();
        auto* marker = new forms::Shape(seatPlan);
        marker->setObjectName(QStringLiteral("Shape1_%1").arg(i));
        marker->setKind(cargo ? forms::Shape::RoundedRectangle : forms::Shape::Circle);
        marker->setFillStyle(cargo ? forms::FillDiagonalCross : forms::FillSolid);
        marker->setFillColor(forms::kGreen);
        place(marker, type_.spots[static_cast<std::size_t>(i)].marker);
        // Without an explicit hide, Qt would show the marker along with its parent.
        marker->hide();
        Shape1.push_back(marker);
    }
    for (int i = 0; i < n; ++i) {
        auto* label = new QLabel(seatPlan);
        label->setObjectName(QStringLiteral("location_%1").arg(i));
        // eventFilter reads this property back to learn which station was clicked.
        label->setProperty("Index", i);
        label->setToolTip(kEmpty);
        place(label, type_.spots[static_cast<std::size_t>(i)].label);
        // QLabel has no click signal, so the window watches the label's events itself.
        label->installEventFilter(this);
        location.push_back(label);
    }

    aircraftPicture = new forms::PictureBox(client());
    aircraftPicture->setObjectName(type_.aircraftPictureName);
    aircraftPicture->setTwipsGeometry(type_.aircraftPicture.left, type_.aircraftPicture.top,
                                      type_.aircraftPicture.width, type_.aircraftPicture.height);
}

void LabelWindow::buildStatusBlock()
{
    const auto at = [](const Box& b) { return Place{b.left, b.top, b.width, b.height}; };
    addCaptions(at(type_.label1), at(type_.label2), at(type_.label3));
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    const std::pair<QLabel*, const Box*> weightLines[] = {
        {lblbow, &type_.lblbow}, {lblpax, &type_.lblpax}, {lblmf, &type_.lblmf}, {lbltot, &type_.lbltot}};
    for (const auto& [label, box] : weightLines) {
        label->setAlignment(Qt::AlignRight | Qt::AlignTop);
        place(label, *box);
    }
    const std::pair<QLabel*, const Box*> otherLines[] = {
        {warning, &type_.warning}, {lblpass, &type_.lblpass}, {lblmaxtow, &type_.lblmaxtow},
        {lblmaxfuel, &type_.lblmaxfuel}};
    for (const auto& [label, box] : otherLines) {
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        place(label, *box);
    }
    warning->hide();

    const QLineF& l = type_.line1;
    addRule(l.x1(), l.x2(), l.y1());

    Picture4->setTwipsGeometry(type_.picture4.left, type_.picture4.top, type_.picture4.width, type_.picture4.height);
    Picture3->setTwipsGeometry(type_.picture3.left, type_.picture3.top, type_.picture3.width, type_.picture3.height);
}

// Must run before redraw, which takes its station count from the layout stored here. The station
// weights are not assigned in this function.
void LabelWindow::storeTypeData()
{
    LoadState& s = state();
    s.limits = type_.limits;
    s.layout = type_.layout;
    s.status.paxWeight = 0;
    const int n = static_cast<int>(type_.stations.size());
    for (int i = 0; i < n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        s.stations.stationName[k] = type_.stations[k].name;
        s.stations.stationArm[k] = type_.stations[k].arm;
        s.stations.stationLateral[k] = type_.stations[k].lateral;
    }
    // A type with fewer stations must not keep the last type's positions there.
    for (int i = n; i <= type_.lastClearedEntry; ++i) {
        s.stations.stationArm[static_cast<std::size_t>(i)] = 0;
        s.stations.stationLateral[static_cast<std::size_t>(i)] = 0;
    }
    // The upper end is the larger of the two: 21 stations with lastClearedEntry 15 give 20, with
    // 29 they give 29.
    clearStationVerticals(0, std::max(n - 1, type_.lastClearedEntry));
}

void LabelWindow::Form_Load()
{
    aircraftPicture->loadPictureWhenWanted(type_.pictureFile());
    storeTypeData();
    // Every station is reset, because redraw visits only as many as the layout counts and would
    // leave old marks on the rest.
    for (int i = 0; i < stationTotal(); ++i) {
        Shape1[static_cast<std::size_t>(i)]->hide();
        location[static_cast<std::size_t>(i)]->setToolTip(kEmpty);
    }
    // When the flag is unset, this handler leaves all stations shown as empty.
    if (type_.loadRunsReload)
        mnuload_Click();
    showStatus(*this);
}

void LabelWindow::mnuload_Click()
{
    // The weights have to be in place before redraw, which derives markers and tooltips from them.
    loadConfiguration();
    redraw();
    showStatus(*this);
}

void LabelWindow::mnusave_Click()
{
    saveConfiguration();
}

void LabelWindow::showStation(int i)
{
    // A negative weight is shown as empty too, the same rule nopass counts by.
    if (weight(i) <= 0) {
        emptyStation(i);
        return;
    }
    Shape1[static_cast<std::size_t>(i)]->show();
    location[static_cast<std::size_t>(i)]->setToolTip(loadedText(i));
}

// Changes the display only; the weight itself must be cleared by the caller, as location_Click
// does first.
void LabelWindow::emptyStation(int i)
{
    location[static_cast<std::size_t>(i)]->setToolTip(kEmpty);
    Shape1[static_cast<std::size_t>(i)]->hide();
}

void LabelWindow::redraw()
{
    // An edited load file may claim more stations than the plan has.
    const float count = state().layout.stationCount;
    // Compared as a float before the cast, since converting a value beyond the int range is
    // undefined. On a plan of 21 stations, 40 gives 21, 19 gives 19, and a negative count or NaN
    // gives 0.
    const int n = count >= static_cast<float>(stationTotal()) ? stationTotal()
                  : count > 0                                  ? static_cast<int>(count)
                                                               : 0;
    for (int i = 0; i < n; ++i)
        showStation(i);
}

// Counts occupied seats, not pounds: weights of 170, 0 and 150 give 2. Both ends of the range are
// included.
void LabelWindow::nopass()
{
    int count = 0;
    for (int i = type_.firstPassenger; i <= type_.lastPassenger; ++i)
        if (weight(i) > 0)
            ++count;
    state().status.passengerCount = static_cast<float>(count);
}

// Toggles a station: a loaded one is emptied without a question, an empty one asks for a weight.
// An index outside the plan is ignored.
void LabelWindow::location_Click(int Index)
{
    if (Index < 0 || Index >= stationTotal())
        return;
    const auto k = static_cast<std::size_t>(Index);
    LoadStatus& st = state().status;
    if (location[k]->toolTip() != kEmpty) {
        // On false the marker, tooltip and total stay as they are.
        if (emptyStationWeight(Index)) {
            emptyStation(Index);
            const AircraftLimits& lim = state().limits;
            // st is a reference, so paxWeight is read as it stands after the emptying. For
            // example, 10000 basic, 1700 loaded and 2000 fuel make 13700.
            const float total = lim.basicOperatingWeight + st.paxWeight + st.allowableFuel;
            forms::setCaption(lbltot, totalWeightLine(total));
        }
    } else {
        // Tested as a single: an answer that rounds to 0 would leave a loaded tooltip
        // on an empty station.
        const float value = promptWeight(this, Index, QStringLiteral("Pax Details"), QStringLiteral("170"));
        // The first test short-circuits, so zero or a negative answer never reaches
        // addStationWeight. The tooltip is written only once the weight is accepted.
        if (value > 0 && addStationWeight(Index, value)) {
            Shape1[k]->show();
            location[k]->setToolTip(loadedText(Index));
        }
    }
    showStatus(*this);
}

// After an automatic load; one that would carry a figure past the single range (an
// edited load file's crew, say) is taken back.
void LabelWindow::refreshStations(const WeightsBefore& before)
{
    // Summed afresh over all stations, so the result does not depend on which ones the automatic
    // load changed.
    float sum = 0;
    for (int i = 0; i < stationTotal(); ++i)
        sum += weight(i);
    state().status.paxWeight = sum;
    // Must follow the new sum, which it judges, and precede showStation, so that a load taken back
    // is drawn with its restored weights.
    before.keep();
    for (int i = 0; i < stationTotal(); ++i)
        showStation(i);
}

LabelLoadStations LabelWindow::loadStations() const
{
    // Filled by position: all four are ints, so two swapped values would still compile.
    return {type_.firstPassenger, type_.lastPassenger, type_.cargoStation, type_.avionicsStation};
}

void LabelWindow::autoLoad(const LoadRule& rule)
{
    // Must be made before the stations change, because it holds the figures to go back to.
    const WeightsBefore before;
    labelAutoLoad(state().stations, loadStations(), rule);
    refreshStations(before);
    showStatus(*this);
}

void LabelWindow::mnulight_Click()
{
    autoLoad(type_.light);
}

void LabelWindow::mnumed_Click()
{
    autoLoad(type_.medium);
}

void LabelWindow::mnuheav_Click()
{
    // The same bracket as in autoLoad; only the heavy load also passes the type's removals.
    const WeightsBefore before;
    labelHeavyLoad(state().stations, loadStations(), type_.heavy, type_.heavyRemovals);
    refreshStations(before);
    showStatus(*this);
}

// Turns a left-button release on a station label into location_Click; all other events go on to
// the base class.
bool LabelWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* label = qobject_cast<QLabel*>(watched);
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Anything watched that is not a label, or has no Index, gives an invalid value and falls
        // through.
        const QVariant index = label ? label->property("Index") : QVariant();
        // Qt sends the release to the label that was pressed, even when the pointer has left it.
        // The position test therefore lets the user drag off a station to cancel.
        if (index.isValid() && mouse->button() == Qt::LeftButton && label->rect().contains(mouse->position().toPoint())) {
            location_Click(index.toInt());
            return true;
        }
    }
    return LoadWindow::eventFilter(watched, event);
}

} // namespace stavell::regional
