#pragma once

#include <QString>

class QLabel;

namespace stavell {

// The weight summary lines shared by the main window and every load window.
QString basicOperatingWeightLine(float weight);
QString paxWeightLine(float weight);
QString allowableFuelLine(float weight);
QString totalWeightLine(float weight);

// The same lines set into a label; a new string only when the label's text changes.
void setBasicOperatingWeightLine(QLabel* label, float weight);
void setPaxWeightLine(QLabel* label, float weight);
void setAllowableFuelLine(QLabel* label, float weight);
void setTotalWeightLine(QLabel* label, float weight);

} // namespace stavell
