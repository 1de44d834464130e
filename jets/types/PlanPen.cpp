/*
 * Draws deck plans given in feet, converting each point to twips from an origin and a scale.
 * Person marks combine a clamped station range, index thresholds and the positions in the shared
 * station tables, which must be filled beforehand. Lower decks start with lowerDeckTitles, which
 * sets the colour and prints the texts before a caller adds outlines.
 */
#include "PlanPen.h"

#include "core/LoadState.h"

#include <algorithm>
#include <cmath>

namespace stavell::jets {

// Takes the whole numbers between first and last: 0 to 2.5 gives 0..2. The result can be used
// directly as an inclusive loop.
StationRange stationRange(double first, double last, int maxIndex)
{
    // NaN has to leave before the clamps, which would pass it on to an undefined conversion to
    // int.
    if (std::isnan(first) || std::isnan(last))
        return {0, -1};
    // The start may reach maxIndex + 1 and the end may fall to -1, so that a range wholly outside
    // the table stays empty. With maxIndex 10, 12..20 becomes 11..10 and not a visit to station
    // 10.
    const double lo = std::clamp(std::ceil(first), 0.0, maxIndex + 1.0);
    const double hi = std::clamp(std::floor(last), -1.0, static_cast<double>(maxIndex));
    return {static_cast<int>(lo), static_cast<int>(hi)};
}

void PlanPen::polyline(std::span<const PlanPoint> points, double ySign) const
{
    if (points.size() < 2)
        return;
    plan_.line(X(points[0].x), Y(points[0].y * ySign), X(points[1].x), Y(points[1].y * ySign));
    for (std::size_t k = 2; k < points.size(); ++k)
        plan_.lineTo(X(points[k].x), Y(points[k].y * ySign));
}

void PlanPen::title(double tx, double ty, const QString& text) const
{
    plan_.currentX = X(tx);
    plan_.currentY = Y(ty);
    plan_.setFontBold(true);
    plan_.print(text);
    plan_.setFontBold(false);
}

void PlanPen::centreLineLabel(double tx, const QString& text) const
{
    const double th = plan_.TextHeight(QStringLiteral("T"));
    plan_.currentX = X(tx);
    // Moves up by half the height of a letter, so the text is centred on the line and does not
    // hang below it.
    plan_.currentY = static_cast<float>(originY_ * scale_ - th / 2);
    plan_.print(text);
}

void PlanPen::seatBox(int station, double side) const
{
    stationBox(station, side, side);
}

void PlanPen::crewCircle(int station, double radius) const
{
    const auto& st = state().stations;
    const auto i = static_cast<std::size_t>(station);
    plan_.circle(static_cast<float>((originX_ - st.stationArm[i]) * scale_),
                 static_cast<float>((originY_ - st.stationLateral[i]) * scale_), static_cast<float>(radius * scale_));
}

void PlanPen::stationBox(int station, double length, double width) const
{
    const auto& st = state().stations;
    const auto i = static_cast<std::size_t>(station);
    // Arm and lateral are subtracted because they run against plan x and y; the half sizes then
    // lead from the centre to the top-left corner.
    plan_.box(static_cast<float>((originX_ - st.stationArm[i] - length / 2) * scale_),
              static_cast<float>((originY_ - st.stationLateral[i] - width / 2) * scale_),
              static_cast<float>(length * scale_), static_cast<float>(width * scale_));
}

void drawPersonMarks(const PlanPen& pen, const PersonMarks& marks)
{
    // A person count from an edited load file never walks past the station table.
    const StationRange persons = stationRange(0, state().layout.personStationCount - 1, kStationSlots - 1);
    // A count of 0 gives last -1, so the loop does not run.
    for (int i = persons.first; i <= persons.last; ++i) {
        if (i < marks.firstEconomy)
            pen.seatBox(i, marks.premiumSide);
        else if (i < marks.firstCrew)
            pen.seatBox(i, marks.economySide);
        else
            pen.crewCircle(i, marks.crewRadius);
    }
}

void lowerDeckTitles(const PlanPen& pen, PlanPoint titleAt, std::span<const DeckLabel> labels)
{
    // Comes before the title because the colour stays set on the picture for whatever the caller
    // draws afterwards.
    pen.picture().foreColor = forms::kBlack;
    pen.title(titleAt.x, titleAt.y, QStringLiteral("Lower Deck"));
    for (const DeckLabel& label : labels)
        pen.centreLineLabel(label.tx, QString::fromLatin1(label.text));
}

} // namespace stavell::jets
