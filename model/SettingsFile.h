#pragma once

#include "LoadState.h"
#include "Problem.h"

#include "forms/Files.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace stavell {

inline constexpr const char* kSettingsFileName = "stavell.ini";

// What a settings file holds, as far as it could be read.
struct SettingsFileContent {
    bool missing = false;     // no file at all: nothing to report
    bool folderRead = false;  // the file has a first line
    QString simFolder;
    std::optional<QByteArray> simFolderLine; // that line's bytes
    QList<SettingsEntry> entries; // names and folders; at most kSettingsSlots
    std::optional<Problem> problem; // the first thing wrong with the file
    SettingsDocument document;      // every line, for writing the file back
};

// One line's comma-separated fields: blanks around a field are dropped and a field in
// double quotes is taken without them (a comma inside the quotes stays).
QStringList settingsFields(const QString& line);

// A line of the settings file as text: UTF-8 when it is valid UTF-8, else one byte a
// character, as a folder named in a Windows code page is.
QString settingsLineText(const QByteArray& line);

// Reads the text of a settings file. `fileName` names the file in the problem text.
// Each entry keeps its line's bytes, and the content those of the first line.
SettingsFileContent parseSettings(const QByteArray& data, const QString& fileName);

// The file's text: the folder, the count, then "name,folder" per entry, CR LF. A folder
// or entry that still reads as its line goes back as those bytes; an edited one as UTF-8.
// With the entries `read` was read with, every line after them goes back as it was, and
// so does the count line of a file read with a problem: no line the user typed is lost.
QByteArray settingsText(const QString& simFolder, const QList<SettingsEntry>& entries,
                        const std::optional<QByteArray>& simFolderLine = std::nullopt,
                        const SettingsDocument& read = {});
// A file written back as it was read.
QByteArray settingsText(const SettingsFileContent& content);

// The simulator folder or entries 0 .. count - 1 differ from the file as last read: an
// "Add" or a folder not yet written.
bool settingsChanged(const Settings& settings, int count);

// Where on disk a folder of the settings is: by the bytes of the settings file's line
// while the text still reads from it, else by the text's UTF-8. `text` is the simulator
// folder as the Configure window holds it.
forms::NativePath simFolderPath(const Settings& settings, const QString& text);
forms::NativePath simFolderPath(const Settings& settings);
QByteArray aircraftFolderBytes(const SettingsEntry& entry);

// The settings file in the working folder: the one already there in any letter case,
// else stavell.ini.
forms::NativePath settingsFilePath();

// Reads the settings file of the working folder; a missing file is no problem.
SettingsFileContent readSettingsFile();

// Writes the settings file from the simulator folder and entries 0 .. count - 1; on
// failure the old file stays. A file that already holds exactly those bytes is left as
// it is, so a write-protected one is no problem until something changes; one read with
// a problem is left as it is until something changes, and one that could not be read is
// never written over.
std::optional<Problem> writeSettingsFile(const Settings& settings, int count);

// What loadini keeps of a file: the simulator folder when the file has one, the entries
// with their lines, each active when its folder holds aircraft.cfg, and the file's lines.
// Slots after the entries keep what they held. Returns the number of entries.
int applySettings(const SettingsFileContent& content, Settings& settings);

// <simFolder>/aircraft/<folder>/aircraft.cfg exists, letter case ignored.
bool aircraftCfgPresent(const forms::NativePath& simFolder, const QByteArray& folder);
bool aircraftCfgPresent(const QString& simFolder, const QString& folder);

// The folder holds fs2000.exe, letter case ignored.
bool simulatorFolderVerified(const forms::NativePath& folder);
bool simulatorFolderVerified(const QString& folder);

} // namespace stavell
