#pragma once

#include "forms/PictureBox.h"

#include <span>

namespace stavell::jets {

// A plan point in feet from the deck's origin: x grows aft, y towards the left side.
struct PlanPoint {
    double x;
    double y;
};

using Polyline = std::span<const PlanPoint>;

// Draws on a deck plan in feet: every point lands at (origin + point) * scale twips,
// computed in double and handed over as single twips, unrounded.
class DeckPen {
public:
    DeckPen(forms::PictureBox& plan, double originX, double originY, double drawScale)
        : plan_(plan), originX_(originX), originY_(originY), scale_(drawScale)
    {
    }

    float twipsX(double x) const { return static_cast<float>((originX_ + x) * scale_); }
    float twipsY(double y) const { return static_cast<float>((originY_ + y) * scale_); }

    // One absolute segment, then continued ones; y is multiplied by ySign.
    void polyline(Polyline points, double ySign = 1.0) const;
    void polylines(std::span<const Polyline> lines) const;

    // Marks centred on station i (x = -arm, y = -lateral).
    void stationBox(int i, double length, double width) const;
    void stationSquare(int i, double side) const { stationBox(i, side, side); }
    void stationCircle(int i, double radius) const;

    // Person stations 0 .. persons - 1: premium seats below firstEconomy, economy seats
    // below firstCrew, crew circles after them.
    struct CabinMarks {
        int firstEconomy;
        int firstCrew;
        double premiumSide;
        double economySide;
        double crewRadius;
    };
    void personMarks(int persons, const CabinMarks& marks) const;

    // A bold title with its top-left corner at (x, y) feet.
    void title(double x, double y, const QString& text) const;
    // A plain label at x twips, its middle on the deck's centre line.
    void holdLabel(double xTwips, const QString& text) const;

private:
    forms::PictureBox& plan_;
    double originX_;
    double originY_;
    double scale_;
};

// How many stations from 0 a drawing walks for a count from the shared state: the
// stations 0 .. count - 1 that the station table holds.
int stationsToDraw(float count);

} // namespace stavell::jets
