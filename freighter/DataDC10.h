#pragma once

namespace forms {
class PictureBox;
}

namespace stavell::freighter {

// The fixed parts of the DC-10-30F plan, in feet from the origin, at drawScale
// twips per foot. x grows aft, y down the picture.

// Fuselage outline and the three windscreen panels of each side.
void drawOutlineDC10(forms::PictureBox& picture, double originX, double originY, double drawScale);

// Five transparent crew seat circles and the two cockpit partitions.
void drawCrewSeatsDC10(forms::PictureBox& picture, double originX, double originY, double drawScale);

} // namespace stavell::freighter
