#include "WeightLines.h"

#include "forms/Numbers.h"

namespace stavell {
namespace {

QString line(const char* caption, float weight)
{
    return QLatin1String(caption) + forms::screenF0(weight) + QStringLiteral(" lb.");
}

} // namespace

QString basicOperatingWeightLine(float weight) { return line("Basic Operating weight = ", weight); }
QString paxWeightLine(float weight) { return line("PAX weight =  ", weight); }
QString allowableFuelLine(float weight) { return line("Maximum Allowable Fuel weight =  ", weight); }
QString totalWeightLine(float weight) { return line("Total weight = ", weight); }

} // namespace stavell
