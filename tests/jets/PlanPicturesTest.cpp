/*
 * Compares pictures of the jet window with a golden image for each aircraft type. The fixture
 * selects the type by its key, builds a window and collects images in rows while the test moves
 * through its stages. The stages work on the same shared state, so each starts from what the one
 * before left. The rows are stacked and compared once at the end, which makes the order and number
 * of kept pictures part of the golden.
 */
#include "jets/JetWindow.h"

#include "core/LoadWindows.h"
#include "model/Catalogue.h"
#include "model/LoadState.h"
#include "core/StatusDisplay.h"

#include "forms/PictureBox.h"

#include "support/PictureGoldens.h"
#include "support/PictureScene.h"

#include <QAction>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace jettest {
namespace {

using stavell::state;

// Every pixel of each type's plan and charts: empty, after a heavy automatic load at
// a fixed clock second, with the pointer on a loaded position, and with every cargo
// position over its limit.
class JetPlanPicturesTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(scene.folder.isValid());
        key = QLatin1String(GetParam());
        stavell::setTypeKeySource([this] { return key; });
        window = std::make_unique<stavell::jets::JetWindow>();
        stavell::registerLoadWindows(stavell::WindowKind::Jet, [this](const stavell::AircraftType&) { return window.get(); });
    }

    void TearDown() override { window.reset(); }

    void keep(bool withCharts = true)
    {
        rows.push_back(window->Picture1->image());
        if (withCharts) {
            rows.push_back(window->Picture4->image());
            rows.push_back(window->Picture3->image());
        }
    }

    // Uses the plot point stored for the station, so the pointer hits it whatever the type's
    // scale.
    void hoverOn(int station)
    {
        const auto& st = state().stations;
        window->Picture1_MouseMove(0, 0, st.stationPlotX[station], st.stationPlotY[station]);
    }

    const testsupport::PictureScene scene;
    QString key;
    std::unique_ptr<stavell::jets::JetWindow> window;
    std::vector<QImage> rows;
};

TEST_P(JetPlanPicturesTest, DrawsEveryPixelAsBefore)
{
    window->Form_Load();
    keep();

    window->mnuheav->trigger();
    keep();
    const auto& layout = state().layout;
    const int persons = static_cast<int>(layout.personStationCount);
    const int end = layout.typeStationCount();
    // Stations count from 0, so index persons is the first position after the persons, a cargo
    // one.
    hoverOn(persons);
    keep(false);

    auto& st = state().stations;
    float sum = 0;
    for (int i = 0; i < end; ++i) {
        // Weights go straight into the state, past the window, so the total is summed here and
        // stored after the loop. Persons keep their automatic load; a cargo limit of 2002 becomes
        // 2502.5.
        if (i >= persons)
            st.stationWeight[i] = st.stationMaxWeight[i] * 1.25f;
        sum += st.stationWeight[i];
    }
    state().status.paxWeight = sum;
    window->Picture1_MouseMove(0, 0, 0, 0); // marks the overloads for the next repaint
    hoverOn(end - 1);
    stavell::showStatus(*window);
    keep();

    testsupport::expectGolden(testsupport::stackPictures(rows), QStringLiteral(STAVELL_GOLDEN_DIR), key);
}

INSTANTIATE_TEST_SUITE_P(AllJets, JetPlanPicturesTest,
                         ::testing::Values("B737-300", "B737-200ADV", "B757-200", "B757-200F", "B727-212ADV",
                                           "B767-300ER", "MD-90-30", "DC-9-30F", "DC-8-71F"),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so MD-90-30 becomes MD_90_30; the golden keeps the
                             // hyphenated key.
                             QString name = QLatin1String(info.param);
                             return name.replace(QLatin1Char('-'), QLatin1Char('_')).toStdString();
                         });

} // namespace
} // namespace jettest
