/*
 * Checks that reading the settings again under an open jet window does not move the program to
 * another aircraft type. Each case opens the Configure window, then the jet's window, triggers a
 * re-read, and goes on to load a seat and save. File contents taken beforehand show that the jet's
 * two files changed and the Beech's did not. KeptFile puts the jet's files back after each case,
 * so the next one starts from the same data.
 */
#include "ProgramFixture.h"

#include "core/ConfigureWindow.h"
#include "forms/Dialogs.h"
#include "forms/PictureBox.h"
#include "jets/JetWindow.h"
#include "model/LoadState.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <utility>

namespace stavell::apptest {
namespace {

using AdjustedWindowTest = ProgramTest;

// A missing or unreadable file gives an empty array, the same as an empty file.
QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A file as it was, put back when this goes: absent files are removed again.
class KeptFile {
public:
    // path_ must stay the first member declared: the other two are initialised from it, after the
    // parameter has been moved away.
    explicit KeptFile(QString path)
        : path_(std::move(path))
        , there_(QFile::exists(path_))
        , bytes_(contents(path_))
    {
    }
    // Removing first covers both cases: an absent file stays absent, and an existing one is
    // written anew from its kept bytes.
    ~KeptFile()
    {
        QFile::remove(path_);
        QFile f(path_);
        if (there_ && f.open(QIODevice::WriteOnly))
            f.write(bytes_);
    }
    // A copy would write the file back a second time, at the end of its own life.
    KeptFile(const KeptFile&) = delete;
    KeptFile& operator=(const KeptFile&) = delete;

    const QByteArray& bytes() const { return bytes_; }

private:
    QString path_;
    bool there_;
    QByteArray bytes_;
};

// The loop does not stop at a match, so the last entry of that name wins. Without a match the path
// is empty.
QString aircraftCfgOf(const QString& key)
{
    const Settings& s = state().settings;
    QString found;
    for (int i = 0; i < s.aircraftCount; ++i)
        if (s.entries[static_cast<std::size_t>(i)].aircraftName == key)
            found = s.simFolder + QStringLiteral("/aircraft/") + s.entries[static_cast<std::size_t>(i)].aircraftFolder +
                    QStringLiteral("/aircraft.cfg");
    return found;
}

// While the B737-300's window is shown, the Configure window reads the settings again:
// the window still shows, clicks into and saves the B737-300 alone.
TEST_F(AdjustedWindowTest, TheConfigureWindowRereadingTheSettingsLeavesTheShownWindowItsType)
{
    const QString jet = QStringLiteral("B737-300");
    struct Case {
        const char* what;
        std::function<void()> reread;
    };
    const Case cases[] = {
        {"closing the Configure window", [] { Form4().close(); }},
        {"typing in its simulator folder box",
         [] {
             QLineEdit* box = Form4().simdir;
             box->end(false);
             box->insert(QStringLiteral("/")); // still the simulator: stored and read again
             box->backspace();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray beechFile = contents(QStringLiteral("Beech 1900D.cfg"));
        const QByteArray beechCfg = contents(aircraftCfgOf(QStringLiteral("Beech 1900D")));
        const KeptFile jetFile(jet + QStringLiteral(".cfg"));
        const KeptFile jetCfg(aircraftCfgOf(jet));
        // Emptied so that the check for messages below speaks for this case alone.
        messages.clear();
        form1().mnuconfigair_Click(); // the Configure window left open
        auto& window = static_cast<jets::JetWindow&>(adjust(jet));
        const QString shownWeight = window.lblbow->text();

        c.reread();
        EXPECT_EQ(typeKey(), jet);
        EXPECT_EQ(window.lblbow->text(), shownWeight);

        // A seat answered and the load saved, as the user does next.
        forms::setInputBoxHandler([](const QString&, const QString&, const QString&) { return QStringLiteral("150"); });
        const auto& st = state().stations;
        // Crew take the lower indexes: with a count of 2 they are 0 and 1, and the seat is 2.
        const int seat = static_cast<int>(state().layout.crewStationCount); // the first passenger
        // Plot points are in twips, 15 to a pixel, so a plot value of 1500 is clicked at pixel
        // 100.
        QTest::mouseClick(window.Picture1, Qt::LeftButton, {},
                          QPoint(qRound(st.stationPlotX[seat] / 15.0), qRound(st.stationPlotY[seat] / 15.0)));
        forms::setInputBoxHandler({});
        EXPECT_FLOAT_EQ(st.stationWeight[seat], 150);
        window.findChild<QAction*>(QStringLiteral("mnusave"))->trigger();

        // Both files must differ, or the unchanged Beech files would prove nothing about where the
        // save went.
        EXPECT_NE(contents(jet + QStringLiteral(".cfg")), jetFile.bytes());
        EXPECT_NE(contents(aircraftCfgOf(jet)), jetCfg.bytes());
        EXPECT_EQ(contents(QStringLiteral("Beech 1900D.cfg")), beechFile);
        EXPECT_EQ(contents(aircraftCfgOf(QStringLiteral("Beech 1900D"))), beechCfg);
        EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();

        close(window);
        EXPECT_EQ(typeKey(), form1().Combo1->currentText());
        // The typing case leaves the Configure window open; the closing case has already shut it.
        if (configureWindowLoaded())
            Form4().close();
    }
}

} // namespace
} // namespace stavell::apptest
