#pragma once

#include "LoadState.h"
#include "Problem.h"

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
    QList<SettingsEntry> entries; // names and folders; at most kSettingsSlots
    std::optional<Problem> problem; // the first thing wrong with the file
};

// One line's comma-separated fields: blanks around a field are dropped and a field in
// double quotes is taken without them (a comma inside the quotes stays).
QStringList settingsFields(const QString& line);

// Reads the text of a settings file. `fileName` names the file in the problem text.
SettingsFileContent parseSettings(const QByteArray& data, const QString& fileName);

// The file's text: the folder, the count, then "name,folder" per entry, CR LF.
QByteArray settingsText(const QString& simFolder, const QList<SettingsEntry>& entries);

// The settings file in the working folder: the one already there in any letter case,
// else stavell.ini.
QString settingsFilePath();

// Reads the settings file of the working folder; a missing file is no problem.
SettingsFileContent readSettingsFile();

// Writes the settings file through QSaveFile; on failure the old file stays.
std::optional<Problem> writeSettingsFile(const QString& simFolder, const QList<SettingsEntry>& entries);

// What loadini keeps of a file: the simulator folder when the file has one, and the
// entries, each active when its folder holds aircraft.cfg. Slots after them keep what
// they held. Returns the number of entries.
int applySettings(const SettingsFileContent& content, Settings& settings);

// Entries 0 .. count - 1, as saveini writes them.
QList<SettingsEntry> settingsEntries(const Settings& settings, float count);

// <simFolder>/aircraft/<folder>/aircraft.cfg exists, letter case ignored.
bool aircraftCfgPresent(const QString& simFolder, const QString& folder);

// The folder holds fs2000.exe, letter case ignored.
bool simulatorFolderVerified(const QString& folder);

} // namespace stavell
