/*
 * Drives the program through its windows as a user would and compares what it shows and writes,
 * line by line, with a stored record. The fixture fixes the clock, the date and the prompt
 * answers, so that a run can repeat exactly, and its helpers append their findings to out_. The
 * single test first loads and saves every demo type, then replays clicks and hovers on four of
 * them. Both passes share one program state and one folder, so the order of steps is part of the
 * recorded result. Only at the end is out_ compared, and on a difference the new record is written
 * out.
 */
#include "core/LoadWindow.h"
#include "core/LoadWindows.h"
#include "core/MainWindow.h"
#include "model/LoadState.h"

#include "freighter/Freighter.h"
#include "jets/Jets.h"
#include "regional/LabelWindow.h"
#include "regional/Regional.h"

#include "forms/Controls.h"
#include "forms/Dialogs.h"
#include "support/ScriptedPrompts.h"
#include "support/SharedState.h"
#include "support/WorkingFolder.h"
#include "forms/PictureBox.h"
#include "forms/Random.h"
#include "forms/Shape.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>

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
    // An empty list makes the test stop at its check for 14 entries.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // The first two lines are the simulator's folder and the number of types; the entries follow,
    // each as "key,folder". Skipping empty parts drops the piece after a final line break.
    QStringList lines = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    return lines.mid(2);
}

QByteArray digest(const QByteArray& data)
{
    // Sixteen hex digits, 64 bits of the hash, keep the record's lines short and still show a
    // changed byte.
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex().left(16);
}

QByteArray fileDigest(const QString& path)
{
    QFile f(path);
    // A file that is absent is a result to record, not an error; the word cannot be mistaken for a
    // digest of 16 hex digits.
    if (!f.open(QIODevice::ReadOnly))
        return QByteArrayLiteral("missing");
    return digest(f.readAll());
}

QString opText(const forms::DrawOp& op)
{
    // Nine significant digits are enough to tell any two float values apart, so even a change in
    // the last bit shows. Bold and italic bring their own leading space and leave nothing behind
    // when unset.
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

// What a hover adds to a plan beyond its repaint. A box's height and its top follow the
// font's measures, so only its left edge and its colours stand here.
QString hoverOpText(const forms::DrawOp& op)
{
    switch (op.kind) {
    case forms::DrawOp::Box:
        return QStringLiteral("box left %1 fill %2/%3 outline %4")
            .arg(double(op.x1), 0, 'g', 9)
            .arg(op.fillColor)
            .arg(op.fillStyle)
            .arg(op.color);
    case forms::DrawOp::Print:
        // The text, its size and its left edge are kept; its vertical place is left out, as for
        // the box.
        return QStringLiteral("print left %1 size %2:%3").arg(double(op.x1), 0, 'g', 9).arg(op.fontSize).arg(op.text);
    default:
        return opText(op);
    }
}

// The pointer as the user moves and presses it, at a point in the widget's pixels.
void sendMouse(QWidget* target, QEvent::Type type, QPointF at, Qt::MouseButton button)
{
    // The buttons argument is the state after the event: the button is held after a press, and
    // none is after a release or during a move. A move sent here is thus a plain hover, not a
    // drag.
    QMouseEvent event(type, at, target->mapToGlobal(at), button,
                      type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton, Qt::NoModifier);
    // sendEvent returns after the handlers have run, so callers can read the result at once, and
    // the event may live on the stack.
    QCoreApplication::sendEvent(target, &event);
}

void leftClick(QWidget* target, QPointF at)
{
    sendMouse(target, QEvent::MouseButtonPress, at, Qt::LeftButton);
    sendMouse(target, QEvent::MouseButtonRelease, at, Qt::LeftButton);
}

// The pixel of a plan picture under which a station is plotted.
QPointF plotPixel(int station)
{
    const auto& s = state().stations;
    const auto i = static_cast<std::size_t>(station);
    // Plot points are in twips. At 15 twips to the pixel, the figure PromptTest divides by, a
    // station at 1500, 3000 lies under pixel 100, 200.
    return QPointF(s.stationPlotX[i], s.stationPlotY[i]) / forms::kTwipsPerPixel;
}

// The first of the current type's stations of that name; entries beyond them keep the
// names of the type before.
int stationNamed(const QString& name)
{
    const auto& names = state().stations.stationName;
    // The smaller of the two counts keeps the search inside the array. With 20 stations in the
    // type, indexes 0 to 19 are searched and a name left at 20 is not found.
    const auto end = names.begin() + std::min<std::ptrdiff_t>(state().layout.typeStationCount(), names.size());
    const auto found = std::find(names.begin(), end, name);
    return found == end ? -1 : static_cast<int>(found - names.begin());
}

class BlackBox : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        // A constant second and a constant day keep results that depend on the clock the same in
        // every run.
        forms::setSecondsSource([] { return 37; });
        forms::setTodaySource([] { return QDate(2024, 3, 5); });
        testsupport::scriptPrompts(answers_, prompts_); // cancelled unless an answer is queued
        // The working folder's path can differ between runs, so it is replaced by a fixed mark
        // before the message enters the record. Messages join the other lines in the order they
        // appear.
        forms::setMessageHandler([this](const QString&, const QString& text) {
            QString shown = text;
            shown.replace(QDir::toNativeSeparators(dir_.path()), QStringLiteral("<dir>"));
            out_ << QStringLiteral("message: ") + shown;
        });
        // The windows are registered before the test asks loadWindowFor for one of them.
        regional::registerWindows();
        jets::registerWindows();
        freighter::registerWindows();
    }

    void TearDown() override
    {
        destroyWindows();
        // Deferred deletions wait for an event loop, and none runs here. They are carried out now,
        // while the members of the fixture still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QString sim() const { return dir_.filePath(QStringLiteral("sim")); }

    void copyDemoSimulator() const
    {
        const QString from = QStringLiteral(STAVELL_DEMO_DIR "/sim");
        QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            // The rest of the path keeps its leading slash: what follows `from` in
            // from/aircraft/x/aircraft.cfg is /aircraft/x/aircraft.cfg, which is appended to
            // sim().
            const QString to = sim() + file.mid(from.size());
            QDir().mkpath(QFileInfo(to).absolutePath());
            ASSERT_TRUE(QFile::copy(file, to)) << to.toStdString();
        }
    }

    void record(const QString& what, const QString& value) { out_ << what + QStringLiteral(": ") + value; }

    void recordFiles(const QString& key, const QString& folder, const QString& step)
    {
        // Three files are followed at each step: the type's aircraft.cfg in the copied simulator,
        // the .bak beside it, and the load file named after the key in the working folder. A write
        // to the wrong one shows as a changed or unchanged digest.
        const QString cfg = sim() + QStringLiteral("/aircraft/") + folder + QStringLiteral("/aircraft.cfg");
        record(step + QStringLiteral(" aircraft.cfg"), QString::fromLatin1(fileDigest(cfg)));
        record(step + QStringLiteral(" aircraft.cfg.bak"), QString::fromLatin1(fileDigest(cfg + QStringLiteral(".bak"))));
        record(step + QStringLiteral(" load file"), QString::fromLatin1(fileDigest(dir_.filePath(key + QStringLiteral(".cfg")))));
    }

    void recordSummary(const QString& step)
    {
        // These are the main window's own totals, read after choosing a type and again after its
        // load window has closed, so the record shows what the closing passed back.
        const MainWindow& m = form1();
        for (const QLabel* l : {m.lblbow, m.lblpax, m.lblmf, m.lbltot})
            record(step + QLatin1Char(' ') + l->objectName(), l->text());
    }

    // What the window shows: its status labels readably, every other label, marker and
    // picture as one digest.
    void recordWindow(LoadWindow& w, const QString& step)
    {
        // isVisibleTo asks whether the label would show if the window did, so "hidden" stands for
        // a label hidden within the window, whatever the state of the window itself.
        for (const QLabel* l : {w.lblbow, w.lblpax, w.lblmf, w.lbltot, w.lblpass, w.lblmaxtow, w.lblmaxfuel,
                                w.warning})
            record(step + QLatin1Char(' ') + l->objectName(),
                   l->text() + QStringLiteral(" | colour %1%2")
                                   .arg(forms::foreColor(l))
                                   .arg(l->isVisibleTo(&w) ? QString() : QStringLiteral(" hidden")));
        // The drawing operations of these two pictures are recorded one by one, so a difference
        // can be read from the record and not only seen in a digest.
        for (const forms::PictureBox* chart : {w.Picture4, w.Picture3})
            for (const forms::DrawOp& op : chart->ops())
                record(step + QLatin1Char(' ') + chart->objectName(), opText(op));

        QByteArray rest;
        QList<QWidget*> children = w.findChildren<QWidget*>();
        // Sorting by name frees the digest from the order in which differently named controls are
        // created. Those with equal names keep the order findChildren gave them, which the stable
        // sort preserves.
        std::stable_sort(children.begin(), children.end(),
                         [](const QWidget* a, const QWidget* b) { return a->objectName() < b->objectName(); });
        for (const QWidget* c : children) {
            // The labels and pictures recorded above are among these children too, so a change in
            // one of them also alters this digest.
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
        // The whole array is digested, not only the current type's stations, so weights left in
        // later entries count as well. Running the types in another order could change this line.
        for (float v : s.stations.stationWeight)
            weights += QByteArray::number(double(v), 'g', 9) + ',';
        record(step + QStringLiteral(" weights"), QString::fromLatin1(digest(weights)));
        record(step + QStringLiteral(" status"), QStringLiteral("pax %1 fuel %2 passengers %3 containers %4")
                                                     .arg(double(s.status.paxWeight), 0, 'g', 9)
                                                     .arg(double(s.status.allowableFuel), 0, 'g', 9)
                                                     .arg(double(s.status.passengerCount), 0, 'g', 9)
                                                     .arg(s.status.occupiedCargoCount));
    }

    // The type chosen in the main window's list.
    void choose(const QString& key)
    {
        MainWindow& main = form1();
        const int index = main.Combo1->findText(key);
        // A failed check leaves only this method, so the callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        ASSERT_GE(index, 0);
        main.Combo1->setCurrentIndex(index);
        // The handler is called directly after the index is set, so the choice is acted on before
        // this method returns.
        main.Combo1_Click();
    }

    // "Adjust" on the main window: the chosen type's load window, null unless it shows.
    static LoadWindow* adjust(const QString& key)
    {
        form1().Command2_Click();
        LoadWindow* w = loadWindowFor(key);
        // A window that exists but stays hidden counts as a failure too; the callers check for
        // null before using the result.
        return w && w->isVisible() ? w : nullptr;
    }

    // One click on the named station: on its label in a label window, on its plot point
    // on a drawn plan. A typed answer goes to the prompt if one opens; without one a
    // prompt is not expected (a loaded station empties at once) and is cancelled.
    void clickStation(LoadWindow& w, const char* plan, const QString& key, const char* station, const char* typed)
    {
        const QString name = QLatin1String(station);
        const int i = stationNamed(name);
        ASSERT_GE(i, 0) << station;
        const auto at = static_cast<std::size_t>(i);
        // Prompts from an earlier click would otherwise be recorded under this one.
        prompts_.clear();
        answers_.clear();
        if (typed)
            answers_.push_back(QLatin1String(typed));
        // The window's type decides how the station is reached. For a label window `plan` is null
        // and is not touched.
        auto* labels = qobject_cast<regional::LabelWindow*>(&w);
        if (labels) {
            QLabel* target = labels->location.at(at);
            leftClick(target, QRectF(target->rect()).center());
        } else {
            auto* picture = w.findChild<forms::PictureBox*>(QLatin1String(plan));
            ASSERT_NE(picture, nullptr) << plan;
            leftClick(picture, plotPixel(i));
        }
        // An answer that no prompt took must not be left for a later one.
        answers_.clear();

        const QString step = key + QStringLiteral(" click ") + name +
                             (typed ? QStringLiteral(" answering ") + QLatin1String(typed) : QString());
        // This also runs when nothing was typed, so an unexpected prompt adds a line and shows up
        // as a difference.
        for (const QString& prompt : testsupport::promptLines(prompts_))
            record(step + QStringLiteral(" prompt"), prompt);
        // The weight is read from the state after the click, so it shows what the program made of
        // the answer, for instance of "1500.7" or of "abc".
        QString shown = QString::number(double(state().stations.stationWeight[at]), 'g', 9);
        if (labels)
            shown += QStringLiteral(" | tooltip %1 | marker %2")
                         .arg(labels->location[at]->toolTip(), labels->Shape1[at]->isVisibleTo(labels)
                                                                   ? QStringLiteral("shown")
                                                                   : QStringLiteral("hidden"));
        record(step + QStringLiteral(" weight"), shown);
    }

    // The pointer moved onto the named station's plot point: what that adds to the plan's
    // repaint with the pointer in its top-left corner, away from every station.
    void hoverStation(LoadWindow& w, const char* plan, const QString& key, const char* station)
    {
        const int i = stationNamed(QLatin1String(station));
        ASSERT_GE(i, 0) << station;
        auto* picture = w.findChild<forms::PictureBox*>(QLatin1String(plan));
        ASSERT_NE(picture, nullptr) << plan;
        const QString step = key + QStringLiteral(" hover ") + QLatin1String(station);
        // The first move sets the baseline. If the plan then holds 40 operations and 43 after the
        // move onto the station, operations 40 to 42 are what the hover added.
        sendMouse(picture, QEvent::MouseMove, QPointF(0, 0), Qt::NoButton);
        const std::size_t repaint = picture->ops().size();
        sendMouse(picture, QEvent::MouseMove, plotPixel(i), Qt::NoButton);
        const std::vector<forms::DrawOp>& ops = picture->ops();
        // With no more operations than the baseline the hover drew nothing extra; the loop below
        // then has nothing to do, and the record still gets a line.
        if (ops.size() <= repaint)
            record(step, QStringLiteral("nothing"));
        for (std::size_t k = repaint; k < ops.size(); ++k)
            record(step, hoverOpText(ops[k]));
    }

    void save(LoadWindow& w, const QString& key, const QString& folder, const QString& step)
    {
        QAction* item = w.findChild<QAction*>(QStringLiteral("mnusave"));
        ASSERT_NE(item, nullptr);
        item->trigger();
        // The digests are taken straight after the menu entry has run, so they belong to this save
        // and not to a later one.
        recordFiles(key, folder, step + QStringLiteral(" saved"));
    }

    // Members are destroyed in reverse order, so the shared state, declared first, outlives the
    // working folder and the lists below it.
    const testsupport::SharedState shared_;
    const testsupport::WorkingFolder dir_;
    // clickStation queues at most one answer for each click; an empty queue means that a prompt is
    // cancelled.
    std::deque<QString> answers_;
    std::vector<testsupport::Prompt> prompts_;
    // The lines of this run in the order they arose, which is also the order of the stored record.
    QStringList out_;
};

TEST_F(BlackBox, EveryTypeLoadsAndSavesAsRecorded)
{
    const QStringList entries = demoEntries();
    // The same number is written into the settings below, so the two must change together.
    ASSERT_EQ(entries.size(), 14);
    copyDemoSimulator();
    {
        // The block closes the file, and so flushes it, before Form_Load runs. The layout is the
        // one demoEntries reads: folder, count, then the entries.
        QFile ini(dir_.filePath(QStringLiteral("stavell.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(sim().toUtf8() + "\r\n14\r\n" + entries.join(QStringLiteral("\r\n")).toUtf8() + "\r\n");
    }

    MainWindow& main = form1();
    main.Form_Load();
    main.show();
    recordSummary(QStringLiteral("start"));

    const struct {
        const char* name;
        // The heavy load's menu entry has one of two names, depending on the window; the first one
        // found is used.
        QStringList items;
    } loads[] = {{"light", {"mnulight"}}, {"medium", {"mnumed"}}, {"heavy", {"mnuheav", "mnuhev"}}};

    for (const QString& entry : entries) {
        const QString key = entry.section(QLatin1Char(','), 0, 0);
        // Everything after the first comma is the folder, so "A,b,c" gives the key "A" and the
        // folder "b,c".
        const QString folder = entry.section(QLatin1Char(','), 1);
        SCOPED_TRACE(key.toStdString());
        ASSERT_NO_FATAL_FAILURE(choose(key));
        // Recorded before the load window opens, so a file changed merely by choosing the type
        // would be noticed.
        recordFiles(key, folder, key + QStringLiteral(" chosen"));
        recordSummary(key + QStringLiteral(" chosen"));

        LoadWindow* w = adjust(key);
        ASSERT_NE(w, nullptr);
        recordWindow(*w, key + QStringLiteral(" adjust"));

        for (const auto& load : loads) {
            const QString step = key + QLatin1Char(' ') + QLatin1String(load.name);
            QAction* item = nullptr;
            for (const QString& name : load.items)
                if (!item)
                    item = w->findChild<QAction*>(name);
            ASSERT_NE(item, nullptr) << load.name;
            // Each load starts from the same random sequence, however many numbers the loads
            // before it drew.
            forms::resetRnd();
            item->trigger();
            recordWindow(*w, step);
            save(*w, key, folder, step);
        }
        w->close();
        // The summary is read after closing, when the last of the three loads, the heavy one, has
        // been saved.
        recordSummary(key + QStringLiteral(" closed"));
    }

    // What users do most, on one type of each window kind: clicks answered with a whole
    // weight, a decimal one and text that is no number, a loaded station emptied and
    // weighed again, the pointer over loaded stations, and a light load at clock second 0,
    // where every draw on the clock repeats the last number.
    struct Click {
        const char* station;
        const char* typed; // none: the station is loaded and empties
    };
    const struct {
        const char* key;
        const char* plan; // the drawn plan; none on a label window
        bool lightAtSecond0; // before the clicks
        std::vector<Click> clicks;
        std::vector<const char*> hovers;
    } scenes[] = {
        {"Empraer EMB_120", nullptr, true,
         {{"Passenger 1B", "185"}, {"Passenger 10A", "95.6"}, {"Passenger 10D", "abc"}},
         {}},
        {"CRJ-200ER", "Picture2", false,
         {{"Cargo", nullptr}, {"Cargo", "1500.7"}, {"Passenger 3A", "185"}, {"Passenger 4B", "abc"}},
         {"Cargo", "Passenger 3A"}},
        {"B737-300", "Picture1", false,
         {{"Lower Deck Cargo Forward", nullptr},
          {"Lower Deck Cargo Forward", "1500.7"},
          {"Passenger 1F", "185"},
          {"Passenger 3C", "abc"}},
         {"Lower Deck Cargo Forward", "Passenger 1F"}},
        {"DC-10-30F", "Picture1", true,
         {{"Container 1L", nullptr}, {"Container 1L", "1500.7"}, {"Pilot", "185"}, {"Co-Pilot", "abc"}},
         {"Container 1L", "Pilot"}},
    };
    // This pass works in the folder the first one left, with its saved loads on disk, so it cannot
    // be moved ahead without changing the record.
    for (const auto& scene : scenes) {
        const QString key = QLatin1String(scene.key);
        SCOPED_TRACE(scene.key);
        const auto entry = std::find_if(entries.begin(), entries.end(),
                                        [&](const QString& e) { return e.section(QLatin1Char(','), 0, 0) == key; });
        // Has to hold before the iterator is used for the folder; a misspelt key in a scene ends
        // here.
        ASSERT_NE(entry, entries.end());
        const QString folder = entry->section(QLatin1Char(','), 1);
        ASSERT_NO_FATAL_FAILURE(choose(key));
        LoadWindow* w = adjust(key);
        ASSERT_NE(w, nullptr);

        if (scene.lightAtSecond0) {
            const QString step = key + QStringLiteral(" light at second 0");
            QAction* light = w->findChild<QAction*>(QStringLiteral("mnulight"));
            ASSERT_NE(light, nullptr);
            forms::setSecondsSource([] { return 0; });
            forms::resetRnd();
            light->trigger();
            // The usual second returns as soon as the load is made, so that recording, saving and
            // the clicks run on the same clock as elsewhere.
            forms::setSecondsSource([] { return 37; });
            recordWindow(*w, step);
            save(*w, key, folder, step);
        }

        // The order matters: a click without an answer empties a loaded station, and the next one
        // on the same station can then be asked for a weight.
        for (const Click& click : scene.clicks)
            clickStation(*w, scene.plan, key, click.station, click.typed);
        recordWindow(*w, key + QStringLiteral(" clicked"));
        save(*w, key, folder, key + QStringLiteral(" clicked"));

        // Hovering comes after the clicks and the save, so the drawn text reflects the weights
        // just entered and the digests above are already taken.
        for (const char* station : scene.hovers)
            hoverStation(*w, scene.plan, key, station);
        w->close();
        recordSummary(key + QStringLiteral(" closed after the clicks"));
    }

    QFile expectedFile(QStringLiteral(STAVELL_BLACKBOX_RECORD));
    // A record that cannot be opened counts as empty, so the run fails and still writes its own
    // record. The final line break adds no line.
    const QStringList expected = expectedFile.open(QIODevice::ReadOnly)
                                     ? QString::fromUtf8(expectedFile.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                     : QStringList();
    if (expected == out_)
        return;

    const qsizetype n = std::max(expected.size(), out_.size());
    int shown = 0;
    // One inserted line shifts all that follow, so the report stops after 20 differences; the
    // whole record goes to the file below.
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
    // Opening for writing replaces the record of an earlier failed run. Lines are joined as the
    // comparison splits them, so the file can serve as the stored record unchanged.
    if (actual.open(QIODevice::WriteOnly))
        actual.write(out_.join(QLatin1Char('\n')).toUtf8() + '\n');
    ADD_FAILURE() << "this run's record: " << actualPath.toStdString();
}

} // namespace
