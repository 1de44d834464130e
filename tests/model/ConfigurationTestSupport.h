#pragma once

#include "model/LoadState.h"

#include <QByteArray>
#include <QString>

#include <ostream>

// Texts and file lines shown as text when a check fails.
inline void PrintTo(const QByteArray& bytes, std::ostream* os)
{
    *os << '"' << bytes.toStdString() << '"';
}

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace stavell::fakes {

// What a regional set-up leaves for a small type: two crew seats and one cargo
// station, 19 seats in class 2, no loads. Tests change what they look at.
inline void setUpThreeStations(LoadState& st)
{
    st.limits = {25000, 24500, 23000, 6000, 16000}; // takeoff, landing, zero fuel, fuel, basic
    st.layout.stationCount = 3;
    st.layout.personStationCount = 2;
    st.layout.cargoStationCount = 1;
    st.layout.holdCount = 0;
    st.layout.crewStationCount = 2;
    st.layout.classSeats1 = 0;
    st.layout.classSeats2 = 19;
    st.layout.classSeats3 = 0;
    st.layout.maxPassengers = 19;
    const char* const names[] = {"Pilot", "Co-pilot", "Cargo"};
    const float arms[] = {20, 20, -22};
    const float laterals[] = {-1.5f, 1.5f, 0};
    for (std::size_t k = 0; k < 3; ++k) {
        st.stations.stationName[k] = QLatin1String(names[k]);
        st.stations.stationArm[k] = arms[k];
        st.stations.stationLateral[k] = laterals[k];
        st.stations.stationVertical[k] = 0;
        st.stations.stationWeight[k] = 0;
    }
    st.status.paxWeight = 0;
}

} // namespace stavell::fakes
