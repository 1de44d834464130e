#include "MainWindowTestSupport.h"

#include "core/ConfigureWindow.h"
#include "model/SettingsFile.h"

#include "forms/Files.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace stavell;
using stavell::testing::WorkingFolderTest;

namespace {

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
    simulatorWith({"0737", "beech"}, {"B737-300,0737", "Beech 1900D,beech", "DC-9-30F,nowhere"});

    // A reference to the count in the shared state and not a copy, so what loadini() stores
    // through it is seen by the windows as well.
    float& count = state().settings.aircraftCount;
    form1().loadini(count);
    // The count covers all entries of the file, including the DC-9 whose folder is missing, while
    // the list offers the two active ones.
    EXPECT_EQ(count, 3.0f);
    EXPECT_EQ(mainList(), (QStringList{"B737-300", "Beech 1900D"}));
    EXPECT_EQ(form1().Combo1->currentText(), QStringLiteral("B737-300"));
    EXPECT_EQ(form1().Combo1->toolTip(), QStringLiteral("Select Aircraft Type"));
    EXPECT_FALSE(state().settings.entries[2].aircraftActive);

    QFile::remove(simFolder() + QStringLiteral("/aircraft/0737/aircraft.cfg"));
    form1().loadini(count);
    EXPECT_EQ(mainList(), QStringList{"Beech 1900D"});
    EXPECT_FALSE(state().settings.entries[0].aircraftActive);
    // An entry that went inactive keeps its folder text, so a later save still writes it and the
    // aircraft can return with its cfg.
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
    EXPECT_EQ(ini(), before);
    // The folder is text and not a number: read as a number, "0737" would be saved as "737" and
    // name another folder.
    EXPECT_EQ(ini(), simFolder().toUtf8() + "\r\n1\r\nB737-300,0737\r\n");
}

TEST_F(SettingsFileInFolder, MissingFileGivesNoEntriesAndNoMessage)
{
    // Starts from a count other than 0, so the 0 below must come from loadini() and not from a
    // fresh state.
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
        EXPECT_EQ(state().settings.aircraftCount, 1.0f);
        EXPECT_EQ(mainList(), QStringList{"B757-200"});
        EXPECT_EQ(ini(), broken); // the verified folder did not write it back
        EXPECT_FALSE(Form4().isVisible());

        // Writing on close would put the corrected count of 1 over the user's line, although
        // nothing was edited.
        Form4().close(); // nothing changed: nothing to store
        EXPECT_EQ(ini(), broken);
    }
}

TEST_F(SettingsFileInFolder, FoldersNamedInAOneByteCodePageAreFoundAndKeptByTheirBytes)
{
    // The byte E9 is an e with acute accent in Latin-1 but does not form a character of UTF-8
    // here. The folders are made with mkdir() and raw bytes, because a QString name would be
    // encoded as UTF-8 and give a different folder.
    const QByteArray sim = QFile::encodeName(path(QStringLiteral("sim"))) + "\xe9";
    const QByteArray jet = sim + "/aircraft/caf\xe9";
    for (const QByteArray& dir : {sim, sim + "/aircraft", jet})
        ASSERT_EQ(::mkdir(dir.constData(), 0755), 0);
    QString error;
    ASSERT_TRUE(forms::writeWholeFile(forms::NativePath(sim + "/fs2000.exe"), {}, &error));
    ASSERT_TRUE(forms::writeWholeFile(forms::NativePath(jet + "/aircraft.cfg"), "[fltsim.0]\r\n", &error));
    // The quotes and spaces around "beech" are there to show that a line goes back byte for byte,
    // not put together again from its parsed parts. No such aircraft folder exists, so the entry
    // stays out of the main list.
    const QByteArray file = sim + "\r\n2\r\nB737-300,caf\xe9\r\nBeech 1900D, \"beech\" \r\n";
    writeFile(path(QStringLiteral("stavell.ini")), file);

    form1().Form_Load();
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    EXPECT_TRUE(Form4().Check2->isChecked()); // the simulator folder was found by its bytes
    EXPECT_EQ(ini(), file);                   // and the start wrote it back as it was
    EXPECT_EQ(mainList(), QStringList{"B737-300"});
    // On screen the byte appears as the letter it stands for, while the file keeps the single
    // byte.
    EXPECT_EQ(Form4().Valid_dir->text(), QStringLiteral("caf\u00e9"));
    EXPECT_EQ(Form4().simdir->text(), path(QStringLiteral("sim\u00e9")));

    // Qt cannot see these names to remove them.
    for (const QByteArray& f : {jet + "/aircraft.cfg", sim + "/fs2000.exe"})
        ::unlink(f.constData());
    // Innermost folder first, since rmdir() refuses a folder that still holds something.
    for (const QByteArray& dir : {jet, sim + "/aircraft", sim})
        ::rmdir(dir.constData());
}

TEST_F(SettingsFileInFolder, SaveFailureIsReportedAndLeavesWhatWasThere)
{
    QDir().mkpath(path(QStringLiteral("stavell.ini"))); // a folder where the file should be
    state().settings.simFolder = simFolder();
    EXPECT_FALSE(form1().saveini(0));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("stavell.ini"))) << messages[0].toStdString();
    // The failed save must not remove or replace what occupies the name.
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
    // Saving goes to the name that was found. On a file system that tells letter cases apart, a
    // fixed lower-case name would leave two settings files side by side.
    EXPECT_EQ(QDir(path(QString())).entryList(QDir::Files), QStringList{"STAVELL.INI"});
}

TEST_F(SettingsFileInFolder, UnreadableFileIsReportedAndGivesNoEntries)
{
    // Unlike a missing file, which passes without a message, something that exists but cannot be
    // read has to be reported.
    QDir().mkpath(path(QStringLiteral("stavell.ini"))); // there, but no file to read
    state().settings.aircraftCount = 2;
    form1().loadini(state().settings.aircraftCount);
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
    struct Case { const char* name; QByteArray file; QByteArray after; };
    const Case cases[] = {
        {"as the start writes it", written, written},
        {"LF line ends", simFolder().toUtf8() + "\n1\nBeech 1900D,beech\n", written},
        // A line typed by hand below the entries, the count not raised, is the user's.
        {"a line past the entries", written + "Beech 1900D,other\r\n", written + "Beech 1900D,other\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        destroyWindows();
        // The cases share one process, so windows and state are both reset; entries left from the
        // case before could otherwise hide a failed load.
        resetState();
        writeFile(path(QStringLiteral("stavell.ini")), c.file);
        struct stat before {};
        ASSERT_EQ(::stat(QFile::encodeName(path(QStringLiteral("stavell.ini"))).constData(), &before), 0);

        form1().Form_Load();
        struct stat after {};
        ASSERT_EQ(::stat(QFile::encodeName(path(QStringLiteral("stavell.ini"))).constData(), &after), 0);
        EXPECT_EQ(ini(), c.after);
        // A replaced file is a new one beside the old: the same inode is the file left alone.
        EXPECT_EQ(after.st_ino == before.st_ino, c.file == c.after);
        EXPECT_EQ(mainList(), QStringList{"Beech 1900D"}); // the count says what is offered
        EXPECT_TRUE(messages.isEmpty());
    }
}

TEST_F(SettingsFileInFolder, NoStepOfTheUserLosesALineOfAFileReadWithAProblem)
{
    makeSimulator();
    makeAircraft(QStringLiteral("beech"));
    const QString other = path(QStringLiteral("sim2"));
    writeFile(other + QStringLiteral("/fs2000.exe"), QByteArray());
    const QByteArray entries = "Beech 1900D,beech\r\nB737-300,b733\r\n";
    struct Case {
        const char* what;
        QByteArray countLine;
        bool told; // at the start
    };
    // The first four counts are not usable numbers of entries and give one message at the start.
    // The last is valid and merely smaller than the two lines below it, so it passes without a
    // message.
    const Case cases[] = {
        {"a count with a word", "7 aircraft", true},
        {"a count with decimals", "7.5", true},
        {"a negative count", "-1", true},
        {"an empty count line", "", true},
        {"a line past the count, added by hand", "1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        destroyWindows();
        resetState();
        messages.clear();
        // Everything after the simulator folder, kept as one piece so that each later check can
        // demand it unchanged behind whichever folder is stored.
        const QByteArray rest = "\r\n" + c.countLine + "\r\n" + entries;
        writeFile(path(QStringLiteral("stavell.ini")), simFolder().toUtf8() + rest);

        form1().Form_Load();
        EXPECT_EQ(messages.size(), c.told ? 1 : 0) << messages.join('\n').toStdString();
        EXPECT_EQ(ini(), simFolder().toUtf8() + rest);

        Form4().close();
        EXPECT_EQ(ini(), simFolder().toUtf8() + rest);

        // Configure > Aircraft, and a simulator folder typed in.
        form1().mnuconfigair_Click();
        QLineEdit* box = Form4().simdir;
        // With all text selected, insert() replaces the path in one change, so the box goes
        // straight from one valid folder to another.
        box->selectAll();
        box->insert(other);
        EXPECT_EQ(ini(), other.toUtf8() + rest);
        EXPECT_EQ(state().settings.simFolder, other);

        Form4().close();
        EXPECT_EQ(ini(), other.toUtf8() + rest);
    }
}

TEST_F(SettingsFileInFolder, AWorkingFolderNamedInAOneByteCodePageHoldsTheSettings)
{
    makeSimulator();
    makeAircraft(QStringLiteral("beech"));
    const QByteArray folder = QFile::encodeName(path(QStringLiteral("caf"))) + "\xe9";
    ASSERT_EQ(::mkdir(folder.constData(), 0755), 0);
    // This local name hides the fixture's ini(), which reads the file in the fixture's own folder
    // and not the one made here.
    const QByteArray ini = folder + "/stavell.ini";
    QString error;
    ASSERT_TRUE(forms::writeWholeFile(forms::NativePath(ini), simFolder().toUtf8() + "\r\n1\r\nBeech 1900D,beech\r\n",
                                      &error));
    // The settings file is looked for in the current folder of the process, so the test moves
    // there before the start.
    ASSERT_EQ(::chdir(folder.constData()), 0);

    form1().Form_Load();
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    EXPECT_EQ(mainList(), QStringList{"Beech 1900D"});
    EXPECT_TRUE(Form4().Check2->isChecked());
    EXPECT_FALSE(Form4().isVisible());

    // Back to the fixture's folder before the other one is removed, so the process does not stay
    // in a folder that no longer exists.
    ASSERT_EQ(::chdir(QFile::encodeName(path(QString())).constData()), 0);
    ::unlink(ini.constData());
    ::rmdir(folder.constData());
}

TEST_F(SettingsFileInFolder, AFileThatCannotBeWrittenIsToldOncePerEditOfTheFolderBox)
{
    simulatorWith({"beech"}, {"Beech 1900D,beech"});
    form1().Form_Load();
    Form4().show();
    ASSERT_TRUE(messages.isEmpty());

    rlimit old {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // Writing past the size limit raises SIGXFSZ, which ends the process by default. With the
    // signal ignored, the write fails with an error the program can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Copies the hard limit along with the soft one and lowers only the soft one, so the process
    // may raise it again afterwards.
    rlimit small = old;
    small.rlim_cur = 8; // shorter than any settings text
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);

    // Each keystroke leaves a folder that holds the simulator.
    QLineEdit* box = Form4().simdir;
    box->end(false);
    // "sim/" names the same folder as "sim" but is a different text, so it passes the simulator
    // check and has to be stored. That write fails and gives the first message; the Backspace
    // returns to the stored text, and the second "/" fails without another message.
    box->insert(QStringLiteral("/"));
    box->backspace();
    box->insert(QStringLiteral("/"));
    // Noted here and checked after the limit is lifted: a failing ASSERT returns from the test at
    // once and would leave the limit in force for the tests after it.
    const qsizetype inFirstEdit = messages.size();
    emit box->editingFinished(); // Enter, or the focus moving on
    box->backspace(); // the folder the file holds: nothing to write
    box->insert(QStringLiteral("/"));

    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(inFirstEdit, 1) << messages.join('\n').toStdString();
    // The second message belongs to the edit begun after editingFinished(), which makes the
    // program ready to report again.
    ASSERT_EQ(messages.size(), 2) << messages.join('\n').toStdString();
    EXPECT_TRUE(messages[1].startsWith(QStringLiteral("Cannot write"))) << messages[1].toStdString();
    EXPECT_EQ(ini(), simFolder().toUtf8() + "\r\n1\r\nBeech 1900D,beech\r\n");
}

TEST_F(SettingsFileInFolder, AWriteProtectedFileIsToldOnlyWhenSomethingIsToBeStored)
{
    simulatorWith({"beech"}, {"Beech 1900D,beech"});
    const QByteArray file = ini();
    const QByteArray name = QFile::encodeName(path(QStringLiteral("stavell.ini")));
    // Replacing a file needs write permission on its folder and not on the file, so a read-only
    // mark holds off a replacement only if the program checks for it.
    ASSERT_EQ(::chmod(name.constData(), 0444), 0);

    form1().Form_Load();
    Form4().show();
    Form4().close(); // nothing changed
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();

    const QString other = path(QStringLiteral("sim2"));
    writeFile(other + QStringLiteral("/fs2000.exe"), QByteArray());
    form1().mnuconfigair_Click();
    Form4().simdir->selectAll();
    Form4().simdir->insert(other);
    // The inserted path is one change, so it gives one message, and the protected file keeps its
    // old folder line.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("is not writable"))) << messages[0].toStdString();
    EXPECT_EQ(ini(), file);
    ::chmod(name.constData(), 0644);
}
