/*
 * Holds a constant table that joins each catalogue type to its station setup, its three drawing
 * functions and its layout numbers. Types may share functions: both 737 rows use the same three
 * drawing functions and differ in setUp, while the two 757 rows share the main and lower deck
 * drawing but not setUp or drawStations. The plot and draw offsets are separate fields because
 * they can differ, as in the 757 rows with 17 and 14. Fields a row leaves out, such as zones or
 * checksBeforeFill, take the defaults of JetType.
 */
#include "JetTypes.h"

#include "model/Catalogue.h"

#include "types/Data727.h"
#include "types/Data737.h"
#include "types/Data757.h"
#include "types/Data767.h"
#include "types/DataDC8.h"
#include "types/DataDC9.h"
#include "types/DataMD90.h"

namespace stavell::jets {
namespace {

using LD = LowerDeckStations;

// A type's row names its unit's functions, so the linker keeps every unit that has one.
constexpr JetType kJetTypes[] = {
    {.type = &types::dc930F,
     .setUp = loadStationsDC9,
     .originFactorX = 0.9,
     .originFactorY = 0.9,
     .lowerDeck = LD::LastHolds,
     .lowerPlotOffset = 14,
     .lowerDrawOffset = 14,
     .drawMainDeck = drawMainDeckDC9,
     .drawStations = drawStationsDC9,
     .drawLowerDeck = drawLowerDeckDC9},
    {.type = &types::dc871F,
     .setUp = loadStationsDC8,
     .originFactorX = 1.2,
     .originFactorY = 1.1,
     .lowerDeck = LD::LastHolds,
     .lowerPlotOffset = 17,
     .lowerDrawOffset = 17,
     .drawMainDeck = drawMainDeckDC8,
     .drawStations = drawStationsDC8,
     .drawLowerDeck = drawLowerDeckDC8,
     .checksBeforeFill = true},
    {.type = &types::b757200,
     .setUp = loadStations757,
     .originFactorX = 1,
     .originFactorY = 1,
     .lowerDeck = LD::LastHolds,
     .lowerPlotOffset = 17,
     .lowerDrawOffset = 14,
     .drawMainDeck = drawMainDeck757,
     .drawStations = drawStations757,
     .drawLowerDeck = drawLowerDeck757},
    {.type = &types::b757200F,
     .setUp = loadStations757F,
     .originFactorX = 1,
     .originFactorY = 1,
     .lowerDeck = LD::LastHolds,
     .lowerPlotOffset = 17,
     .lowerDrawOffset = 14,
     .drawMainDeck = drawMainDeck757,
     .drawStations = drawStations757F,
     .drawLowerDeck = drawLowerDeck757},
    {.type = &types::b737300,
     .setUp = loadStations737300,
     .originFactorX = 0.8,
     .originFactorY = 0.8,
     .lowerDeck = LD::FirstTwo,
     .lowerPlotOffset = 13,
     .lowerDrawOffset = 13,
     .drawMainDeck = drawMainDeck737,
     .drawStations = drawStations737,
     .drawLowerDeck = drawLowerDeck737},
    {.type = &types::b727212ADV,
     .setUp = loadStations727,
     .originFactorX = 0.9,
     .originFactorY = 0.8,
     .lowerDeck = LD::FirstTwo,
     .lowerPlotOffset = 13,
     .lowerDrawOffset = 13,
     .drawMainDeck = drawMainDeck727,
     .drawStations = drawStations727,
     .drawLowerDeck = drawLowerDeck727},
    {.type = &types::b767300ER,
     .setUp = loadStations767,
     .originFactorX = 1.05,
     .originFactorY = 1,
     .lowerDeck = LD::AllCargo,
     .lowerPlotOffset = 19,
     .lowerDrawOffset = 19,
     .drawMainDeck = drawMainDeck767,
     .drawStations = drawStations767,
     .drawLowerDeck = drawLowerDeck767,
     .zones = &zones767},
    {.type = &types::b737200ADV,
     .setUp = loadStations737200ADV,
     .originFactorX = 0.8,
     .originFactorY = 0.8,
     .lowerDeck = LD::FirstTwo,
     .lowerPlotOffset = 13,
     .lowerDrawOffset = 13,
     .drawMainDeck = drawMainDeck737,
     .drawStations = drawStations737,
     .drawLowerDeck = drawLowerDeck737},
    {.type = &types::md9030,
     .setUp = loadStationsMD90,
     .originFactorX = 1.1,
     .originFactorY = 0.9,
     .lowerDeck = LD::FirstThree,
     .lowerPlotOffset = 17,
     .lowerDrawOffset = 17,
     .drawMainDeck = drawMainDeckMD90,
     .drawStations = drawStationsMD90,
     .drawLowerDeck = drawLowerDeckMD90},
};

} // namespace

// Gives a view of the table in row order, without copying. The array has static storage, so the
// span and pointers to its rows stay valid for the whole run, and the caller owns nothing and
// can't change a row. The length comes from the array itself: a tenth row would make the span ten
// long with no count to update. Initializers in a new row have to follow the order in which
// JetType declares its fields, or the table doesn't compile.
std::span<const JetType> builtInJetTypes()
{
    return kJetTypes;
}

} // namespace stavell::jets
