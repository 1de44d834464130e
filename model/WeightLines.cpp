#include "WeightLines.h"

#include "forms/Numbers.h"

#include <QStringBuilder>

namespace stavell {
namespace {

const QLatin1String kBasicOperatingWeight("Basic Operating weight = ");
const QLatin1String kPaxWeight("PAX weight =  ");
const QLatin1String kAllowableFuel("Maximum Allowable Fuel weight =  ");
const QLatin1String kTotalWeight("Total weight = ");
const QLatin1String kLb(" lb.");

QString line(QLatin1String caption, float weight)
{
    return caption % forms::WholeNumber(weight).text() % kLb;
}

} // namespace

QString basicOperatingWeightLine(float weight) { return line(kBasicOperatingWeight, weight); }
QString paxWeightLine(float weight) { return line(kPaxWeight, weight); }
QString allowableFuelLine(float weight) { return line(kAllowableFuel, weight); }
QString totalWeightLine(float weight) { return line(kTotalWeight, weight); }

} // namespace stavell
