#include "freighter/FreighterWindow.h"

#include "core/LoadWindows.h"
#include "model/Catalogue.h"
#include "model/LoadState.h"

#include "forms/PictureBox.h"

#include "support/PictureGoldens.h"
#include "support/PictureScene.h"


#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace stavell::freighter::testing {
namespace {

// Every pixel of the plan and charts: empty, after a heavy automatic load at a fixed
// clock second, with the pointer on a loaded position and an information box, and
// with every container over its limit.
TEST(FreighterPlanPicturesTest, DrawsEveryPixelAsBefore)
{
    const testsupport::PictureScene scene;
    ASSERT_TRUE(scene.folder.isValid());
    setTypeKeySource([] { return QStringLiteral("DC-10-30F"); });
    auto window = std::make_unique<FreighterWindow>();
    registerLoadWindows(WindowKind::Freighter, [&window](const AircraftType&) { return window.get(); });

    std::vector<QImage> rows;
    auto keep = [&](bool withCharts) {
        rows.push_back(window->Picture1->image());
        if (withCharts) {
            rows.push_back(window->Picture4->image());
            rows.push_back(window->Picture3->image());
        }
    };
    window->Form_Load();
    keep(true);
    window->mnuheav_Click();
    keep(true);
    window->Picture1_MouseMove(0, 0, 2329, 468); // Container 1L
    keep(false);
    window->Picture1_MouseDown(2, 0, 8225, 676); // information box of Container 12
    keep(true);

    auto& st = state().stations;
    float sum = 0;
    for (int i = 0; i < 43; ++i) {
        if (i < 38)
            st.stationWeight[i] = st.stationMaxWeight[i] * 1.25f;
        sum += st.stationWeight[i];
    }
    state().status.paxWeight = sum;
    window->Picture1_MouseMove(0, 0, 0, 0); // marks the overloads for the next repaint
    window->Picture1_MouseMove(0, 0, 2790, 1623);
    keep(false);

    testsupport::expectGolden(testsupport::stackPictures(rows), QStringLiteral(STAVELL_GOLDEN_DIR),
                              QStringLiteral("DC-10-30F"));
}

} // namespace
} // namespace stavell::freighter::testing
