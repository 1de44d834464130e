/*
 * Checks the settings file from raw bytes up to the windows that use it. The first tests call
 * parseSettings, settingsText and settingsFields directly on text held in memory. The later ones
 * run in a working folder, put stavell.ini and simulator files on disk, go through form1() or the
 * folder lookups, and compare the shared settings, the Combo1 list, the collected messages and the
 * bytes on disk. The file holds the simulator folder, a count, then one name,folder line per
 * aircraft. Two rules recur: unedited lines are written back unchanged, and a malformed file still
 * yields the entries that could be read.
 */
#include "MainWindowTestSupport.h"

#include "core/ConfigureWindow.h"
#include "core/SettingsFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <sys/stat.h>
#include <unistd.h>

using namespace stavell;
using stavell::testing::WorkingFolderTest;

namespace {

// Sets only the name and folder and leaves the rest at its defaults, so settingsText has to
// compose the line from these two.
SettingsEntry entry(const char* name, const char* folder)
{
    SettingsEntry e;
    e.aircraftName = QString::fromUtf8(name);
    e.aircraftFolder = QString::fromUtf8(folder);
    return e;
}

QStringList mainList()
{
    QStringList items;
    for (int i = 0; i < form1().Combo1->count(); ++i)
        items << form1().Combo1->itemText(i);
    return items;
}

} // namespace

TEST(SettingsFile, WritesCrLfLinesAndReadsThemBack)
{
    const QList<SettingsEntry> entries = {entry("B737-300", "0737"), entry("Beech 1900D", "beech 1900")};
    const QByteArray text = settingsText(QStringLiteral("/sims/fs2000"), entries);
    EXPECT_EQ(text, QByteArray("/sims/fs2000\r\n2\r\nB737-300,0737\r\nBeech 1900D,beech 1900\r\n"));

    const SettingsFileContent back = parseSettings(text, QStringLiteral("stavell.ini"));
    EXPECT_TRUE(back.problem.isEmpty()) << back.problem.toStdString();
    EXPECT_EQ(back.simFolder, QStringLiteral("/sims/fs2000"));
    ASSERT_EQ(back.entries.size(), 2);
    EXPECT_EQ(back.entries[0].aircraftFolder, QStringLiteral("0737")); // a folder of digits stays text
    EXPECT_EQ(back.entries[1].aircraftName, QStringLiteral("Beech 1900D"));
    EXPECT_EQ(back.entries[1].aircraftFolder, QStringLiteral("beech 1900"));
}

TEST(SettingsFile, LinesNotEditedGoBackByteForByte)
{
    struct Case {
        const char* what;
        QByteArray file;
        const char* folderShown; // of the first entry
    };
    // The byte e9 alone is not valid UTF-8, so it is read as a one-byte character, while c3 a9 is
    // the UTF-8 form of the same letter. Both show the same folder name but must return as
    // different bytes.
    const Case cases[] = {
        {"a folder named in a one-byte code page", "C:\\fs2000\r\n1\r\nB737-300,caf\xe9\r\n", "caf\u00e9"},
        {"a simulator folder so named", "D:\\Jeux\\Simulateur \xe9t\xe9\r\n1\r\nB737-300,jet\r\n", "jet"},
        {"UTF-8", "/sims/fs\r\n1\r\nB737-300,caf\xc3\xa9\r\n", "caf\u00e9"},
        {"quotes, blanks and a field more", "sim\r\n2\r\n \"B737-300\" ,  my jet ,x\r\nBeech 1900D,\"b, c\"\r\n",
         "my jet"},
        {"a mark of UTF-8 before the first line", "\xef\xbb\xbfsim\r\n1\r\nB737-300,0737\r\n", "0737"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SettingsFileContent r = parseSettings(c.file, QStringLiteral("stavell.ini"));
        ASSERT_TRUE(r.problem.isEmpty()) << r.problem.toStdString();
        EXPECT_EQ(r.entries[0].aircraftFolder, QString::fromUtf8(c.folderShown));
        // The decoded texts alone could not restore quotes, blanks, the extra field or the
        // original encoding. The entries carry what their lines need, and simFolderLine does the
        // same for the first line.
        EXPECT_EQ(settingsText(r.simFolder, r.entries, r.simFolderLine), c.file);

        // An entry the user edits is written anew, in UTF-8; the others stay as they were.
        QList<SettingsEntry> edited = r.entries;
        edited[0].aircraftFolder = QStringLiteral("n\u00e9w");
        const QByteArray text = settingsText(r.simFolder, edited, r.simFolderLine);
        // In the quoted case this line loses its quotes, blanks and third field, since an edited
        // entry is composed again from name and folder alone.
        EXPECT_TRUE(text.contains("\r\nB737-300,n\xc3\xa9w\r\n")) << text.toStdString();
        // Editing an aircraft must not touch the first line, so its UTF-8 mark or one-byte folder
        // name survives.
        EXPECT_EQ(text.left(text.indexOf("\r\n")), c.file.left(c.file.indexOf("\r\n")));
    }
}

TEST(SettingsFile, FieldsDropBlanksAndQuotes)
{
    struct Case { const char* line; QStringList fields; };
    // Blanks around a field go, and a comma inside quotes does not split, so "dc8, cargo" is one
    // field. A trailing comma gives an empty second field, while no comma gives a single field. An
    // unclosed quote runs to the end of the line.
    const Case cases[] = {
        {"  B737-300 ,  my folder  ", {"B737-300", "my folder"}},
        {"\"DC-8-71F\",\"dc8, cargo\"", {"DC-8-71F", "dc8, cargo"}},
        {" \"quoted\"  , plain", {"quoted", "plain"}},
        {"name,", {"name", ""}},
        {"single", {"single"}},
        {"a,b,c", {"a", "b", "c"}},
        {"\"open quote", {"open quote"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(settingsFields(QString::fromUtf8(c.line)), c.fields) << c.line;
}

TEST(SettingsFile, ReadsLinesEndedByLfOrCrLf)
{
    const SettingsFileContent c = parseSettings("sim\n1\nB757-200, 757\n", QStringLiteral("stavell.ini"));
    EXPECT_TRUE(c.problem.isEmpty());
    ASSERT_EQ(c.entries.size(), 1);
    EXPECT_EQ(c.entries[0].aircraftFolder, QStringLiteral("757"));
}

TEST(SettingsFile, MalformedFilesKeepWhatCouldBeReadAndNameTheLine)
{
    QByteArray many = "sim\r\n25\r\n";
    for (int i = 0; i < 25; ++i)
        many += "B737-300,f" + QByteArray::number(i) + "\r\n";
    QByteArray eight;
    for (int i = 0; i < 8; ++i)
        eight += "B737-300,f" + QByteArray::number(i) + "\r\n";
    struct Case { QByteArray data; int kept; const char* where; };
    const Case cases[] = {
        {"", 0, "line 1:"},
        {"sim\r\n", 0, "line 2:"},
        {"sim\r\nthree\r\nB737-300,a\r\n", 0, "line 2:"},
        {"sim\r\n-1\r\n", 0, "line 2:"},
        {"sim\r\n1.5\r\nB737-300,a\r\n", 0, "line 2:"},
        {"sim\r\n3\r\nB737-300,a\r\nB757-200,b\r\n", 2, "line 5:"},
        {many, 21, "line 2:"},
        {"sim\r\n3000000000\r\n" + eight, 8, "line 11: aircraft entry 9 of 3000000000 is missing"},
        {"sim\r\n1e10\r\n" + eight, 8, "line 11: aircraft entry 9 of 10000000000 is missing"},
    };
    for (const Case& c : cases) {
        const SettingsFileContent r = parseSettings(c.data, QStringLiteral("/work/stavell.ini"));
        EXPECT_EQ(r.entries.size(), c.kept) << c.data.constData();
        EXPECT_TRUE(r.problem.contains(QStringLiteral("/work/stavell.ini"))) << r.problem.toStdString();
        EXPECT_TRUE(r.problem.contains(QLatin1String(c.where))) << r.problem.toStdString();
    }
    // The first 21 are kept, f0 to f20, and the surplus at the end is dropped.
    EXPECT_EQ(parseSettings(many, QStringLiteral("stavell.ini")).entries.last().aircraftFolder, QStringLiteral("f20"));
}

TEST(SettingsFile, TwentyOneEntriesAreNoProblem)
{
    QList<SettingsEntry> entries;
    // Exactly as many entries as there are slots, the largest number that is read without a
    // problem.
    for (int i = 0; i < kSettingsSlots; ++i)
        entries.append(entry("B767-300ER", "767"));
    const SettingsFileContent r = parseSettings(settingsText(QStringLiteral("sim"), entries), QStringLiteral("x"));
    EXPECT_TRUE(r.problem.isEmpty());
    EXPECT_EQ(r.entries.size(), kSettingsSlots);
}

using SettingsFileInFolder = WorkingFolderTest;

TEST_F(SettingsFileInFolder, LoadiniListsActiveEntriesAndDropsOneWhoseCfgWent)
{
    simulatorWith({"0737", "beech"}, {"B737-300,0737", "Beech 1900D,beech", "DC-9-30F,nowhere"});

    // The argument is a reference to the shared count itself, and loadini stores its result
    // through it. The count covers all three entries, although the one without an aircraft.cfg is
    // missing from the list.
    float& count = state().settings.aircraftCount;
    form1().loadini(count);
    EXPECT_EQ(count, 3.0f);
    EXPECT_EQ(mainList(), (QStringList{"B737-300", "Beech 1900D"}));
    EXPECT_EQ(form1().Combo1->currentText(), QStringLiteral("B737-300"));
    EXPECT_EQ(form1().Combo1->toolTip(), QStringLiteral("Select Aircraft Type"));
    EXPECT_FALSE(state().settings.entries[2].aircraftActive);

    QFile::remove(simFolder() + QStringLiteral("/aircraft/0737/aircraft.cfg"));
    // Each load looks at the disk again. The entry whose file went keeps its slot and folder and
    // is only marked inactive, without a message.
    form1().loadini(count);
    EXPECT_EQ(mainList(), QStringList{"Beech 1900D"});
    EXPECT_FALSE(state().settings.entries[0].aircraftActive);
    EXPECT_EQ(state().settings.entries[0].aircraftFolder, QStringLiteral("0737"));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(SettingsFileInFolder, CfgAndSimulatorAreFoundWhateverTheirLetterCase)
{
    writeFile(simFolder() + QStringLiteral("/FS2000.EXE"), QByteArray());
    writeFile(simFolder() + QStringLiteral("/Aircraft/CRJ/Aircraft.CFG"), QByteArray());
    EXPECT_TRUE(simulatorFolderVerified(simFolder()));
    EXPECT_TRUE(aircraftCfgPresent(simFolder(), QStringLiteral("crj")));
    // The whole folder name has to match; a mere beginning of it, "cr" for CRJ, does not.
    EXPECT_FALSE(aircraftCfgPresent(simFolder(), QStringLiteral("cr")));
    EXPECT_FALSE(simulatorFolderVerified(QString()));
}

TEST_F(SettingsFileInFolder, SaveiniRoundTripKeepsALeadingZeroFolder)
{
    simulatorWith({"0737"}, {"B737-300,0737"});
    float& count = state().settings.aircraftCount;
    form1().loadini(count);
    const QByteArray before = ini();
    // Read as a number, 0737 would come back as 737 and the bytes would differ.
    ASSERT_TRUE(form1().saveini(count));
    EXPECT_EQ(ini(), before);
    EXPECT_EQ(ini(), simFolder().toUtf8() + "\r\n1\r\nB737-300,0737\r\n");
}

TEST_F(SettingsFileInFolder, MissingFileGivesNoEntriesAndNoMessage)
{
    // A count left from before must be replaced by 0, not kept, when there is no file.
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
        // Each round needs fresh windows and an empty message list, or the single message expected
        // below could not be tied to this count.
        destroyWindows();
        messages.clear();
        const QByteArray broken = simFolder().toUtf8() + "\r\n" + count + "\r\nB757-200,757\r\n";
        writeFile(path(QStringLiteral("stavell.ini")), broken);

        form1().Form_Load();
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].contains(QStringLiteral("stavell.ini, line 4"))) << messages[0].toStdString();
        // The shared count is the number of entries read, not the number the file claims.
        EXPECT_EQ(state().settings.aircraftCount, 1.0f);
        EXPECT_EQ(mainList(), QStringList{"B757-200"});
        EXPECT_EQ(ini(), broken); // the verified folder did not write it back
        EXPECT_FALSE(Form4().isVisible());

        // Closing Form4 does write the file, with the count set to the one entry kept, so the next
        // start finds it well formed.
        Form4().close();
        EXPECT_EQ(ini(), simFolder().toUtf8() + "\r\n1\r\nB757-200,757\r\n");
        QCoreApplication::processEvents(); // the next start is a new action
    }
}

TEST_F(SettingsFileInFolder, FoldersNamedInAOneByteCodePageAreFoundAndKeptByTheirBytes)
{
    // These names are not valid UTF-8, so a QString cannot carry them to the file system; the
    // paths stay bytes and go straight to mkdir and NativePath.
    const QByteArray sim = QFile::encodeName(path(QStringLiteral("sim"))) + "\xe9";
    const QByteArray jet = sim + "/aircraft/caf\xe9";
    // Parents come first because mkdir creates one level at a time.
    for (const QByteArray& dir : {sim, sim + "/aircraft", jet})
        ASSERT_EQ(::mkdir(dir.constData(), 0755), 0);
    QString error;
    ASSERT_TRUE(forms::writeWholeFile(forms::NativePath(sim + "/fs2000.exe"), {}, &error));
    ASSERT_TRUE(forms::writeWholeFile(forms::NativePath(jet + "/aircraft.cfg"), "[fltsim.0]\r\n", &error));
    // The second aircraft has no folder on disk, so it stays out of the list, yet its blanks and
    // quotes must still be written back.
    const QByteArray file = sim + "\r\n2\r\nB737-300,caf\xe9\r\nBeech 1900D, \"beech\" \r\n";
    writeFile(path(QStringLiteral("stavell.ini")), file);

    form1().Form_Load();
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    EXPECT_TRUE(Form4().Check2->isChecked()); // the simulator folder was found by its bytes
    EXPECT_EQ(ini(), file);                   // and the start wrote it back as it was
    EXPECT_EQ(mainList(), QStringList{"B737-300"});
    EXPECT_EQ(Form4().Valid_dir->text(), QStringLiteral("caf\u00e9"));
    EXPECT_EQ(Form4().simdir->text(), path(QStringLiteral("sim\u00e9")));

    // Qt cannot see these names to remove them.
    for (const QByteArray& f : {jet + "/aircraft.cfg", sim + "/fs2000.exe"})
        ::unlink(f.constData());
    // Innermost first, since rmdir removes only empty directories.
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
    // Saving has to reuse the file that was found under its own spelling; a second stavell.ini
    // beside it would show up in this list.
    EXPECT_EQ(QDir(path(QString())).entryList(QDir::Files), QStringList{"STAVELL.INI"});
}

TEST_F(SettingsFileInFolder, UnreadableFileIsReportedAndGivesNoEntries)
{
    QDir().mkpath(path(QStringLiteral("stavell.ini"))); // there, but no file to read
    // Unlike a missing file, one that exists but cannot be read gives a message; the old count of
    // 2 is reset to 0 in both cases.
    state().settings.aircraftCount = 2;
    form1().loadini(state().settings.aircraftCount);
    EXPECT_EQ(state().settings.aircraftCount, 0.0f);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Cannot read ") + path(QStringLiteral("stavell.ini"))))
        << messages[0].toStdString();
}
