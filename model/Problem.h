#pragma once

#include <QList>
#include <QString>

namespace stavell {

// Something the model met in a file and could not do as it should, for the windows to
// tell the user; the model itself carries on as the reason says.
struct Problem {
    QString file;   // as shown to the user
    int line = 0;   // 1-based; 0 for the file as a whole
    QString reason; // the whole sentence the user reads

    friend bool operator==(const Problem&, const Problem&) = default;
};

using Problems = QList<Problem>;

} // namespace stavell
