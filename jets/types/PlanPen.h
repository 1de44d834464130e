#pragma once

#include "forms/PictureBox.h"

#include <QString>

#include <span>

namespace stavell::jets {

// A plan point in feet relative to the drawing origin: x grows aft, y towards the
// aircraft's left side (down the picture).
struct PlanPoint {
    double x;
    double y;
};

// Draws on the plan in feet. A point (x, y) lands at ((originX + x) * scale,
// (originY + y) * scale) twips, worked out in double and handed over as float
// without rounding, so the recorded drawing calls carry the plan's own numbers.
// Station indices first..last of a drawing's walk, kept within 0..maxIndex whatever
// counts an edited load file holds; empty when first > last.
struct StationRange {
    int first;
    int last;
};
StationRange stationRange(double first, double last, int maxIndex);

class PlanPen {
public:
    PlanPen(forms::PictureBox& plan, double originX, double originY, double drawScale)
        : plan_(plan), originX_(originX), originY_(originY), scale_(drawScale)
    {
    }

    forms::PictureBox& picture() const { return plan_; }
    double originX() const { return originX_; }
    double originY() const { return originY_; }
    double scale() const { return scale_; }

    float X(double x) const { return static_cast<float>((originX_ + x) * scale_); }
    float Y(double y) const { return static_cast<float>((originY_ + y) * scale_); }

    // One absolute segment through the first two points, continued through the rest;
    // every y is multiplied by ySign (mirrored outlines).
    void polyline(std::span<const PlanPoint> points, double ySign = 1) const;

    // Bold title with its top-left corner at (tx, ty) from the origin.
    void title(double tx, double ty, const QString& text) const;
    // Plain label at tx from the origin, its middle on the deck's centre line.
    void centreLineLabel(double tx, const QString& text) const;

    // Marks centred on station i, which stands at (originX - arm, originY - lateral).
    void seatBox(int station, double side) const;
    void crewCircle(int station, double radius) const;
    void stationBox(int station, double length, double width) const;

private:
    forms::PictureBox& plan_;
    double originX_;
    double originY_;
    double scale_;
};

// The marks of the person stations, by fixed index thresholds: premium seat boxes
// below firstEconomy, economy boxes below firstCrew, crew circles from there on.
struct PersonMarks {
    int firstEconomy;
    int firstCrew;
    double premiumSide;
    double economySide;
    double crewRadius;
};

// Marks stations 0 .. personStationCount - 1; only the walk's end comes from the count.
void drawPersonMarks(const PlanPen& pen, const PersonMarks& marks);

// A hold label on the lower deck's centre line, tx ft from the origin.
struct DeckLabel {
    double tx;
    const char* text;
};

// Opens a lower deck: fore colour black, so every later outline bounds the load fills,
// then the bold "Lower Deck" title at (tx, ty) and the hold labels.
void lowerDeckTitles(const PlanPen& pen, PlanPoint titleAt, std::span<const DeckLabel> labels);

} // namespace stavell::jets
