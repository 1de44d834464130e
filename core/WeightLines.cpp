/*
 * Makes the weight summary lines from a caption, the weight as a whole number and the unit, either
 * as a string or directly in a label. line and setLine join the same constants in the same order,
 * so both ways give the same text.
 */
#include "WeightLines.h"

#include "forms/Controls.h"
#include "forms/Numbers.h"

#include <QStringBuilder>

namespace stavell {
namespace {

// The blanks after the equals sign belong to the captions; nothing adds any when the pieces are
// joined.
const QLatin1String kBasicOperatingWeight("Basic Operating weight = ");
const QLatin1String kPaxWeight("PAX weight =  ");
const QLatin1String kAllowableFuel("Maximum Allowable Fuel weight =  ");
const QLatin1String kTotalWeight("Total weight = ");
const QLatin1String kLb(" lb.");

QString line(QLatin1String caption, float weight)
{
    // The QString return type joins the pieces here, while the text of the temporary WholeNumber
    // still exists.
    return caption % forms::WholeNumber(weight).text() % kLb;
}

void setLine(QLabel* label, QLatin1String caption, float weight)
{
    forms::setCaption(label, {caption, forms::WholeNumber(weight).text(), kLb});
}

} // namespace

QString basicOperatingWeightLine(float weight) { return line(kBasicOperatingWeight, weight); }
QString paxWeightLine(float weight) { return line(kPaxWeight, weight); }
QString allowableFuelLine(float weight) { return line(kAllowableFuel, weight); }
QString totalWeightLine(float weight) { return line(kTotalWeight, weight); }

void setBasicOperatingWeightLine(QLabel* label, float weight) { setLine(label, kBasicOperatingWeight, weight); }
void setPaxWeightLine(QLabel* label, float weight) { setLine(label, kPaxWeight, weight); }
void setAllowableFuelLine(QLabel* label, float weight) { setLine(label, kAllowableFuel, weight); }
void setTotalWeightLine(QLabel* label, float weight) { setLine(label, kTotalWeight, weight); }

} // namespace stavell
