/*
 * Joins a fixed prefix, a weight and the unit into one summary caption. The public functions
 * differ only in the prefix they hand to line().
 */
#include "WeightLines.h"

namespace stavell {
namespace {

// The prefixes carry their own spacing, two blanks after some equals signs, so line() adds none.
const QLatin1String kBasicOperatingWeight("Basic Operating weight = ");
const QLatin1String kPaxWeight("PAX weight =  ");
const QLatin1String kAllowableFuel("Maximum Allowable Fuel weight =  ");
const QLatin1String kTotalWeight("Total weight = ");
const QLatin1String kLb(" lb.");

forms::Caption line(QLatin1String caption, float weight)
{
    forms::Caption text;
    text << caption << forms::WholeNumber(weight) << kLb;
    return text;
}

} // namespace

forms::Caption basicOperatingWeightLine(float weight) { return line(kBasicOperatingWeight, weight); }
forms::Caption paxWeightLine(float weight) { return line(kPaxWeight, weight); }
forms::Caption allowableFuelLine(float weight) { return line(kAllowableFuel, weight); }
forms::Caption totalWeightLine(float weight) { return line(kTotalWeight, weight); }

} // namespace stavell
