#include "ProgramFixture.h"

#include "core/AboutWindows.h"
#include "forms/PictureBox.h"
#include "freighter/Halvo.h"
#include "jets/Boeing.h"
#include "model/LoadState.h"
#include "regional/Crj200.h"
#include "regional/LabelWindow.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

namespace stavell::apptest {
namespace {

using PromptTest = ProgramTest;

// The real prompt as it opens: the window it belongs to and where it stands.
struct OpenedPrompt {
    bool opened = false;
    QPointer<QWidget> parent;
    QPoint centre;
};

// Runs `click` and cancels the prompt it opens, noting its parent and place.
OpenedPrompt cancelPromptOf(const std::function<void()>& click, const QString& shot)
{
    OpenedPrompt seen;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || !dialog->windowHandle()->isExposed())
            return;
        seen.opened = true;
        seen.parent = dialog->parentWidget();
        seen.centre = dialog->frameGeometry().center();
        if (!ProgramTest::renderDir().isEmpty()) {
            dialog->repaint();
            ProgramTest::saveScreen(shot);
        }
        dialog->reject();
    });
    watch.start(0);
    click();
    watch.stop();
    return seen;
}

// A left click on the plan picture at a station's plot point.
void clickPlan(forms::PictureBox* plan, int station)
{
    const auto& st = state().stations;
    const QPoint at(qRound(st.stationPlotX[station] / 15.0), qRound(st.stationPlotY[station] / 15.0));
    QTest::mouseClick(plan, Qt::LeftButton, {}, at);
}

TEST_F(PromptTest, TheWeightPromptOpensOverTheWindowThatAsks)
{
    struct Case {
        const char* key;
        std::function<void(LoadWindow&)> clickEmptyStation;
    };
    const Case cases[] = {
        {"Beech 1900D",
         [](LoadWindow& w) { QTest::mouseClick(static_cast<regional::LabelWindow&>(w).location[3], Qt::LeftButton); }},
        {"CRJ-200ER", [](LoadWindow& w) { clickPlan(static_cast<regional::CRJ200&>(w).Picture2, 2); }},
        {"B737-300", [](LoadWindow& w) { clickPlan(static_cast<jets::Boeing&>(w).Picture1, 0); }},
        {"DC-10-30F", [](LoadWindow& w) { clickPlan(static_cast<freighter::halvo&>(w).Picture1, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        LoadWindow& window = adjust(QLatin1String(c.key));
        // Away from the middle of the screen, where a prompt of no window would stand,
        // and with another window active: the About window may stay open beside.
        window.move(window.screen()->availableGeometry().topLeft());
        About().show();
        About().activateWindow();
        QCoreApplication::processEvents();
        const OpenedPrompt prompt =
            cancelPromptOf([&] { c.clickEmptyStation(window); }, QStringLiteral("prompt ") + QLatin1String(c.key));
        EXPECT_TRUE(prompt.opened);
        EXPECT_EQ(prompt.parent, &window);
        EXPECT_TRUE(window.frameGeometry().contains(prompt.centre)) << prompt.centre.x() << ", " << prompt.centre.y();
        close(window);
        About().hide();
    }
}

} // namespace
} // namespace stavell::apptest
