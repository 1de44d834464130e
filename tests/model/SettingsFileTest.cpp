/*
 * Checks the settings as text and what the program takes from them: a line for the simulator
 * folder, a line for the number of entries, then a name and a folder for each aircraft.
 * parseSettings turns bytes into content and perhaps a problem, settingsText turns content back
 * into bytes, and applySettings moves it into the Settings in memory. Content carries the lines it
 * was read from, so unedited ones go back unchanged. Real files are made just for the tests that
 * look up folders.
 */
#include "model/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace stavell;

namespace {

// Leaves the other fields at their defaults, so there is no line kept from a file and settingsText
// builds one from name and folder.
SettingsEntry entry(const char* name, const char* folder)
{
    SettingsEntry e;
    e.aircraftName = QString::fromUtf8(name);
    e.aircraftFolder = QString::fromUtf8(folder);
    return e;
}

// Creates the folders on the way. The lookups ask whether a file is there, so empty ones will do.
void writeFile(const QString& file, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

} // namespace

TEST(SettingsFile, WritesCrLfLinesAndReadsThemBack)
{
    const QList<SettingsEntry> entries = {entry("B737-300", "0737"), entry("Beech 1900D", "beech 1900")};
    const QByteArray text = settingsText(QStringLiteral("/sims/fs2000"), entries);
    EXPECT_EQ(text, QByteArray("/sims/fs2000\r\n2\r\nB737-300,0737\r\nBeech 1900D,beech 1900\r\n"));

    const SettingsFileContent back = parseSettings(text, QStringLiteral("stavell.ini"));
    EXPECT_FALSE(back.problem) << back.problem->reason.toStdString();
    EXPECT_EQ(back.simFolder, QStringLiteral("/sims/fs2000"));
    ASSERT_EQ(back.entries.size(), 2);
    EXPECT_EQ(back.entries[0].aircraftFolder, QStringLiteral("0737")); // a folder of digits stays text
    EXPECT_EQ(back.entries[1].aircraftName, QStringLiteral("Beech 1900D"));
    EXPECT_EQ(back.entries[1].aircraftFolder, QStringLiteral("beech 1900"));
}

// A name in a one-byte code page cannot be written back from the text shown: é would become the
// bytes C3 A9 where the file had E9. Each entry therefore keeps its line, which is used as long as
// the entry is unchanged.
TEST(SettingsFile, LinesNotEditedGoBackByteForByte)
{
    struct Case {
        const char* what;
        QByteArray file;
        const char* folderShown; // of the first entry
    };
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
        ASSERT_FALSE(r.problem) << r.problem->reason.toStdString();
        EXPECT_EQ(r.entries[0].aircraftFolder, QString::fromUtf8(c.folderShown));
        // simFolderLine does the same for the first line; without it the mark of UTF-8 or a
        // one-byte name there would be lost.
        EXPECT_EQ(settingsText(r.simFolder, r.entries, r.simFolderLine), c.file);

        // An entry the user edits is written anew, in UTF-8; the others stay as they were.
        QList<SettingsEntry> edited = r.entries;
        // The new line is built from the two fields alone, so the blanks, quotes and third field
        // of the fourth case go with the old one.
        edited[0].aircraftFolder = QStringLiteral("n\u00e9w");
        const QByteArray text = settingsText(r.simFolder, edited, r.simFolderLine);
        EXPECT_TRUE(text.contains("\r\nB737-300,n\xc3\xa9w\r\n")) << text.toStdString();
        EXPECT_EQ(text.left(text.indexOf("\r\n")), c.file.left(c.file.indexOf("\r\n")));
    }
}

// A comma inside quotes belongs to the field, and a comma at the end gives an empty last field. A
// quote that is never closed runs to the end of the line.
TEST(SettingsFile, FieldsDropBlanksAndQuotes)
{
    struct Case { const char* line; QStringList fields; };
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
    EXPECT_FALSE(c.problem);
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
    struct Case { QByteArray data; int kept; int line; const char* says = ""; };
    const Case cases[] = {
        {"", 0, 1},
        {"sim\r\n", 0, 2},
        {"sim\r\nthree\r\nB737-300,a\r\n", 0, 2},
        {"sim\r\n-1\r\n", 0, 2},
        {"sim\r\n1.5\r\nB737-300,a\r\n", 0, 2},
        {"sim\r\n3\r\nB737-300,a\r\nB757-200,b\r\n", 2, 5},
        {many, 21, 2},
        {"sim\r\n3000000000\r\n" + eight, 8, 11, "aircraft entry 9 of 3000000000 is missing"},
        {"sim\r\n1e10\r\n" + eight, 8, 11, "aircraft entry 9 of 10000000000 is missing"},
    };
    for (const Case& c : cases) {
        const SettingsFileContent r = parseSettings(c.data, QStringLiteral("/tmp/stavell.ini"));
        EXPECT_EQ(r.entries.size(), c.kept) << c.data.constData();
        ASSERT_TRUE(r.problem) << c.data.constData();
        EXPECT_EQ(r.problem->file, QDir::toNativeSeparators(QStringLiteral("/tmp/stavell.ini")));
        EXPECT_EQ(r.problem->line, c.line);
        EXPECT_TRUE(r.problem->reason.contains(QStringLiteral("/tmp/stavell.ini"))) << r.problem->reason.toStdString();
        EXPECT_TRUE(r.problem->reason.contains(QStringLiteral("line %1: %2").arg(c.line).arg(QLatin1String(c.says))))
            << r.problem->reason.toStdString();
    }
    EXPECT_EQ(parseSettings(many, QStringLiteral("stavell.ini")).entries.last().aircraftFolder, QStringLiteral("f20"));
}

// An odd count or entries beyond the slots must not cost lines when the settings are written back.
// The document read along with the entries carries what they do not hold.
TEST(SettingsFile, WritingBackKeepsEveryLineTheProgramHoldsNoValueFor)
{
    QByteArray many = "sim\r\n23\r\n";
    for (int i = 0; i < 23; ++i)
        many += "B737-300,f" + QByteArray::number(i) + "\r\n";
    struct Case {
        const char* what;
        QByteArray file;
        QByteArray written; // as read, nothing changed; empty: the file itself
    };
    const Case cases[] = {
        {"a count with a word", "sim\r\n7 aircraft\r\nB737-300,a\r\nBeech 1900D,b\r\n", {}},
        {"a count with decimals", "sim\r\n7.5\r\nB737-300,a\r\n", {}},
        {"a negative count", "sim\r\n-1\r\nB737-300,a\r\n", {}},
        {"an empty count line", "sim\r\n\r\nB737-300,a\r\n", {}},
        {"fewer entries than the count", "sim\r\n3\r\nB737-300,a\r\n", {}},
        {"more entries than the slots", many, {}},
        {"LF line ends", "sim\n-1\nB737-300,a", "sim\r\n-1\r\nB737-300,a\r\n"},
        {"a line past the count", "sim\r\n1\r\nB737-300,a\r\nBeech 1900D,b\r\n", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SettingsFileContent r = parseSettings(c.file, QStringLiteral("stavell.ini"));
        // Line ends are what may differ: LF becomes CRLF, and a last line without an end gets one.
        EXPECT_EQ(settingsText(r), c.written.isEmpty() ? c.file : c.written);

        // A new simulator folder replaces the first line alone.
        const QByteArray moved = settingsText(QStringLiteral("/new"), r.entries, r.simFolderLine, r.document);
        const QByteArray rest = settingsText(r).mid(settingsText(r).indexOf("\r\n"));
        EXPECT_EQ(moved, "/new" + rest);
    }

    // The entries the user edits are written anew; a valid file's count is its own.
    const SettingsFileContent r = parseSettings("sim\r\n1\r\nB737-300,a\r\nleft over\r\n", QStringLiteral("x"));
    QList<SettingsEntry> edited = r.entries;
    edited[0].aircraftFolder = QStringLiteral("b");
    EXPECT_EQ(settingsText(r.simFolder, edited, r.simFolderLine, r.document),
              "sim\r\n1\r\nB737-300,b\r\nleft over\r\n");
}

// The state is compared with what was read, given the number of entries in use. One entry more,
// another aircraft folder or another simulator folder is each enough to count as a change.
TEST(SettingsFile, ChangedSinceReadTellsAnEditNotYetWritten)
{
    const SettingsFileContent content = parseSettings("sim\r\n1\r\nB737-300,a\r\n", QStringLiteral("x"));
    Settings settings;
    const int count = applySettings(content, settings);
    EXPECT_FALSE(settingsChanged(settings, count));
    EXPECT_TRUE(settingsChanged(settings, count + 1));

    Settings added = settings;
    added.entries[0].aircraftFolder = QStringLiteral("b"); // "Add"
    EXPECT_TRUE(settingsChanged(added, count));

    Settings moved = settings;
    moved.simFolder = QStringLiteral("/elsewhere");
    EXPECT_TRUE(settingsChanged(moved, count));
}

// The limit itself is still allowed, and the identical entries show that repeated ones are not
// merged.
TEST(SettingsFile, TwentyOneEntriesAreNoProblem)
{
    QList<SettingsEntry> entries;
    for (int i = 0; i < kSettingsSlots; ++i)
        entries.append(entry("B767-300ER", "767"));
    const SettingsFileContent r = parseSettings(settingsText(QStringLiteral("sim"), entries), QStringLiteral("x"));
    EXPECT_FALSE(r.problem);
    EXPECT_EQ(r.entries.size(), kSettingsSlots);
}

// "cr" is the beginning of an existing folder's name and must not match: letter case is ignored,
// but the whole name counts.
TEST(SettingsFile, CfgAndSimulatorAreFoundWhateverTheirLetterCase)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString simFolder = dir.filePath(QStringLiteral("sim"));
    writeFile(simFolder + QStringLiteral("/FS2000.EXE"), QByteArray());
    writeFile(simFolder + QStringLiteral("/Aircraft/CRJ/Aircraft.CFG"), QByteArray());
    EXPECT_TRUE(simulatorFolderVerified(simFolder));
    EXPECT_TRUE(aircraftCfgPresent(simFolder, QStringLiteral("crj")));
    EXPECT_FALSE(aircraftCfgPresent(simFolder, QStringLiteral("cr")));
    EXPECT_FALSE(simulatorFolderVerified(QString()));
}

// Whether an entry is active is settled by the disk when the settings are applied: beech holds an
// aircraft.cfg, nowhere does not exist. The inactive entry still takes over its folder.
TEST(SettingsFile, EntriesComeActiveWhenTheirFolderHoldsTheCfg)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString sim = dir.filePath(QStringLiteral("sim"));
    writeFile(sim + QStringLiteral("/aircraft/beech/aircraft.cfg"), QByteArray());
    SettingsFileContent content;
    content.folderRead = true;
    content.simFolder = sim;
    content.entries = {entry("Beech 1900D", "beech"), entry("B737-300", "nowhere")};

    Settings settings;
    // A slot filled earlier; two entries are applied, so this third one must be left alone.
    settings.entries[2] = {QStringLiteral("DC-9-30F"), QStringLiteral("old"), true};
    EXPECT_EQ(applySettings(content, settings), 2);
    EXPECT_EQ(settings.simFolder, sim);
    EXPECT_TRUE(settings.entries[0].aircraftActive);
    EXPECT_FALSE(settings.entries[1].aircraftActive);
    EXPECT_EQ(settings.entries[1].aircraftFolder, QStringLiteral("nowhere"));
    EXPECT_EQ(settings.entries[2].aircraftFolder, QStringLiteral("old")); // beyond the file's entries

    // A file without a first line keeps the folder in memory.
    content.folderRead = false;
    content.simFolder.clear();
    applySettings(content, settings);
    EXPECT_EQ(settings.simFolder, sim);

}

