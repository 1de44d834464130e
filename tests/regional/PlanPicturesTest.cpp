/*
 * Compares the painted plans and charts of the regional windows with stored golden pictures. Each
 * test sets the type key, registers its own window for the matching window kind, loads the form
 * and then drives it through menu and mouse handlers. After each stage the pictures are added to a
 * list, which is stacked into one image and compared once at the end, so the order of the stages
 * is part of the golden.
 */
#include "regional/Beech.h"
#include "regional/Crj200.h"
#include "regional/DHC8.h"
#include "regional/Emb120.h"
#include "regional/LabelWindow.h"

#include "core/LoadWindows.h"
#include "model/Catalogue.h"
#include "model/LoadState.h"

#include "forms/PictureBox.h"

#include "support/PictureGoldens.h"
#include "support/PictureScene.h"


#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace regionaltest {
namespace {

using stavell::state;

// Every pixel of each type's plan and charts: empty, after a heavy automatic load at
// a fixed clock second, and with the pointer on a loaded station.
class RegionalPicturesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(scene.folder.isValid());
        // The hook reads the key when it is called, so a test may set it after SetUp, but must do
        // so before it loads the form.
        stavell::setTypeKeySource([this] { return key; });
    }

    void keep(const stavell::LoadWindow& window, const forms::PictureBox& plan)
    {
        rows.push_back(plan.image());
        rows.push_back(window.Picture4->image());
        rows.push_back(window.Picture3->image());
    }

    // Declared first, so it is set up before the other members and torn down after them.
    const testsupport::PictureScene scene;
    QString key;
    std::vector<QImage> rows;
};

TEST_F(RegionalPicturesTest, CrjPlanDrawsEveryPixelAsBefore)
{
    key = QStringLiteral("CRJ-200ER");
    auto window = std::make_unique<stavell::regional::CRJ200>();
    // The hook only lends the pointer; the test keeps ownership, so the registration is good only
    // while this local window lives.
    stavell::registerLoadWindows(stavell::WindowKind::Crj200,
                                 [&window](const stavell::AircraftType&) { return window.get(); });
    window->Form_Load();
    keep(*window, *window->Picture2);

    window->mnuheav_Click();
    keep(*window, *window->Picture2);

    const auto& st = state().stations;
    // Finds the first loaded station among 0 to 51. If none has weight the search ends at 52,
    // which is still a station with a plot position.
    int loaded = 0;
    while (loaded < 52 && !(st.stationWeight[loaded] > 0))
        ++loaded;
    window->Picture2_MouseMove(0, 0, st.stationPlotX[loaded], st.stationPlotY[loaded]);
    rows.push_back(window->Picture2->image());
    // This move gets no picture of its own; what it leaves behind shows up only in the final set.
    window->Picture2_MouseMove(0, 0, st.stationPlotX[52], st.stationPlotY[52]);
    window->Picture2_MouseDown(2, 0, st.stationPlotX[loaded], st.stationPlotY[loaded]); // prints the weight
    keep(*window, *window->Picture2);

    testsupport::expectGolden(testsupport::stackPictures(rows), QStringLiteral(STAVELL_GOLDEN_DIR), key);
}

// Holds the function, not its result, so the type is first asked for when the test runs and not
// while the parameters are being listed.
struct LabelCase {
    const char* key;
    const stavell::regional::LabelWindowType& (*type)();
};

class LabelPicturesTest : public RegionalPicturesTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(LabelPicturesTest, ChartsDrawEveryPixelAsBefore)
{
    key = QLatin1String(GetParam().key);
    auto window = std::make_unique<stavell::regional::LabelWindow>(GetParam().type());
    stavell::registerLoadWindows(stavell::WindowKind::SeatLabels,
                                 [&window](const stavell::AircraftType&) { return window.get(); });
    window->Form_Load();
    keep(*window, *window->seatPlan);
    window->mnuheav_Click();
    keep(*window, *window->seatPlan);

    testsupport::expectGolden(testsupport::stackPictures(rows), QStringLiteral(STAVELL_GOLDEN_DIR), key);
}

INSTANTIATE_TEST_SUITE_P(LabelWindows, LabelPicturesTest,
                         ::testing::Values(LabelCase{"Beech 1900D", stavell::regional::beechType},
                                           LabelCase{"Empraer EMB_120", stavell::regional::emb120Type},
                                           LabelCase{"DHC-8-300", stavell::regional::dhc8Type}),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores here, so
                             // "DHC-8-300" becomes "DHC_8_300". The golden's file name still uses
                             // the unchanged key.
                             QString name = QLatin1String(info.param.key);
                             for (QChar& c : name)
                                 if (!c.isLetterOrNumber())
                                     c = QLatin1Char('_');
                             return name.toStdString();
                         });

} // namespace
} // namespace regionaltest
