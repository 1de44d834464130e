#pragma once

#include "LoadState.h"

#include <vector>

// The weights of the light, medium and heavy automatic loads, drawn from the program's
// generator and clock. Each window kind has its own rules; the windows then show the
// result and evaluate the status.
namespace stavell {

// The argument handed to rnd for a draw: the clock second (0 repeats the last number)
// or 1 (always the next number).
enum class Draw { Seconds, Next };

// The label seat-plan windows (Beech 1900D, EMB-120, DHC-8-300).

// Passengers drawn: base + sign * floor(span * r).
struct CountRule {
    int base;
    int sign;
    int span;
    Draw draw;
};

// A seat: base + floor(span * rnd(1)).
struct SeatRule {
    int base;
    int span;
};

// Cargo: perPassenger * n + floor(n * spread * r).
struct CargoRule {
    int perPassenger;
    int spread;
    Draw draw;
};

struct LoadRule {
    CountRule count;
    SeatRule seat; // light and medium only
    CargoRule cargo;
};

// A heavy load fills every seat, then empties seats until n remain. The first rule with
// n <= upTo applies: its fixed seats are emptied, then (keepBase - n) random ones.
struct HeavyRemoval {
    int upTo;
    std::vector<int> emptied;
    int keepBase;
    SeatRule draw;
};

// Where a label window's loads go: the passenger seats, the cargo station, and the
// avionics station (-1 when there is none), which every load gives 100 lb.
struct LabelLoadStations {
    int firstPassenger;
    int lastPassenger;
    int cargoStation;
    int avionicsStation;
};

// Light and medium: n passengers on empty seats drawn by the seat rule, then cargo.
// Only weights change.
void labelAutoLoad(StationTable& stations, const LabelLoadStations& at, const LoadRule& rule);
// Heavy: every seat, then the removal rule for the n drawn.
void labelHeavyLoad(StationTable& stations, const LabelLoadStations& at, const LoadRule& heavy,
                    const std::vector<HeavyRemoval>& removals);

// The CRJ-200ER: crew first, then the passenger seats, the hold last.
struct CrjStations {
    int firstSeat;   // after the crew
    int personEnd;   // persons are 0 .. personEnd - 1
    int stationEnd;  // all stations 0 .. stationEnd - 1
    int holdStation; // the last station; -1 when there is none
};
// From the shared counts, bounded by the plot arrays.
CrjStations crjStations(const StationLayout& layout);

// Light and medium: the passengers drawn plus `extraPassengers` on empty seats, and the
// hold. paxWeight is the type's sum afterwards.
void crjLightOrMediumLoad(LoadState& st, int extraPassengers, float cargoPerPassenger, bool cargoReadsClock);
void crjHeavyLoad(LoadState& st);

// The jet window's nine types: passengers, then crew, then cargo with the holds last.
struct JetStations {
    int persons = 0;    // 0 .. persons - 1: passengers, then crew
    int passengers = 0; // 0 .. passengers - 1
    int end = 0;        // cargo from persons .. end - 1
    int firstHold = 0;  // the holds: firstHold .. end - 1
};
// From the shared counts, kept inside the tables whatever a load file says.
JetStations jetStations(const StationLayout& layout);

// What tells the jets' three loads apart.
struct JetLoadRule {
    // The real passenger count n from the first draw r and the seat count.
    float (*passengers)(float r, float seats);
    // true: seat floor(n) passengers on empty seats; false: fill every seat, then
    // empty floor(n) + 1 of them.
    bool seatsFew;
    double a;
    double b;
    // Every cargo station takes the limit rule, not only the first holdCount of them.
    bool limitRuleForAll;
};
// Passengers and cargo; paxWeight is the sum over the type's stations afterwards.
// Limits edited so that a figure would leave the single range keep the load as it was.
void jetAutoLoad(LoadState& st, const JetLoadRule& rule);

// The DC-10-30F: positions 0 .. mainDeckLast on the main deck, the centre ones among
// them taking the heaviest loads.
struct FreighterDeck {
    int centreFirst;
    int centreLast;
    int mainDeckLast;
};
// Each position its `share` of what may be carried without fuel and a random third
// more; clearAll empties every station first. paxWeight is the stations' sum afterwards.
// As for the jets, limits that would carry a figure out of range keep the load as it was.
void freighterAutoLoad(LoadState& st, double share, bool clearAll, const FreighterDeck& deck);

} // namespace stavell
