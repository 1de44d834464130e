/*
 * Draws the parts of the plan that do not depend on the load: hull outline, windscreen panels,
 * crew seat circles and partitions. The shapes are tables of points in feet, turned into twips by
 * one rule: x is (origin - arm) times the scale, so larger arms lie further left. Nothing is kept
 * between calls, so origin and scale must come with each one.
 */
#include "DataDC10.h"

#include "forms/PictureBox.h"

#include <array>
#include <cstddef>

namespace stavell::freighter {
namespace {

struct Point {
    double arm;
    double offset; // half-width or lateral offset
};

// One side from the nose to the tail.
constexpr std::array<Point, 27> kOutline = {{
    {76.45, 0},     {76.45, 0.81},  {75.99, 1.82},  {75.02, 2.85},  {73.69, 3.68},  {72.36, 4.52},
    {70.68, 5.25},  {68.38, 5.98},  {66.08, 6.75},  {63.24, 7.45},  {61.12, 7.95},  {59.07, 8.33},
    {57.03, 8.61},  {55.27, 8.82},  {52.79, 9.08},  {49.87, 9.17},  {-36.56, 9.17}, {-47.76, 9.12},
    {-50.02, 9},    {-53.36, 8.78}, {-56.47, 8.48}, {-59.94, 7.86}, {-62.24, 7.28}, {-64.62, 6.53},
    {-66.35, 5.87}, {-67, 5.27},    {-67, 0},
}};

// Templates of the windscreen panels; each stands 1 ft further forward than its arm.
using Panel = std::array<Point, 6>;
constexpr std::array<Panel, 3> kPanels = {{
    {{{69.5, 2.344}, {70.26, 1.259}, {70.6, 0.07}, {72.6, 0.07}, {72, 1.246}, {71, 2.545}}},
    {{{68, 3.313}, {68.7, 2.97}, {69.2, 2.593}, {70.5, 2.852}, {69.4, 3.489}, {68.2, 4.02}}},
    {{{67.6, 3.501}, {66.8, 3.889}, {65.8, 4.09}, {65.8, 4.692}, {67.2, 4.385}, {67.9, 4.09}}},
}};
constexpr double kPanelShift = 1;

constexpr std::array<Point, 5> kCrewSeats = {{{70, 2.2}, {70, -2.2}, {67, 0}, {63.5, 2.8}, {63.5, 5.2}}};
constexpr double kSeatRadius = 0.8;

// Partitions across the fuselage: arm and half-length.
constexpr std::array<Point, 2> kPartitions = {{{65, 6.8}, {58, 9}}};

float f(double v)
{
    return static_cast<float>(v);
}

} // namespace

void drawOutlineDC10(forms::PictureBox& picture, double originX, double originY, double drawScale)
{
    const double s = drawScale;
    // Each pass draws one half of the hull. The table starts and ends at offset 0, so the halves
    // meet on the centre line at nose and tail. With side -1 the half lies below that line, as y
    // grows downwards.
    for (const int side : {-1, 1}) {
        auto outlineX = [&](const Point& p) { return f((originX - p.arm) * s); };
        auto outlineY = [&](const Point& p) { return f((originY - side * p.offset) * s); };
        // lineTo goes on from where the last line ended, so the first segment is drawn before the
        // loop, which therefore starts at point 2.
        picture.line(outlineX(kOutline[0]), outlineY(kOutline[0]), outlineX(kOutline[1]), outlineY(kOutline[1]));
        for (std::size_t k = 2; k < kOutline.size(); ++k)
            picture.lineTo(outlineX(kOutline[k]), outlineY(kOutline[k]));

        // The panels of a pass lie on the other side from its outline.
        auto panelX = [&](const Point& p) { return f((originX - kPanelShift - p.arm) * s); };
        auto panelY = [&](const Point& p) { return f((originY + side * p.offset) * s); };
        for (const Panel& panel : kPanels) {
            picture.line(panelX(panel[0]), panelY(panel[0]), panelX(panel[1]), panelY(panel[1]));
            for (std::size_t k = 2; k < panel.size(); ++k)
                picture.lineTo(panelX(panel[k]), panelY(panel[k]));
            // The table does not repeat a panel's first corner, so this line closes the shape.
            picture.lineTo(panelX(panel[0]), panelY(panel[0]));
        }
    }
}

void drawCrewSeatsDC10(forms::PictureBox& picture, double originX, double originY, double drawScale)
{
    const double s = drawScale;
    picture.fillStyle = forms::FillTransparent;
    for (const Point& seat : kCrewSeats)
        picture.circle(f((originX - seat.arm) * s), f((originY + seat.offset) * s), f(kSeatRadius * s));
    for (const Point& wall : kPartitions) {
        // A partition is one upright line, symmetric about the centre line: 6.8 in the table gives
        // a wall 13.6 ft long.
        const float x = f((originX - wall.arm) * s);
        picture.line(x, f((originY - wall.offset) * s), x, f((originY + wall.offset) * s));
    }
}

} // namespace stavell::freighter
