/*
 * Supplies two made-up jet types and the fixture that runs a jet window on them. The set-up
 * functions write limits, layout and stations into the shared load state, and the deck drawings
 * append their arguments to one log shared by all tests. SetUp installs the clock, types, key
 * source, prompts and message handler before it builds the window. Tests then drive the window
 * through its picture's mouse signals and read results from the shared state, the log and the
 * picture's recorded operations.
 */
#include "JetWindowTestFixture.h"

#include "model/Catalogue.h"
#include "model/LoadState.h"

#include <array>

namespace jettest {
namespace {

using stavell::state;

// maxWeight is stored for cargo stations only; the zeros in the person rows are never copied.
struct Station {
    const char* name;
    float arm;
    float lateral;
    float maxWeight;
};

constexpr std::array<Station, kStations> kTestStations = {{
    {"Passenger 1A", 60, -2, 0},
    {"Passenger 1B", 60, 2, 0},
    {"Passenger 2A", 58, -2, 0},
    {"Passenger 2B", 58, 2, 0},
    {"Pilot", 75, -1, 0},
    {"Co-Pilot", 75, 1, 0},
    {"Container 1", 31, 0, 1000},
    {"Forward Hold", 50, 0, 2000},
    {"Aft Hold", -20, 0, 3000},
}};

void logCall(const char* what, double ox, double oy, double s)
{
    drawLog().push_back({QLatin1String(what), ox, oy, s});
}

// A closed outline 2 * kCargoHalfSize ft square around a cargo station, drawn from
// the origin it is given.
void outlineAround(forms::PictureBox& plan, int station, double ox, double oy, double s)
{
    const auto& st = state().stations;
    // Arms grow towards the left of the plan and laterals towards its top, so both are subtracted
    // from the origin. With ox 100 and s 50, the container at arm 31 starts at (100 - 31 - 3) * 50
    // = 3300 and is 2 * 3 * 50 = 300 wide. The arms come from the shared state, so a set-up must
    // have run first.
    const double x = ox - st.stationArm[station] - kCargoHalfSize;
    const double y = oy - st.stationLateral[station] - kCargoHalfSize;
    plan.box(static_cast<float>(x * s), static_cast<float>(y * s), static_cast<float>(2 * kCargoHalfSize * s),
             static_cast<float>(2 * kCargoHalfSize * s));
}

void testMainDeck(forms::PictureBox& plan, double ox, double oy, double s)
{
    logCall("main", ox, oy, s);
    plan.foreColor = forms::kBlack;
    outlineAround(plan, kContainer, ox, oy, s);
}

void testStations(forms::PictureBox&, double ox, double oy, double s)
{
    logCall("stations", ox, oy, s);
}

void testLowerDeck(forms::PictureBox& plan, double ox, double oy, double s)
{
    logCall("lower", ox, oy, s);
    plan.foreColor = forms::kBlack;
    outlineAround(plan, kForwardHold, ox, oy, s);
    outlineAround(plan, kAftHold, ox, oy, s);
}

// These draw nothing; their distinct names show which type's drawings were called.
void otherMainDeck(forms::PictureBox&, double ox, double oy, double s) { logCall("other main", ox, oy, s); }
void otherStations(forms::PictureBox&, double ox, double oy, double s) { logCall("other stations", ox, oy, s); }
void otherLowerDeck(forms::PictureBox&, double ox, double oy, double s) { logCall("other lower", ox, oy, s); }

} // namespace

std::vector<DrawCall>& drawLog()
{
    // Lives as long as the test program, so entries would carry over between tests if SetUp did
    // not clear it.
    static std::vector<DrawCall> log;
    return log;
}

std::vector<QString> drawOrder()
{
    std::vector<QString> names;
    for (const auto& c : drawLog())
        names.push_back(c.what);
    return names;
}

void setUpTestJet(std::int16_t& drawScale)
{
    auto& s = state();
    s.limits.maxTakeoffWeight = 100000;
    s.limits.maxLandingWeight = 90000;
    s.limits.basicOperatingWeight = 50000;
    s.limits.fuelCapacity = 30000;
    s.limits.maxZeroFuelWeight = 70000;
    s.layout.maxPassengers = 4;
    s.layout.stationCount = 10;
    // Six persons (stations 0 to 5) and three cargo stations (6 to 8) make up the nine table rows.
    // The person count must therefore equal kContainer, the first cargo index.
    s.layout.personStationCount = 6;
    s.layout.cargoStationCount = 3;
    s.layout.holdCount = 2;
    s.layout.crewStationCount = 2;
    s.status.paxWeight = 0;
    drawScale = kScale;
    for (int i = 0; i < kStations; ++i) {
        const Station& t = kTestStations[static_cast<std::size_t>(i)];
        s.stations.stationName[i] = QLatin1String(t.name);
        s.stations.stationArm[i] = t.arm;
        s.stations.stationLateral[i] = t.lateral;
        // Person stations keep whatever limit and warning they had before.
        if (i >= kContainer) {
            s.stations.stationMaxWeight[i] = t.maxWeight;
            s.stations.stationWarning[i].clear();
        }
    }
}

// Limits and layout fields not assigned here, and stations from 3 up, keep what an earlier set-up
// left.
void setUpOtherJet(std::int16_t& drawScale)
{
    auto& s = state();
    s.limits.basicOperatingWeight = 20000;
    s.layout.personStationCount = 2;
    s.layout.cargoStationCount = 1;
    s.layout.holdCount = 1;
    s.layout.crewStationCount = 2;
    s.status.paxWeight = 0;
    drawScale = 40;
    const std::array<const char*, 3> names = {"Pilot", "Co-Pilot", "Hold"};
    for (int i = 0; i < 3; ++i) {
        s.stations.stationName[i] = QLatin1String(names[static_cast<std::size_t>(i)]);
        // Gives arms 40, 20 and 0; station 2, the first after the two persons, is the hold.
        s.stations.stationArm[i] = static_cast<float>(40 - 20 * i);
        s.stations.stationLateral[i] = 0;
    }
    s.stations.stationMaxWeight[2] = 500;
    s.stations.stationWarning[2].clear();
}

using stavell::jets::JetType;
using stavell::jets::LowerDeckStations;

// Types of the tests' own, outside the registry.
const stavell::AircraftType kTestJetType = {"Test-Jet", "", "Test-Jet.gif", stavell::WindowKind::Jet, false};
const stavell::AircraftType kOtherJetType = {"Other-Jet", "", "Other-Jet.gif", stavell::WindowKind::Jet, false};

const JetType kTestJet = {
    &kTestJetType, setUpTestJet, 1, 1, LowerDeckStations::LastHolds, kLowerOffset, kLowerDrawnAt,
    testMainDeck, testStations, testLowerDeck, false};
const JetType kOtherJet = {
    &kOtherJetType, setUpOtherJet, 1.1, 1.1, LowerDeckStations::FirstThree, 17, 17,
    otherMainDeck, otherStations, otherLowerDeck, true};
// Holds copies of both types, so it must stay below them: objects in one source file are
// initialised in order of definition.
const std::vector<JetType> kTestTypes = {kTestJet, kOtherJet};

void JetWindowTest::SetUp()
{
    forms::setSecondsSource([] { return 7; });
    drawLog().clear();
    stavell::jets::setJetTypesForTests(kTestTypes);

    folder_ = std::make_unique<testsupport::WorkingFolder>();
    // A failure here leaves window_ null; the test body is then skipped, but TearDown still runs.
    ASSERT_TRUE(folder_->isValid());

    key_ = QStringLiteral("Test-Jet");
    // Reads key_ at each call, so useKey takes effect without installing the source again.
    stavell::setTypeKeySource([this] { return key_; });
    testsupport::scriptPrompts(answers_, prompts);
    forms::setMessageHandler([this](const QString&, const QString& text) { errors.push_back(text); });
    window_ = std::make_unique<stavell::jets::JetWindow>();
}

void JetWindowTest::TearDown()
{
    // The window goes while its types and folder still exist. Left to the destructor, folder_
    // would go first, being declared after window_.
    window_.reset();
    stavell::jets::setJetTypesForTests({});
    folder_.reset();
}

void JetWindowTest::answer(std::initializer_list<QString> answers)
{
    // Appends, so answers from several calls are used in the order given.
    answers_.insert(answers_.end(), answers.begin(), answers.end());
}

void JetWindowTest::click(int button, float x, float y)
{
    emit window_->Picture1->mouseDown(button, 0, x, y);
}

void JetWindowTest::hover(float x, float y)
{
    emit window_->Picture1->mouseMove(0, 0, x, y);
}

void JetWindowTest::loadTestJet()
{
    useKey(QStringLiteral("Test-Jet"));
    window_->Form_Load();
}

void JetWindowTest::setWeight(int station, float w)
{
    // Bypasses the window, so nothing is redrawn and paxWeight is not updated.
    state().stations.stationWeight[station] = w;
}

float JetWindowTest::weight(int station) const
{
    return state().stations.stationWeight[station];
}

std::vector<forms::DrawOp> JetWindowTest::opsOf(forms::DrawOp::Kind kind) const
{
    std::vector<forms::DrawOp> out;
    for (const auto& op : window_->Picture1->ops())
        if (op.kind == kind)
            out.push_back(op);
    return out;
}

} // namespace jettest
