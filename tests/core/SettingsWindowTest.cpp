/*
 * Puts a stavell.ini and a simulator folder tree on disk, runs loadini, saveini or the whole
 * Form_Load over them, and compares the list in Combo1, the shared settings, the messages told and
 * the file's bytes. loadini hands its count back through a reference, which the tests bind to the
 * settings' own aircraftCount, so argument and state are one variable. Form_Load goes further: it
 * also checks the folders and may write the file back. Windows and settings outlast a single call,
 * so tests that start several times in a loop destroy the windows first.
 */
#include "MainWindowTestSupport.h"

#include "core/ConfigureWindow.h"
#include "model/SettingsFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <sys/stat.h>
#include <unistd.h>

using namespace stavell;
using stavell::testing::WorkingFolderTest;

namespace {

// Reads the captions by index, so a comparison with the result checks order and duplicates too.
QStringList mainList()
{
    QStringList items;
    for (int i = 0; i < form1().Combo1->count(); ++i)
        items << form1().Combo1->itemText(i);
    return items;
}

} // namespace

using SettingsFileInFolder = WorkingFolderTest;

TEST_F(SettingsFileInFolder, LoadiniListsActiveEntriesAndDropsOneWhoseCfgWent)
{
    // Folders first, then the entry lines; DC-9-30F names a folder that is not among those made.
    simulatorWith({"0737", "beech"}, {"B737-300,0737", "Beech 1900D,beech", "DC-9-30F,nowhere"});

    float& count = state().settings.aircraftCount;
    form1().loadini(count);
    // The count covers the entries read, active or not: three here, with two in the list.
    EXPECT_EQ(count, 3.0f);
    EXPECT_EQ(mainList(), (QStringList{"B737-300", "Beech 1900D"}));
    EXPECT_EQ(form1().Combo1->currentText(), QStringLiteral("B737-300"));
    EXPECT_EQ(form1().Combo1->toolTip(), QStringLiteral("Select Aircraft Type"));
    EXPECT_FALSE(state().settings.entries[2].aircraftActive);

    // The folder itself stays, so the missing aircraft.cfg alone makes the entry inactive. The
    // second load must also rebuild the list, not append to it.
    QFile::remove(simFolder() + QStringLiteral("/aircraft/0737/aircraft.cfg"));
    form1().loadini(count);
    EXPECT_EQ(mainList(), QStringList{"Beech 1900D"});
    EXPECT_FALSE(state().settings.entries[0].aircraftActive);
    // An inactive entry keeps its folder name; the flag changes and the caption leaves the list.
    EXPECT_EQ(state().settings.entries[0].aircraftFolder, QStringLiteral("0737"));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(SettingsFileInFolder, SaveiniRoundTripKeepsALeadingZeroFolder)
{
    simulatorWith({"0737"}, {"B737-300,0737"});
    float& count = state().settings.aircraftCount;
    form1().loadini(count);
    const QByteArray before = ini();
    ASSERT_TRUE(form1().saveini(count));
    // The first comparison shows that saving changed nothing, the second pins the exact bytes. A
    // folder treated as a number would come back as 737.
    EXPECT_EQ(ini(), before);
    EXPECT_EQ(ini(), simFolder().toUtf8() + "\r\n1\r\nB737-300,0737\r\n");
}

TEST_F(SettingsFileInFolder, MissingFileGivesNoEntriesAndNoMessage)
{
    // Starts at 4 so that the 0 below must have been set by loadini.
    state().settings.aircraftCount = 4;
    float& count = state().settings.aircraftCount;
    form1().loadini(count);
    EXPECT_EQ(count, 0.0f);
    EXPECT_EQ(form1().Combo1->count(), 0);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("stavell.ini"))));
}

TEST_F(SettingsFileInFolder, MalformedFileIsReportedAndNotRewrittenByTheFolderCheck)
{
    makeSimulator();
    makeAircraft(QStringLiteral("757"));
    // Counts beyond the int range are as wrong as any other count above the lines.
    for (const char* count : {"3", "3000000000", "1e10"}) {
        SCOPED_TRACE(count);
        destroyWindows();
        messages.clear();
        const QByteArray broken = simFolder().toUtf8() + "\r\n" + count + "\r\nB757-200,757\r\n";
        writeFile(path(QStringLiteral("stavell.ini")), broken);

        form1().Form_Load();
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].contains(QStringLiteral("stavell.ini, line 4"))) << messages[0].toStdString();
        // The count drops to the entries really read, not the number claimed.
        EXPECT_EQ(state().settings.aircraftCount, 1.0f);
        EXPECT_EQ(mainList(), QStringList{"B757-200"});
        EXPECT_EQ(ini(), broken); // the verified folder did not write it back
        EXPECT_FALSE(Form4().isVisible());

        // Closing the folder window does save, even though it was never shown, and the count line
        // then says 1.
        Form4().close();
        EXPECT_EQ(ini(), simFolder().toUtf8() + "\r\n1\r\nB757-200,757\r\n");
    }
}

TEST_F(SettingsFileInFolder, FoldersNamedInAOneByteCodePageAreFoundAndKeptByTheirBytes)
{
    // The lone byte E9 is an accented e in a one-byte code page but no valid UTF-8, so these names
    // are built as bytes and made with mkdir.
    const QByteArray sim = QFile::encodeName(path(QStringLiteral("sim"))) + "\xe9";
    const QByteArray jet = sim + "/aircraft/caf\xe9";
    // mkdir makes one level at a time, so parents come first.
    for (const QByteArray& dir : {sim, sim + "/aircraft", jet})
        ASSERT_EQ(::mkdir(dir.constData(), 0755), 0);
    QString error;
    ASSERT_TRUE(forms::writeWholeFile(forms::NativePath(sim + "/fs2000.exe"), {}, &error));
    ASSERT_TRUE(forms::writeWholeFile(forms::NativePath(jet + "/aircraft.cfg"), "[fltsim.0]\r\n", &error));
    // No beech folder exists, so that entry stays inactive, yet its space, quotes and trailing
    // blank must survive the write.
    const QByteArray file = sim + "\r\n2\r\nB737-300,caf\xe9\r\nBeech 1900D, \"beech\" \r\n";
    writeFile(path(QStringLiteral("stavell.ini")), file);

    form1().Form_Load();
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    EXPECT_TRUE(Form4().Check2->isChecked()); // the simulator folder was found by its bytes
    EXPECT_EQ(ini(), file);                   // and the start wrote it back as it was
    EXPECT_EQ(mainList(), QStringList{"B737-300"});
    // The windows show the decoded letter while the file keeps the single byte.
    EXPECT_EQ(Form4().Valid_dir->text(), QStringLiteral("caf\u00e9"));
    EXPECT_EQ(Form4().simdir->text(), path(QStringLiteral("sim\u00e9")));

    // Qt cannot see these names to remove them.
    for (const QByteArray& f : {jet + "/aircraft.cfg", sim + "/fs2000.exe"})
        ::unlink(f.constData());
    // rmdir takes empty folders only: files go first, then folders from the deepest up.
    for (const QByteArray& dir : {jet, sim + "/aircraft", sim})
        ::rmdir(dir.constData());
}

TEST_F(SettingsFileInFolder, SaveFailureIsReportedAndLeavesWhatWasThere)
{
    QDir().mkpath(path(QStringLiteral("stavell.ini"))); // a folder where the file should be
    state().settings.simFolder = simFolder();
    EXPECT_FALSE(form1().saveini(0));
    // saveini tells the failure itself besides returning false, so a caller that reports it again
    // would tell it twice.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("stavell.ini"))) << messages[0].toStdString();
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("stavell.ini"))).isDir());
}

TEST_F(SettingsFileInFolder, SettingsFileFoundInAnyLetterCase)
{
    makeSimulator();
    writeFile(path(QStringLiteral("STAVELL.INI")), simFolder().toUtf8() + "\r\n0\r\n");
    float& count = state().settings.aircraftCount;
    form1().loadini(count);
    EXPECT_EQ(state().settings.simFolder, simFolder());
    EXPECT_TRUE(form1().saveini(count));
    // Saving goes to the file that was found; a fixed lower-case name would leave two files on a
    // case-sensitive disk.
    EXPECT_EQ(QDir(path(QString())).entryList(QDir::Files), QStringList{"STAVELL.INI"});
}

TEST_F(SettingsFileInFolder, UnreadableFileIsReportedAndGivesNoEntries)
{
    QDir().mkpath(path(QStringLiteral("stavell.ini"))); // there, but no file to read
    state().settings.aircraftCount = 2;
    form1().loadini(state().settings.aircraftCount);
    // Unlike a missing file, which gives 0 silently, one that is there but cannot be read is also
    // told.
    EXPECT_EQ(state().settings.aircraftCount, 0.0f);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Cannot read ") + path(QStringLiteral("stavell.ini"))))
        << messages[0].toStdString();
}

TEST_F(SettingsFileInFolder, StartRewritesTheFileOnlyWhenItsBytesChange)
{
    makeSimulator();
    makeAircraft(QStringLiteral("beech"));
    const QByteArray written = simFolder().toUtf8() + "\r\n1\r\nBeech 1900D,beech\r\n";
    struct Case { const char* name; QByteArray file; };
    const Case cases[] = {
        {"as the start writes it", written},
        {"LF line ends", simFolder().toUtf8() + "\n1\nBeech 1900D,beech\n"},
        {"a line past the entries", written + "left over\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        destroyWindows();
        resetState();
        writeFile(path(QStringLiteral("stavell.ini")), c.file);
        struct stat before {};
        ASSERT_EQ(::stat(QFile::encodeName(path(QStringLiteral("stavell.ini"))).constData(), &before), 0);

        form1().Form_Load();
        struct stat after {};
        ASSERT_EQ(::stat(QFile::encodeName(path(QStringLiteral("stavell.ini"))).constData(), &after), 0);
        // All three cases end with the same bytes: LF becomes CRLF and the line past the counted
        // entries is dropped.
        EXPECT_EQ(ini(), written);
        // A replaced file is a new one beside the old: the same inode is the file left alone.
        EXPECT_EQ(after.st_ino == before.st_ino, c.file == written);
        EXPECT_TRUE(messages.isEmpty());
    }
}
