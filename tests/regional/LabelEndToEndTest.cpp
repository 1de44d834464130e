/*
 * Plays whole sessions through the main window and real files in a temporary folder: choose an
 * aircraft, open its label window, click in weights, save, close and open again. It checks both
 * files a save writes, the simulator's aircraft.cfg and the program's own load file named after
 * the type, and that closing brings back the saved loads. The last test skips the main window and
 * compares what set-up and re-load each restore.
 */
#include "LabelTestFixture.h"

#include "regional/Beech.h"
#include "regional/Emb120.h"
#include "regional/Regional.h"

#include "core/LoadWindows.h"
#include "core/MainWindow.h"
#include "forms/Shape.h"
#include "model/Catalogue.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QTimer>

namespace stavell::regional::test {
namespace {

// An ASSERT in a helper leaves only the helper, so the calling test goes on after a failure here.
// Opening replaces an existing file, and f closes on return, so the program then finds the data on
// disk.
void write(const QString& file, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// A file that cannot be opened reads as empty, like one without content.
QByteArray read(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class LabelEndToEnd : public LabelFixture {
protected:
    void SetUp() override
    {
        LabelFixture::SetUp();
        registerLabelWindows();
    }

    // Order matters: the windows go first, while the folder and the scripted handlers still exist.
    // Widgets released with deleteLater() are deleted only once that event is handled, and no
    // event loop runs between tests, so the events are sent by hand.
    void TearDown() override
    {
        destroyWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        LabelFixture::TearDown();
    }

    QString sim() const { return dir.filePath(QStringLiteral("sim")); }
    // The folder emb has to match the part after the comma in the EMB-120's entry in stavell.ini.
    QString aircraftCfg() const { return sim() + QStringLiteral("/aircraft/emb/aircraft.cfg"); }
};

TEST_F(LabelEndToEnd, ChooseAdjustClickSaveAndClose)
{
    write(sim() + QStringLiteral("/fs2000.exe"), {});
    write(sim() + QStringLiteral("/aircraft/dash8/aircraft.cfg"), "[fltsim.0]\r\n");
    // An old station entry with another section after it: the save must replace the first and keep
    // the second.
    write(aircraftCfg(), "[fltsim.0]\r\ntitle=EMB\r\n\r\n[WEIGHT_AND_BALANCE]\r\nstation_load.0 = 1, 2, 3, 4\r\n"
                         "\r\n[flaps.0]\r\ntype=1\r\n");
    // stavell.ini holds the simulator folder, the number of entries, then one line per aircraft
    // with its type and folder.
    write(dir.filePath(QStringLiteral("stavell.ini")),
          sim().toUtf8() + "\r\n2\r\nDHC-8-300,dash8\r\nEmpraer EMB_120,emb\r\n");

    MainWindow& main = form1();
    main.Form_Load();
    main.show();
    main.Combo1->setCurrentIndex(main.Combo1->findText(QStringLiteral("Empraer EMB_120")));
    main.Combo1_Click();
    ASSERT_EQ(typeKey(), QStringLiteral("Empraer EMB_120"));

    main.Command2_Click();
    LabelWindow& w = Emb120();
    ASSERT_TRUE(w.isVisible());
    EXPECT_FALSE(main.isVisible());
    EXPECT_EQ(state().layout.stationCount, 33.0f);

    answers = {QStringLiteral("150"), QStringLiteral("95.6")};
    w.location_Click(10);
    w.location_Click(31);
    EXPECT_EQ(w.lblpass->text(), QStringLiteral("Passengers  2 / 30"));
    // Goes through the menu action, so its connection to the handler is tested too; trigger() runs
    // it before returning.
    w.findChild<QAction*>(QStringLiteral("mnusave"))->trigger();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();

    const QByteArray cfg = read(aircraftCfg());
    EXPECT_TRUE(cfg.contains("// Empraer EMB_120 configuration one class 30 passangers.\r\n"));
    EXPECT_TRUE(cfg.contains("max_number_of_stations = 33\r\n"));
    EXPECT_TRUE(cfg.contains("station_load.10 = 150, -0.5, -3.0, 0.0 // Passenger 4A\r\n"));
    // aircraft.cfg takes whole pounds, so 95.6 becomes 96 here, while the load file below keeps
    // 95.6.
    EXPECT_TRUE(cfg.contains("station_load.31 = 96, -19.0, 3.0, 0.0 // Passenger 10D\r\n"));
    EXPECT_TRUE(cfg.contains("station_load.32 = 0, -22.0, 0.0, 0.0 // Cargo\r\n"));
    EXPECT_FALSE(cfg.contains("station_load.0 = 1, 2, 3, 4"));
    EXPECT_TRUE(cfg.endsWith("[flaps.0]\r\ntype=1\r\n"));
    EXPECT_TRUE(QFile::exists(aircraftCfg() + QStringLiteral(".bak")));

    const QByteArray loads = read(dir.filePath(QStringLiteral("Empraer EMB_120.cfg")));
    EXPECT_TRUE(loads.startsWith("33,25353,24450,15741,22245,5522\r\n32,1,0,2,0,30,0\r\n"));
    EXPECT_TRUE(loads.contains("\"Passenger 4A\",-0.5,-3,0,150\r\n"));
    EXPECT_TRUE(loads.contains("\"Passenger 10D\",-19,3,0,95.6\r\n"));

    // An unsaved load goes when the window closes; the saved ones come back.
    answers = {QStringLiteral("200")};
    w.location_Click(20);
    w.close();
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(weight(20), 0.0f);
    EXPECT_EQ(weight(10), 150.0f);
    // 150 + 95.6 = 245.6, shown rounded; the unsaved 200 is not in it.
    EXPECT_EQ(main.lblpax->text(), QStringLiteral("PAX weight =  246 lb."));

    // "Adjust" again starts from the saved loads, with markers in step.
    main.Command2_Click();
    // Still the same window: closing hides it and leaves w valid.
    EXPECT_EQ(w.location[31]->toolTip(), QStringLiteral("Passenger 10D 96 lb."));
    EXPECT_TRUE(w.Shape1[31]->isVisibleTo(w.seatPlan));
    EXPECT_EQ(w.location[20]->toolTip(), QStringLiteral("Empty"));
    w.close();
}

// A message box runs its own event loop; this handler does the same until the events
// posted so far are handled, as the real box would before the user closes it.
TEST_F(LabelEndToEnd, StartUpTellsEachProblemOnceThoughMessageBoxesRunTheirOwnLoop)
{
    write(sim() + QStringLiteral("/fs2000.exe"), {});
    write(sim() + QStringLiteral("/aircraft/beech/aircraft.cfg"), "[fltsim.0]\r\n");
    write(dir.filePath(QStringLiteral("Beech 1900D.cfg")), "23,16950,16600,10615,15000,3578\r\nnot,a,count\r\n");
    // The last entry of a type decides its folder, and that one is not there.
    write(dir.filePath(QStringLiteral("stavell.ini")),
          sim().toUtf8() + "\r\n2\r\nBeech 1900D,beech\r\nBeech 1900D,missing\r\n");
    forms::setMessageHandler([this](const QString&, const QString& text) {
        // Noted before the loop starts, so a message raised from inside that loop comes after this
        // one in the list.
        messages << text;
        QEventLoop loop;
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
        loop.exec();
    });

    form1().Form_Load();
    // Lets anything Form_Load left posted run, so a problem told a second time would be counted
    // below.
    QCoreApplication::processEvents();

    ASSERT_EQ(messages.size(), 2) << messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(messages[0].contains(QStringLiteral("Beech 1900D.cfg"))) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(QStringLiteral("line 2"))) << messages[0].toStdString();
    EXPECT_TRUE(messages[1].contains(QDir::toNativeSeparators(sim() + QStringLiteral("/aircraft/missing"))))
        << messages[1].toStdString();
}

TEST_F(LabelEndToEnd, AnswersWhoseTotalNoSingleHoldsAreRefusedAndTheSavedLoadComesBack)
{
    write(sim() + QStringLiteral("/fs2000.exe"), {});
    write(aircraftCfg(), "[fltsim.0]\r\ntitle=EMB\r\n");
    write(dir.filePath(QStringLiteral("stavell.ini")), sim().toUtf8() + "\r\n1\r\nEmpraer EMB_120,emb\r\n");
    MainWindow& main = form1();
    main.Form_Load();
    main.Command2_Click();
    LabelWindow& w = Emb120();

    // Three of these fit a single, the fourth would carry the total to infinity.
    answers = {QStringLiteral("1e38"), QStringLiteral("1e38"), QStringLiteral("1e38"), QStringLiteral("1e38")};
    for (int i : {10, 11, 12, 13})
        w.location_Click(i);
    EXPECT_EQ(weight(12), 1e38f);
    EXPECT_EQ(weight(13), 0.0f);
    EXPECT_EQ(w.location[13]->toolTip(), QStringLiteral("Empty"));
    EXPECT_FALSE(w.Shape1[13]->isVisibleTo(w.seatPlan));
    // An infinite total would print as inf, or as nan once infinity is taken from infinity.
    for (QLabel* label : {w.lblbow, w.lblpax, w.lblmf, w.lbltot}) {
        EXPECT_FALSE(label->text().contains(QStringLiteral("inf"))) << label->text().toStdString();
        EXPECT_FALSE(label->text().contains(QStringLiteral("nan"))) << label->text().toStdString();
    }

    w.findChild<QAction*>(QStringLiteral("mnusave"))->trigger();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
    for (const QString& file : {aircraftCfg(), dir.filePath(QStringLiteral("Empraer EMB_120.cfg"))}) {
        EXPECT_FALSE(read(file).contains("inf")) << file.toStdString();
        EXPECT_FALSE(read(file).contains("nan")) << file.toStdString();
    }

    // The program's own load file is taken again.
    w.close();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(weight(12), 1e38f);
    EXPECT_EQ(state().status.paxWeight, 3e38f);
}

using LabelLifecycle = LabelFixture;

// Only the Beech 1900D's set-up re-loads by itself; the others show every station
// empty until their re-load redraws them.
TEST_F(LabelLifecycle, BeechSetUpBringsTheSavedLoadsBack)
{
    // The first set-up finds no load file and writes one with zero weights, which gives the test a
    // file to edit.
    auto first = open(beechType());
    const QString file = dir.filePath(QStringLiteral("Beech 1900D.cfg"));
    QByteArray text = read(file);
    // The fields are name, arm, lateral, vertical and weight. replace() does nothing when the text
    // is absent, so this makes sure the edit takes hold.
    ASSERT_TRUE(text.contains("\"Passenger 1A\",8,-2,0,0\r\n"));
    text.replace("\"Passenger 1A\",8,-2,0,0\r\n", "\"Passenger 1A\",8,-2,0,180\r\n");
    write(file, text);

    auto w = open(beechType());
    EXPECT_EQ(weight(3), 180.0f);
    EXPECT_EQ(state().status.paxWeight, 180.0f);
    EXPECT_EQ(w->location[3]->toolTip(), QStringLiteral("Passenger 1A 180 lb."));
    EXPECT_TRUE(w->Shape1[3]->isVisibleTo(w->seatPlan));
    // Re-loading over a loaded window must set the weights, not add to them.
    w->mnuload_Click();
    EXPECT_EQ(weight(3), 180.0f);
    EXPECT_EQ(w->location[3]->toolTip(), QStringLiteral("Passenger 1A 180 lb."));

    auto emb = open(emb120Type());
    emb->mnuload_Click(); // writes its own load file
    QByteArray embText = read(dir.filePath(QStringLiteral("Empraer EMB_120.cfg")));
    embText.replace("\"Cargo\",-22,0,0,0\r\n", "\"Cargo\",-22,0,0,400\r\n");
    write(dir.filePath(QStringLiteral("Empraer EMB_120.cfg")), embText);
    emb->Form_Load();
    EXPECT_EQ(emb->location[32]->toolTip(), QStringLiteral("Empty"));
    emb->mnuload_Click();
    EXPECT_EQ(weight(32), 400.0f);
    EXPECT_EQ(emb->location[32]->toolTip(), QStringLiteral("Cargo 400 lb."));
}

} // namespace
} // namespace stavell::regional::test
