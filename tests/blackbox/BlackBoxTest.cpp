/*
 * Replays one fixed session over the demo's aircraft and compares a text record of it with a
 * stored one. For each type it chooses the aircraft, opens its load window, applies the light,
 * medium and heavy loads and saves after each, adding lines to out_ along the way. Clock, date,
 * random numbers, prompts and folder names are pinned so that two runs of the same program give
 * the same lines. Readable lines cover the values worth reading in a failure, and short digests
 * cover files and the remaining controls.
 */
#include "core/LoadWindow.h"
#include "core/LoadWindows.h"
#include "core/MainWindow.h"
#include "model/LoadState.h"

#include "freighter/Freighter.h"
#include "jets/Jets.h"
#include "regional/Regional.h"

#include "forms/Controls.h"
#include "forms/Dialogs.h"
#include "support/ScriptedPrompts.h"
#include "support/SharedState.h"
#include "support/WorkingFolder.h"
#include "forms/PictureBox.h"
#include "forms/Random.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <vector>

namespace {

using namespace stavell;

// The simulator's folder of each type in the demo, as its settings name it.
QStringList demoEntries()
{
    QFile f(QStringLiteral(STAVELL_DEMO_DIR "/stavell.ini"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // The first two lines are the simulator folder and the entry count, so the entries start at
    // the third.
    return lines.mid(2);
}

// Keeps 16 hex digits, the first 8 bytes of the hash, which is enough to notice a change and keeps
// the record short.
QByteArray digest(const QByteArray& data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex().left(16);
}

// A file that cannot be opened is recorded as a word of its own, which no digest of 16 hex digits
// can equal. A backup that appears or disappears therefore shows up as a changed line.
QByteArray fileDigest(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArrayLiteral("missing");
    return digest(f.readAll());
}

// Puts one drawing operation on one line. Nine significant digits are enough to tell any two
// different float values apart, so even a tiny shift in a chart changes the record.
QString opText(const forms::DrawOp& op)
{
    return QStringLiteral("%1 %2 %3 %4 %5 r%6 c%7 f%8/%9 %10 %11%12%13")
        .arg(op.kind)
        .arg(double(op.x1), 0, 'g', 9)
        .arg(double(op.y1), 0, 'g', 9)
        .arg(double(op.x2), 0, 'g', 9)
        .arg(double(op.y2), 0, 'g', 9)
        .arg(double(op.radius), 0, 'g', 9)
        .arg(op.color)
        .arg(op.fillColor)
        .arg(op.fillStyle)
        .arg(op.text)
        .arg(op.fontSize)
        .arg(op.bold ? QStringLiteral(" bold") : QString())
        .arg(op.italic ? QStringLiteral(" italic") : QString());
}

class BlackBox : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        // Seconds and date are fixed because values taken from the real clock would make the
        // record differ from run to run.
        forms::setSecondsSource([] { return 37; });
        forms::setTodaySource([] { return QDate(2024, 3, 5); });
        testsupport::scriptPrompts(noAnswers_, prompts_); // every prompt cancelled
        forms::setMessageHandler([this](const QString&, const QString& text) {
            QString shown = text;
            // The working folder's path may differ between runs, so a message that quotes it is
            // recorded with a fixed mark in its place.
            shown.replace(QDir::toNativeSeparators(dir_.path()), QStringLiteral("<dir>"));
            out_ << QStringLiteral("message: ") + shown;
        });
        regional::registerWindows();
        jets::registerWindows();
        freighter::registerWindows();
    }

    // No event loop runs in the test, so deletions put off with deleteLater() have to be delivered
    // by hand. This happens before the fixture's members, the working folder among them, are
    // destroyed.
    void TearDown() override
    {
        destroyWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QString sim() const { return dir_.filePath(QStringLiteral("sim")); }

    void copyDemoSimulator() const
    {
        const QString from = QStringLiteral(STAVELL_DEMO_DIR "/sim");
        QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            // What is left after cutting the source folder still begins with its slash, so it can
            // be appended to sim() directly.
            const QString to = sim() + file.mid(from.size());
            // QFile::copy does not create folders, so the target's folder has to exist first.
            QDir().mkpath(QFileInfo(to).absolutePath());
            ASSERT_TRUE(QFile::copy(file, to)) << to.toStdString();
        }
    }

    void record(const QString& what, const QString& value) { out_ << what + QStringLiteral(": ") + value; }

    // Records the aircraft's cfg, its backup and the load file in the working folder, always in
    // this order, because the record is compared line by line.
    void recordFiles(const QString& key, const QString& folder, const QString& step)
    {
        const QString cfg = sim() + QStringLiteral("/aircraft/") + folder + QStringLiteral("/aircraft.cfg");
        record(step + QStringLiteral(" aircraft.cfg"), QString::fromLatin1(fileDigest(cfg)));
        record(step + QStringLiteral(" aircraft.cfg.bak"), QString::fromLatin1(fileDigest(cfg + QStringLiteral(".bak"))));
        record(step + QStringLiteral(" load file"), QString::fromLatin1(fileDigest(dir_.filePath(key + QStringLiteral(".cfg")))));
    }

    void recordSummary(const QString& step)
    {
        const MainWindow& m = form1();
        for (const QLabel* l : {m.lblbow, m.lblpax, m.lblmf, m.lbltot})
            record(step + QLatin1Char(' ') + l->objectName(), l->text());
    }

    // What the window shows: its status labels readably, every other label, marker and
    // picture as one digest.
    void recordWindow(LoadWindow& w, const QString& step)
    {
        for (const QLabel* l : {w.lblbow, w.lblpax, w.lblmf, w.lbltot, w.lblpass, w.lblmaxtow, w.lblmaxfuel,
                                w.warning})
            record(step + QLatin1Char(' ') + l->objectName(),
                   l->text() + QStringLiteral(" | colour %1%2")
                                   .arg(forms::foreColor(l))
                                   .arg(l->isVisibleTo(&w) ? QString() : QStringLiteral(" hidden")));
        for (const forms::PictureBox* chart : {w.Picture4, w.Picture3})
            for (const forms::DrawOp& op : chart->ops())
                record(step + QLatin1Char(' ') + chart->objectName(), opText(op));

        QByteArray rest;
        QList<QWidget*> children = w.findChildren<QWidget*>();
        // Sorting by object name keeps the digest independent of the order in which differently
        // named children were created. The sort is stable, so children that share a name stay in
        // the order findChildren gave them.
        std::stable_sort(children.begin(), children.end(),
                         [](const QWidget* a, const QWidget* b) { return a->objectName() < b->objectName(); });
        for (const QWidget* c : children) {
            // Visibility is taken relative to the window, so it tells whether the control itself
            // is hidden even when the window is not on screen.
            rest += c->objectName().toUtf8() + ' ' + c->toolTip().toUtf8() + (c->isVisibleTo(&w) ? " v" : " h");
            if (const auto* l = qobject_cast<const QLabel*>(c))
                rest += ' ' + l->text().toUtf8();
            if (const auto* p = qobject_cast<const forms::PictureBox*>(c))
                for (const forms::DrawOp& op : p->ops())
                    rest += opText(op).toUtf8() + '\n';
            rest += '\n';
        }
        record(step + QStringLiteral(" controls"), QString::fromLatin1(digest(rest)));

        const LoadState& s = state();
        QByteArray weights;
        // The whole weight array goes into the digest, so a stray value in a station the window
        // does not show is noticed as well.
        for (float v : s.stations.stationWeight)
            weights += QByteArray::number(double(v), 'g', 9) + ',';
        record(step + QStringLiteral(" weights"), QString::fromLatin1(digest(weights)));
        record(step + QStringLiteral(" status"), QStringLiteral("pax %1 fuel %2 passengers %3 containers %4")
                                                     .arg(double(s.status.paxWeight), 0, 'g', 9)
                                                     .arg(double(s.status.allowableFuel), 0, 'g', 9)
                                                     .arg(double(s.status.passengerCount), 0, 'g', 9)
                                                     .arg(s.status.occupiedCargoCount));
    }

    const testsupport::SharedState shared_;
    const testsupport::WorkingFolder dir_;
    std::deque<QString> noAnswers_;
    std::vector<testsupport::Prompt> prompts_;
    QStringList out_;
};

TEST_F(BlackBox, EveryTypeLoadsAndSavesAsRecorded)
{
    const QStringList entries = demoEntries();
    // The same number is written as the count line of the settings file below, so the two have to
    // change together.
    ASSERT_EQ(entries.size(), 14);
    copyDemoSimulator();
    {
        QFile ini(dir_.filePath(QStringLiteral("stavell.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        // Same layout as the demo's settings, but with the simulator folder pointing at the copy,
        // so that saving never touches the demo itself.
        ini.write(sim().toUtf8() + "\r\n14\r\n" + entries.join(QStringLiteral("\r\n")).toUtf8() + "\r\n");
    }

    MainWindow& main = form1();
    main.Form_Load();
    main.show();
    recordSummary(QStringLiteral("start"));

    // The heavy load's menu item goes by one of two names depending on the window; the first name
    // found is used.
    const struct {
        const char* name;
        QStringList items;
    } loads[] = {{"light", {"mnulight"}}, {"medium", {"mnumed"}}, {"heavy", {"mnuheav", "mnuhev"}}};

    for (const QString& entry : entries) {
        const QString key = entry.section(QLatin1Char(','), 0, 0);
        // Takes everything after the first comma, so a folder name that contains a comma stays
        // whole.
        const QString folder = entry.section(QLatin1Char(','), 1);
        SCOPED_TRACE(key.toStdString());
        const int index = main.Combo1->findText(key);
        ASSERT_GE(index, 0);
        main.Combo1->setCurrentIndex(index);
        main.Combo1_Click();
        recordFiles(key, folder, key + QStringLiteral(" chosen"));
        recordSummary(key + QStringLiteral(" chosen"));

        main.Command2_Click();
        LoadWindow* w = loadWindowFor(key);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible());
        recordWindow(*w, key + QStringLiteral(" adjust"));

        for (const auto& load : loads) {
            const QString step = key + QLatin1Char(' ') + QLatin1String(load.name);
            QAction* item = nullptr;
            for (const QString& name : load.items)
                if (!item)
                    item = w->findChild<QAction*>(name);
            ASSERT_NE(item, nullptr) << load.name;
            // Restarting the random numbers before each load makes its result independent of how
            // many were drawn by the steps before it.
            forms::resetRnd();
            item->trigger();
            recordWindow(*w, step);
            QAction* save = w->findChild<QAction*>(QStringLiteral("mnusave"));
            ASSERT_NE(save, nullptr);
            save->trigger();
            recordFiles(key, folder, step + QStringLiteral(" saved"));
        }
        w->close();
        recordSummary(key + QStringLiteral(" closed"));
    }

    QFile expectedFile(QStringLiteral(STAVELL_BLACKBOX_RECORD));
    // Without a readable record the expected list is empty, so the run fails but still writes its
    // own record below.
    const QStringList expected = expectedFile.open(QIODevice::ReadOnly)
                                     ? QString::fromUtf8(expectedFile.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                     : QStringList();
    if (expected == out_)
        return;

    // Runs to the longer list's end; value() gives an empty string past the end of the shorter
    // one, so surplus lines count as differences too. With 100 lines recorded and 103 now, the
    // last three are compared with nothing. At most 20 differences are printed.
    const qsizetype n = std::max(expected.size(), out_.size());
    int shown = 0;
    for (qsizetype i = 0; i < n && shown < 20; ++i) {
        const QString e = expected.value(i);
        const QString a = out_.value(i);
        if (e != a) {
            ADD_FAILURE() << "line " << i + 1 << "\n  recorded: " << e.toStdString() << "\n  now:      " << a.toStdString();
            ++shown;
        }
    }
    // This run's record, to compare whole or to take as the new one.
    const QString actualPath = QDir::temp().filePath(QStringLiteral("stavell-blackbox-record.txt"));
    QFile actual(actualPath);
    if (actual.open(QIODevice::WriteOnly))
        actual.write(out_.join(QLatin1Char('\n')).toUtf8() + '\n');
    // Reached only when the lists differ, so the test fails here even if no single line was
    // reported.
    ADD_FAILURE() << "this run's record: " << actualPath.toStdString();
}

} // namespace
