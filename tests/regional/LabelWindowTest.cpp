#include "LabelTestFixture.h"

#include "regional/Beech.h"
#include "regional/DHC8.h"
#include "regional/Emb120.h"

#include "core/StatusDisplay.h"
#include "forms/PictureBox.h"
#include "forms/Shape.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>

namespace stavell::regional::test {
namespace {

using LabelWindowDesign = LabelFixture;

// Filled during static initialisation, before main runs. The pointers own nothing, so each
// function must return a reference to an object that lives as long as the program.
const LabelWindowType* const kTypes[] = {&emb120Type(), &beechType(), &dhc8Type()};

TEST_F(LabelWindowDesign, CabinDrawingsAreCompiledIn)
{
    for (const LabelWindowType* type : kTypes)
        EXPECT_TRUE(QFile::exists(type->drawing)) << type->drawing.toStdString();
}

TEST_F(LabelWindowDesign, MenuItemsRunTheirHandlers)
{
    auto w = open(beechType());
    scriptDraws({0.5f});
    // Triggering the action, not calling the handler, also proves that the menu item is connected.
    w->findChild<QAction*>(QStringLiteral("mnuheav"))->trigger();
    EXPECT_EQ(weight(0), 100.0f);
    EXPECT_GT(weight(22), 0.0f);
}

// Every station's label and marker must land on something drawn for it, not on the
// empty cabin floor or outside the fuselage.
TEST_F(LabelWindowDesign, CabinDrawingLiesUnderEveryStation)
{
    for (const LabelWindowType* type : kTypes) {
        SCOPED_TRACE(type->typeKey().toStdString());
        LabelWindow w(*type);
        EXPECT_EQ(w.location.size(), static_cast<std::size_t>(type->layout.stationCount));
        EXPECT_EQ(w.Shape1.size(), w.location.size());
        const QImage& plan = w.seatPlan->image();
        const QRgb floor = qRgb(0xee, 0xf2, 0xf7); // the cabin's bare floor
        for (std::size_t i = 0; i < w.location.size(); ++i) {
            const QPoint m = w.Shape1[i]->geometry().center();
            const QPoint l = w.location[i]->geometry().center();
            for (const QPoint& p : {m, l}) {
                const QRgb px = plan.pixel(p);
                EXPECT_NE(px, qRgb(255, 255, 255)) << "station " << i << " at " << p.x() << "," << p.y();
                EXPECT_NE(px, floor) << "station " << i << " at " << p.x() << "," << p.y();
            }
        }
    }
}

// Renders each window with a few loads and its charts for a look by eye.
TEST_F(LabelWindowDesign, RendersPlanMarkersAndCharts)
{
    const QString out = QCoreApplication::applicationDirPath() + QStringLiteral("/renders");
    QDir().mkpath(out);
    // The aircraft pictures come from the working folder, as the program's do.
    const QDir pictures(QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/../../assets/aircraft"));
    for (const LabelWindowType* type : kTypes) {
        SCOPED_TRACE(type->typeKey().toStdString());
        QFile::copy(pictures.filePath(type->pictureFile()), dir.filePath(type->pictureFile()));
        resetState();
        auto w = open(*type);
        scriptDraws({0.3f});
        w->mnumed_Click();
        const int coPilot = type->firstPassenger - 1;
        answers = {QStringLiteral("190")};
        w->location_Click(coPilot);
        const QImage shot = w->grab().toImage();
        const QString file = out + QLatin1Char('/') + type->pictureFile().section(QLatin1Char('.'), 0, 0) +
                             QStringLiteral(".png");
        ASSERT_TRUE(shot.save(file)) << file.toStdString();

        // A loaded station shows its green marker on the plan.
        const QPoint m = w->Shape1[static_cast<std::size_t>(coPilot)]->geometry().center() + w->seatPlan->geometry().topLeft() +
                         w->client()->geometry().topLeft();
        EXPECT_EQ(shot.pixel(m), qRgb(0, 255, 0));
    }
}

} // namespace
} // namespace stavell::regional::test
