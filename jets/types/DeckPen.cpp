/*
 * Turns deck coordinates in feet into picture calls in twips, for outlines, station marks and
 * text. Marks look up arm and lateral in the shared station tables, so those must be filled before
 * drawing. stationsToDraw turns a floating count from the state into a loop bound that stays
 * inside these tables.
 */
#include "DeckPen.h"

#include "model/LoadState.h"

#include <cmath>

namespace stavell::jets {

void DeckPen::polyline(Polyline points, double ySign) const
{
    if (points.size() < 2)
        return;
    // The first segment sets the point from which lineTo goes on, so nothing may move the
    // picture's position between these calls.
    plan_.line(twipsX(points[0].x), twipsY(points[0].y * ySign), twipsX(points[1].x), twipsY(points[1].y * ySign));
    for (std::size_t k = 2; k < points.size(); ++k)
        plan_.lineTo(twipsX(points[k].x), twipsY(points[k].y * ySign));
}

void DeckPen::polylines(std::span<const Polyline> lines) const
{
    for (const Polyline& l : lines)
        polyline(l);
}

void DeckPen::stationBox(int i, double length, double width) const
{
    const auto& t = state().stations;
    const double arm = t.stationArm[static_cast<std::size_t>(i)];
    const double lateral = t.stationLateral[static_cast<std::size_t>(i)];
    // The box starts at its top-left corner, half a length and half a width from the centre: arm
    // 10 and length 4 with origin 50 and scale 60 give (50 - 10 - 2) * 60 = 2280.
    plan_.box(static_cast<float>((originX_ - arm - length / 2) * scale_),
              static_cast<float>((originY_ - lateral - width / 2) * scale_), static_cast<float>(length * scale_),
              static_cast<float>(width * scale_));
}

void DeckPen::stationCircle(int i, double radius) const
{
    const auto& t = state().stations;
    const double arm = t.stationArm[static_cast<std::size_t>(i)];
    const double lateral = t.stationLateral[static_cast<std::size_t>(i)];
    plan_.circle(static_cast<float>((originX_ - arm) * scale_), static_cast<float>((originY_ - lateral) * scale_),
                 static_cast<float>(radius * scale_));
}

void DeckPen::personMarks(int persons, const CabinMarks& marks) const
{
    for (int i = 0; i < persons; ++i) {
        // The order of the tests matters: an index below both thresholds is a premium seat.
        if (i < marks.firstEconomy)
            stationSquare(i, marks.premiumSide);
        else if (i < marks.firstCrew)
            stationSquare(i, marks.economySide);
        else
            stationCircle(i, marks.crewRadius);
    }
}

void DeckPen::title(double x, double y, const QString& text) const
{
    plan_.currentX = twipsX(x);
    plan_.currentY = twipsY(y);
    plan_.setFontBold(true);
    plan_.print(text);
    // Bold is switched off again so that labels printed later stay plain.
    plan_.setFontBold(false);
}

void DeckPen::holdLabel(double xTwips, const QString& text) const
{
    plan_.currentX = static_cast<float>(xTwips);
    plan_.currentY = static_cast<float>(originY_ * scale_ - plan_.TextHeight(QStringLiteral("T")) / 2);
    plan_.print(text);
}

int stationsToDraw(float count)
{
    // Stations i with i <= count - 1, within the table; NaN and counts below 1 draw none.
    const double last = static_cast<double>(count) - 1.0;
    // Written as a negation because a comparison with NaN is false, which sends NaN here too.
    if (!(last >= 0))
        return 0;
    // Large and infinite counts stop here, before the conversion to int could overflow.
    if (last >= kStationSlots - 1)
        return kStationSlots;
    // A fraction drops the partial station: 2.5 gives last 1.5, floor 1, and so 2 stations.
    return static_cast<int>(std::floor(last)) + 1;
}

} // namespace stavell::jets
