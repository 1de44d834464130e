/*
 * Moves a type's load between the shared state and two files: the tool's own load file in the
 * current directory and the simulator's aircraft.cfg in the aircraft's folder. Loading first
 * empties the weights and the cfg buffer, then applies the load file, then backs up and reads
 * aircraft.cfg. Saving rewrites aircraft.cfg from that buffer plus a newly generated section, so
 * it depends on an earlier successful load and on the backup. Failures are told to the user where
 * they occur, and the work goes on with whatever is left.
 */
#include "Configuration.h"

#include "AircraftCfg.h"
#include "Catalogue.h"
#include "LoadFile.h"
#include "LoadState.h"
#include "SettingsFile.h"
#include "Status.h"

#include "forms/Dialogs.h"
#include "forms/Files.h"
#include "forms/Random.h"

#include <QDir>

#include <algorithm>

namespace stavell {
namespace {

const QString kTitle = QStringLiteral("Stavell");
const QByteArray kCfgName = QByteArrayLiteral("aircraft.cfg");
const QByteArray kBackupName = QByteArrayLiteral("aircraft.cfg.bak");

// The two overloads let messages show QString paths and native byte paths in the same way.
QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QString shown(const forms::NativePath& path)
{
    return path.shown();
}

void tell(const QString& text)
{
    forms::showError(kTitle, text);
}

// The type's settings entry; when several entries name the type, the last.
const SettingsEntry* settingsEntry(const QString& key)
{
    const Settings& settings = state().settings;
    // The count is a stored number, so it is held to the slots that exist: -1 becomes 0 and the
    // loop does not run, and a count above kSettingsSlots stops at the last slot.
    const int count = std::clamp(static_cast<int>(settings.aircraftCount), 0, kSettingsSlots);
    const SettingsEntry* found = nullptr;
    for (int i = 0; i < count; ++i) {
        const SettingsEntry& e = settings.entries[static_cast<std::size_t>(i)];
        if (e.aircraftName == key)
            found = &e;
    }
    return found;
}

// <simFolder>\aircraft\<folder>, letter case ignored, by the bytes the settings hold;
// empty with the reason when it is not there.
forms::NativePath aircraftFolder(const QString& key, QString* problem)
{
    const Settings& settings = state().settings;
    const SettingsEntry* entry = settingsEntry(key);
    if (!entry || entry->aircraftFolder.trimmed().isEmpty()) {
        *problem = QStringLiteral("No aircraft folder is set for %1 in the settings").arg(key);
        return {};
    }
    const forms::NativePath sim = simFolderPath(settings);
    const QByteArray folder = aircraftFolderBytes(*entry);
    // Resolving the simulator folder alone comes first, so that its absence gets its own message
    // and is not blamed on the aircraft folder.
    if (forms::resolvePath(sim, {}).isEmpty()) {
        *problem = QStringLiteral("The simulator folder %1 is not there").arg(shown(sim));
        return {};
    }
    const forms::NativePath dir = forms::resolvePath(sim, {"aircraft", folder});
    if (!forms::isFolder(dir)) {
        // The message is built from the joined path, as this is the place that was looked for; the
        // resolved one may be empty here.
        const forms::NativePath wanted = forms::joinPath(forms::joinPath(sim, "aircraft"), folder);
        *problem = QStringLiteral("The aircraft folder %1 is not there").arg(shown(wanted));
        return {};
    }
    return dir;
}

QString loadFileName(const QString& key)
{
    return key + QStringLiteral(".cfg");
}

// The type's load file as it is on disk, or where a new one goes.
QString loadFilePath(const QString& key)
{
    // The load file belongs to the current directory at the moment of the call, so a change of
    // directory between load and save leads to another file.
    const QString cwd = QDir::currentPath();
    const QString found = forms::findFile(cwd, loadFileName(key));
    return found.isEmpty() ? QDir(cwd).filePath(loadFileName(key)) : found;
}

bool writeLoadFile(const QString& path)
{
    QString error;
    if (forms::writeWholeFile(path, loadFileText(state()), &error))
        return true;
    tell(QStringLiteral("The load file %1 cannot be written: %2.").arg(shown(path), error));
    return false;
}

// Brings the type's load file into the shared state. A missing file is created from the state as
// it stands; one that cannot be read or parsed leaves the state alone, so the set-up already there
// stays in use.
void readOrCreateLoadFile(const QString& key)
{
    const QString found = forms::findFile(QDir::currentPath(), loadFileName(key));
    if (found.isEmpty()) {
        // The first load of a type: record its set-up, empty.
        writeLoadFile(loadFilePath(key));
        return;
    }
    QByteArray text;
    QString error;
    if (!forms::readWholeFile(found, &text, &error)) {
        tell(QStringLiteral("The load file %1 cannot be read: %2. The built-in set-up of %3 is used.")
                 .arg(shown(found), error, key));
        return;
    }
    LoadFileData data;
    LoadFileProblem problem;
    if (!parseLoadFile(text, &data, &problem)) {
        tell(QStringLiteral("The load file %1 is not used: line %2: %3. The built-in set-up of %4 is used, "
                            "and the file stays as it is until you save.")
                 .arg(shown(found))
                 .arg(problem.line)
                 .arg(problem.text, key));
        return;
    }
    applyLoadFile(data, state());
}

// A failed copy only produces a message here. The protection lies in writeAircraftCfg(), which
// refuses to write while no backup is found.
void makeBackupOnce(const forms::NativePath& dir, const forms::NativePath& cfgPath)
{
    if (!forms::findFile(dir, kBackupName).isEmpty())
        return; // never refreshed: it keeps the file as it was before the first load
    const forms::NativePath backup = forms::joinPath(dir, kBackupName);
    QString error;
    if (!forms::copyFileExact(cfgPath, backup, &error))
        tell(QStringLiteral("The backup %1 cannot be made: %2. %3 will not be overwritten on save until a backup "
                            "exists.")
                 .arg(shown(backup), error, shown(cfgPath)));
}

// Fills the cfg buffer. Each early return leaves it as loadConfiguration() emptied it, and that
// emptiness is what later makes writeAircraftCfg() refuse to save.
void readAircraftCfg(const QString& key)
{
    // Appended to the messages below, which therefore end without a full stop.
    const QString unwritten = QStringLiteral(", so saving will write nothing into the simulator folder.");
    QString problem;
    const forms::NativePath dir = aircraftFolder(key, &problem);
    if (dir.isEmpty()) {
        tell(problem + unwritten);
        return;
    }
    const forms::NativePath path = forms::findFile(dir, kCfgName);
    if (path.isEmpty()) {
        tell(QStringLiteral("%1 is not there").arg(shown(forms::joinPath(dir, kCfgName))) + unwritten);
        return;
    }
    // Read first: what cannot be read (a device in its place, say) is not copied either.
    QByteArray data;
    QString error;
    if (!forms::readWholeFile(path, &data, &error)) {
        tell(QStringLiteral("%1 cannot be read: %2").arg(shown(path), error) + unwritten);
        return;
    }
    makeBackupOnce(dir, path);
    state().cfg = readCfgBuffer(data);
}

bool writeAircraftCfg(const QString& key)
{
    QString problem;
    const forms::NativePath dir = aircraftFolder(key, &problem);
    const QString notWritten = QStringLiteral("aircraft.cfg is not written");
    if (dir.isEmpty()) {
        tell(problem + QStringLiteral("; ") + notWritten + QLatin1Char('.'));
        return false;
    }
    const forms::NativePath found = forms::findFile(dir, kCfgName);
    const forms::NativePath path = found.isEmpty() ? forms::joinPath(dir, kCfgName) : found;
    // An empty buffer means the last load could not read the file: writing it would
    // leave a bare section in place of the aircraft's settings.
    if (state().cfg.cfgLineCount == 0) {
        tell(QStringLiteral("%1 is not written: it could not be read at the last load.").arg(shown(path)));
        return false;
    }
    // The backup holds the file as it was before the first load. Without it, overwriting would
    // lose the only copy of the aircraft's original settings.
    if (forms::findFile(dir, kBackupName).isEmpty()) {
        tell(QStringLiteral("%1 is not written: there is no backup %2 beside it. Re-load to make one.")
                 .arg(shown(path), QLatin1String(kBackupName)));
        return false;
    }
    // The new text comes from the buffer filled at load time, not from the file on disk, so
    // changes made to the file by another program since then are not carried over.
    const QByteArray text = cfgFileText(state().cfg, generatedSection(state(), key, forms::today()));
    QString error;
    if (!forms::writeWholeFile(path, text, &error)) {
        tell(QStringLiteral("%1 cannot be written: %2. The file is unchanged.").arg(shown(path), error));
        return false;
    }
    return true;
}

} // namespace

void loadConfiguration()
{
    LoadState& st = state();
    // Cleared before any reading, so that a file that fails to load cannot leave the previous
    // aircraft's weights or cfg lines behind.
    st.stations.stationWeight.fill(0);
    st.cfg = CfgBuffer{};

    const QString key = typeKey();
    readOrCreateLoadFile(key);

    // Summed after the load file has been applied, since that may change the figures it is made
    // from.
    st.status.paxWeight = typeWeightSum(st);

    readAircraftCfg(key);

    if (LoadWindow* window = loadWindowFor(typeKey()))
        showStatus(*window);
}

bool saveConfiguration()
{
    const QString key = typeKey();
    const bool cfgWritten = writeAircraftCfg(key);
    // The load file is the tool's own record; it is kept even when the simulator's file
    // could not be written.
    const bool loadFileWritten = writeLoadFile(loadFilePath(key));
    return cfgWritten && loadFileWritten;
}

} // namespace stavell
