#pragma once

#include "core/LoadWindow.h"
#include "model/AutoLoad.h"
#include "model/Catalogue.h"
#include "model/LoadState.h"

#include <QLineF>
#include <QString>

#include <vector>

class QLabel;
class QAction;

namespace forms {
class PictureBox;
class Shape;
} // namespace forms

namespace stavell {
class WeightsBefore;
}

namespace stavell::regional {

// Design geometry in twips.
struct Box {
    double left = 0, top = 0, width = 0, height = 0;
};

struct StationRecord {
    QString name;
    float arm;     // ft, positive forward
    float lateral; // ft, positive to the right
};

// Where a station's click target and its marker sit on the seat plan.
struct StationSpot {
    Box label;
    Box marker;
};

// Everything that tells one label seat-plan window from the others.
struct LabelWindowType {
    QString typeKey() const { return QLatin1String(aircraft->typeKey); }
    QString caption() const { return QLatin1String(aircraft->caption); }
    QString pictureFile() const { return QLatin1String(aircraft->picture); } // in the working folder

    QString windowName;
    const AircraftType* aircraft = nullptr;
    QString drawing;     // the cabin drawing, a compiled-in resource

    Box client; // width and height only
    QString seatPlanName;
    Box seatPlan;
    QString aircraftPictureName;
    Box aircraftPicture;
    Box label1, lblbow, lblpax, lblmf, lbltot, warning, lblpass, lblmaxtow, lblmaxfuel;
    QLineF line1;
    Box picture4, label2, picture3, label3;

    QString mnuload, mnumed, mnuauto, heavyName, heavyCaption;

    AircraftLimits limits;
    StationLayout layout;
    std::vector<StationRecord> stations;
    std::vector<StationSpot> spots;    // one per station
    std::vector<int> cargoStations;    // hatched rounded markers; the rest are persons
    int lastClearedEntry;              // arms of entries after the last station up to here are zeroed
    bool loadRunsReload;               // Form_Load re-loads the configuration itself
    int firstPassenger, lastPassenger; // counted by nopass and seated by the automatic loads
    int cargoStation;
    int avionicsStation; // -1 when there is none; every automatic load puts 100 lb there

    LoadRule light, medium, heavy;
    std::vector<HeavyRemoval> heavyRemovals;
};

// One window design for the Beech 1900D, EMB-120 and DHC-8-300: an invisible label over
// every station of the cabin drawing, a marker beside it while the station is loaded.
// The label's tooltip is the station's state: "Empty" or its name and weight.
class LabelWindow final : public LoadWindow {
    Q_OBJECT
public:
    explicit LabelWindow(const LabelWindowType& type, QWidget* parent = nullptr);

    // The window of a type, created on first use (which runs its load handler) and
    // kept for the whole run.
    static LabelWindow& single(LabelWindow*& slot, const LabelWindowType& type);

    void Form_Load() override;
    void mnuload_Click() override;
    void nopass() override;
    void redraw();

    void mnusave_Click();
    void location_Click(int Index);
    void mnulight_Click();
    void mnumed_Click();
    void mnuheav_Click();
    // The EMB-120's heavy load item carries this name.
    void mnuhev_Click() { mnuheav_Click(); }

    const LabelWindowType& type() const { return type_; }

    std::vector<QLabel*> location;
    std::vector<forms::Shape*> Shape1;
    forms::PictureBox* seatPlan = nullptr;
    forms::PictureBox* aircraftPicture = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void buildStatusBlock();
    void buildSeatPlan();
    void storeTypeData();
    void showStation(int i);
    void emptyStation(int i);
    void refreshStations(const WeightsBefore& before);
    LabelLoadStations loadStations() const;
    void autoLoad(const LoadRule& rule);
    int stationTotal() const { return static_cast<int>(location.size()); }

    const LabelWindowType& type_;
};

} // namespace stavell::regional
