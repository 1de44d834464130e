#include "AutoLoad.h"

#include "Status.h"

#include "forms/Random.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace stavell {
namespace {

std::size_t at(int i)
{
    return static_cast<std::size_t>(i);
}

// The label windows.

float draw(Draw d)
{
    return forms::rnd(d == Draw::Seconds ? static_cast<float>(forms::sec()) : 1.0f);
}

// The products are exact in double, so the floor is the floor of the true value.
int whole(double x)
{
    return static_cast<int>(std::floor(x));
}

int passengers(const CountRule& rule)
{
    return rule.base + rule.sign * whole(rule.span * static_cast<double>(draw(rule.draw)));
}

int seat(const SeatRule& rule)
{
    return rule.base + whole(rule.span * static_cast<double>(forms::rnd(1)));
}

float cargoWeight(const CargoRule& rule, int n)
{
    const double r = draw(rule.draw);
    return static_cast<float>(rule.perPassenger * n + whole(static_cast<double>(n) * rule.spread * r));
}

// k only decides whether the draw repeats the last number (clock second 0).
float labelPassengerWeight(int k)
{
    const double r = forms::rnd(static_cast<float>(forms::sec() * k));
    return static_cast<float>(54.0 + 188.0 * r);
}

// The CRJ-200ER.

// rnd's argument only says whether to draw anew (not 0) or repeat the last number.
float crjPassengerWeight(int rndArgument)
{
    const float w = forms::rnd(static_cast<float>(rndArgument)) * 188.0f + 54.0f;
    return std::max(w, 54.0f);
}

// A random passenger seat crewStationCount + floor(rnd(1) * range) that `wanted`
// accepts, drawn again until it is one. A range that does not fit the type's real
// passenger seats (a load file's counts) draws over all of them instead, and when no
// seat the draws can reach is wanted there is no draw at all: -1. So the loop ends
// whatever counts a load file holds; with the built-in counts the draws are unchanged.
template <class Wanted>
int crjPickSeat(const CrjStations& c, float range, Wanted wanted)
{
    const int first = c.firstSeat;
    const int seats = c.personEnd - first;
    if (!(range > 0 && range <= static_cast<float>(seats)))
        range = static_cast<float>(seats);
    // floor(r * range) for r in [0, 1) reaches 0 .. ceil(range) - 1.
    const int reach = std::min(seats, static_cast<int>(std::ceil(range)));
    bool any = false;
    for (int k = first; k < first + reach && !any; ++k)
        any = wanted(k);
    if (!any)
        return -1;
    for (;;) {
        const double d = std::floor(static_cast<double>(forms::rnd(1.0f)) * range);
        if (d >= 0 && d < reach && wanted(first + static_cast<int>(d)))
            return first + static_cast<int>(d);
    }
}

// n from the first draw: floor(P * r / 3). The floors here and in the seat picks are
// of the true products: in double they are exact, where a single would round some of
// them up to the next whole number (or down).
int crjPassengerDraw(const CrjStations& c)
{
    const double p = c.personEnd - c.firstSeat;
    const float r = forms::rnd(static_cast<float>(forms::sec()));
    return static_cast<int>(std::floor(p * r / 3));
}

float crjHoldWeight(int n, float perPassenger, float draw)
{
    const double fn = n;
    return static_cast<float>(fn * perPassenger + std::floor(fn * (static_cast<double>(draw) * 20)));
}

float weightSum(const StationTable& stations, int first, int end)
{
    float sum = 0;
    for (int i = first; i < end; ++i)
        sum += stations.stationWeight[at(i)];
    return sum;
}

// The jets.

// A passenger of an automatic load weighs 54 lb and up to 188 lb more.
constexpr float kJetPassengerBase = 54;
constexpr float kJetPassengerSpread = 188;

float jetDraw(int factor)
{
    return forms::rnd(static_cast<float>(forms::sec() * factor));
}

// A seat floor(rnd(sec * factor) * range) that `wanted` accepts, drawn again until it
// is one. Only seats 0 .. range - 1 below `seats` are ever taken, and with none of
// them wanted there is no draw at all: -1.
template <class Wanted>
int jetPickSeat(int factor, float range, int seats, Wanted wanted)
{
    const int reach = std::min(seats, static_cast<int>(std::ceil(std::max(range, 0.0f))));
    bool any = false;
    for (int k = 0; k < reach && !any; ++k)
        any = wanted(k);
    if (!any)
        return -1;
    bool nextNumber = false;
    for (;;) {
        const int s = forms::sec();
        const bool repeats = !nextNumber && s * factor == 0;
        const float x = forms::rnd(repeats ? 0.0f : static_cast<float>(nextNumber ? 1 : s * factor));
        nextNumber = false;
        const double d = std::floor(static_cast<double>(x * range));
        if (d >= 0 && d < reach && wanted(static_cast<int>(d)))
            return static_cast<int>(d);
        // At second 0 the draw repeats until the clock moves on: wait for that instead
        // of drawing the same seat over and over, and when the clock stands still (or
        // the factor is 0, for which no second helps) go on as if it had moved.
        if (repeats && (factor == 0 || !forms::waitForNextSecond(s)))
            nextNumber = true;
    }
}

float jetPassengerWeight(int factor)
{
    return jetDraw(factor) * kJetPassengerSpread + kJetPassengerBase;
}

} // namespace

void labelAutoLoad(StationTable& stations, const LabelLoadStations& at, const LoadRule& rule)
{
    auto weight = [&](int i) -> float& { return stations.stationWeight[static_cast<std::size_t>(i)]; };
    const int n = passengers(rule.count);
    if (at.avionicsStation >= 0)
        weight(at.avionicsStation) = 100;
    for (int i = at.firstPassenger; i <= at.lastPassenger; ++i)
        weight(i) = 0;
    weight(at.cargoStation) = cargoWeight(rule.cargo, n);
    for (int k = 1; k <= n; ++k) {
        const float w = labelPassengerWeight(k);
        int s = 0;
        do
            s = seat(rule.seat);
        while (weight(s) != 0);
        weight(s) = w;
    }
}

void labelHeavyLoad(StationTable& stations, const LabelLoadStations& at, const LoadRule& heavy,
                    const std::vector<HeavyRemoval>& removals)
{
    auto weight = [&](int i) -> float& { return stations.stationWeight[static_cast<std::size_t>(i)]; };
    const int n = passengers(heavy.count);
    if (at.avionicsStation >= 0)
        weight(at.avionicsStation) = 100;
    for (int i = at.firstPassenger; i <= at.lastPassenger; ++i)
        weight(i) = labelPassengerWeight(i);
    const auto rule =
        std::find_if(removals.begin(), removals.end(), [n](const HeavyRemoval& r) { return n <= r.upTo; });
    if (rule != removals.end()) {
        for (int s : rule->emptied)
            weight(s) = 0;
        for (int j = 0; j < rule->keepBase - n; ++j) {
            int s = 0;
            do
                s = seat(rule->draw);
            while (weight(s) == 0);
            weight(s) = 0;
        }
    }
    weight(at.cargoStation) = cargoWeight(heavy.cargo, n);
}

CrjStations crjStations(const StationLayout& layout)
{
    CrjStations c;
    c.personEnd = boundedCount(layout.personStationCount, kPlotSlots);
    c.stationEnd = boundedCount(layout.personStationCount + layout.cargoStationCount, kPlotSlots);
    c.firstSeat = std::min(boundedCount(layout.crewStationCount, kPlotSlots), c.personEnd);
    c.holdStation = c.stationEnd - 1;
    return c;
}

void crjLightOrMediumLoad(LoadState& st, int extraPassengers, float cargoPerPassenger, bool cargoReadsClock)
{
    const CrjStations c = crjStations(st.layout);
    const WeightsBefore before(st);
    auto weight = [&](int i) -> float& { return st.stations.stationWeight[at(i)]; };
    const int n = crjPassengerDraw(c) + 1 + extraPassengers;
    st.status.paxWeight = 0;
    for (int k = c.firstSeat; k < c.personEnd; ++k)
        weight(k) = 0;
    const float cargoDraw = forms::rnd(cargoReadsClock ? static_cast<float>(forms::sec()) : 1.0f);
    if (c.holdStation >= 0)
        weight(c.holdStation) = crjHoldWeight(n, cargoPerPassenger, cargoDraw);

    const float seatRange = st.layout.classSeats1 + st.layout.classSeats2 + st.layout.classSeats3;
    const auto isEmpty = [&](int k) { return weight(k) == 0; };
    for (int i = 1; i <= n; ++i) {
        const float w = crjPassengerWeight(forms::sec() * i);
        const int k = crjPickSeat(c, seatRange, isEmpty);
        if (k < 0)
            break; // every seat the draws reach is taken
        weight(k) = w;
    }
    st.status.paxWeight = weightSum(st.stations, 0, c.stationEnd);
    before.keep(); // an edited load file's crew could carry the total to infinity
}

void crjHeavyLoad(LoadState& st)
{
    const CrjStations c = crjStations(st.layout);
    const WeightsBefore before(st);
    auto weight = [&](int i) -> float& { return st.stations.stationWeight[at(i)]; };
    const int n = 50 - crjPassengerDraw(c);
    st.status.paxWeight = 0;
    const int first = c.firstSeat;
    for (int k = first; k < c.personEnd; ++k)
        weight(k) = crjPassengerWeight(forms::sec() * (k - first));

    const float seats = st.layout.classSeats1 + st.layout.classSeats2 + st.layout.classSeats3;
    const double toEmpty = std::min(static_cast<double>(seats) - n, static_cast<double>(c.personEnd - first));
    const auto isLoaded = [&](int k) { return weight(k) != 0; };
    for (int j = 1; j <= toEmpty; ++j) {
        const int k = crjPickSeat(c, 50.0f, isLoaded);
        if (k < 0)
            break; // nobody left to take off
        weight(k) = 0;
    }
    if (c.holdStation >= 0)
        weight(c.holdStation) = crjHoldWeight(n, 15, forms::rnd(1.0f));
    st.status.paxWeight = weightSum(st.stations, 0, c.stationEnd);
    before.keep(); // an edited load file's crew could carry the total to infinity
}

JetStations jetStations(const StationLayout& l)
{
    JetStations r;
    r.persons = boundedCount(l.personStationCount, kStationSlots);
    const int cargo = boundedCount(l.cargoStationCount, kStationSlots - r.persons);
    r.passengers = r.persons - boundedCount(l.crewStationCount, r.persons);
    r.end = r.persons + cargo;
    r.firstHold = r.end - boundedCount(l.holdCount, cargo);
    return r;
}

void jetAutoLoad(LoadState& st, const JetLoadRule& load)
{
    const JetStations r = jetStations(st.layout);
    const int seats = r.passengers;
    const auto seatCount = static_cast<float>(seats);
    auto& status = st.status;
    const auto& limits = st.limits;
    const auto& maxWeight = st.stations.stationMaxWeight;
    auto weight = [&](int i) -> float& { return st.stations.stationWeight[at(i)]; };
    const WeightsBefore before(st);

    for (int i = 0; i < r.end; ++i)
        if (i < seats || i >= r.persons)
            weight(i) = 0;

    const float n = load.passengers(forms::rnd(static_cast<float>(forms::sec())), seatCount);
    status.paxWeight = 0;

    auto isEmpty = [&](int k) { return weight(k) == 0; };
    auto isLoaded = [&](int k) { return weight(k) > 0; };
    if (load.seatsFew) {
        // The pick covers every seat but the last one.
        for (int i = 0; static_cast<float>(i) <= n - 1; ++i) {
            const float w = jetPassengerWeight(i);
            const int k = jetPickSeat(i, seatCount - 1, seats, isEmpty);
            if (k < 0)
                break;
            weight(k) = w;
        }
    } else {
        for (int i = 0; i < seats; ++i)
            weight(i) = jetPassengerWeight(i);
        if (seats > 0) {
            for (int j = 0; static_cast<float>(j) <= n; ++j) {
                const int k = jetPickSeat(j, seatCount, seats, isLoaded);
                if (k < 0)
                    break;
                weight(k) = 0;
            }
        }
    }
    status.paxWeight = weightSum(st.stations, 0, r.persons);

    const float budget = limits.maxZeroFuelWeight - limits.basicOperatingWeight - status.paxWeight;
    float total = 0;
    for (int i = r.persons; i < r.end; ++i)
        total += maxWeight[at(i)];
    // An exhausted budget loads nothing rather than negative weights.
    const float ratio = total > 0 && budget > 0 ? budget / total : 0.0f;

    const int limitRuleEnd = load.limitRuleForAll ? r.end : std::min(r.persons + (r.end - r.firstHold), r.end);
    for (int i = r.persons; i < r.end; ++i) {
        const double m = maxWeight[at(i)];
        const double x = forms::rnd(static_cast<float>(forms::sec()));
        if (i < limitRuleEnd)
            weight(i) = static_cast<float>(x * m * load.a + m * load.b);
        else
            weight(i) = static_cast<float>(ratio * m * load.b + x * m * ratio * load.a);
    }
    status.paxWeight = weightSum(st.stations, 0, r.end);
    before.keep(); // limits edited beyond any aircraft could carry the total to infinity
}

void freighterAutoLoad(LoadState& st, double share, bool clearAll, const FreighterDeck& deck)
{
    auto weight = [&](int i) -> float& { return st.stations.stationWeight[at(i)]; };
    auto maxWeight = [&](int i) { return st.stations.stationMaxWeight[at(i)]; };
    const WeightsBefore before(st);
    if (clearAll)
        st.stations.stationWeight.fill(0);
    st.status.paxWeight = 0;
    const int end = boundedCount(st.layout.stationCount, kStationSlots);
    float totalLimit = 0;
    for (int i = 0; i < end; ++i)
        totalLimit += maxWeight(i);
    // Each position's share of what the aircraft may carry without fuel. No limits
    // or no such weight to carry (a load file's values) loads nothing rather than
    // undefined or negative weights.
    const float budget = st.limits.maxZeroFuelWeight - st.limits.basicOperatingWeight;
    const float f = totalLimit > 0 && budget > 0 ? budget / totalLimit : 0.0f;
    for (int i = 0; i < end; ++i) {
        const double r = forms::rnd(static_cast<float>(forms::sec()));
        const double max = maxWeight(i);
        weight(i) = static_cast<float>(f * max * share + f * r * max / 3);
    }

    // Running maximum: each centre position ends at least as heavy as every other
    // main-deck position.
    auto exchangeInto = [&](int j, int i) {
        if (weight(i) > weight(j))
            std::swap(weight(i), weight(j));
    };
    for (int j = deck.centreFirst; j <= deck.centreLast; ++j) {
        for (int i = 0; i < deck.centreFirst; ++i)
            exchangeInto(j, i);
        for (int i = deck.centreLast + 1; i <= deck.mainDeckLast; ++i)
            exchangeInto(j, i);
    }

    float sum = 0;
    for (int i = 0; i < end; ++i)
        sum += weight(i);
    st.status.paxWeight = sum;
    before.keep(); // limits edited beyond any aircraft could carry the total to infinity
}

} // namespace stavell
