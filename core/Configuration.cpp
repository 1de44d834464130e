#include "Configuration.h"

#include "AircraftCfg.h"
#include "Catalogue.h"
#include "LoadFile.h"
#include "LoadState.h"
#include "Status.h"

#include "forms/Dialogs.h"
#include "forms/Files.h"
#include "forms/Random.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace stavell {
namespace {

const QString kTitle = QStringLiteral("Stavell");
const QString kCfgName = QStringLiteral("aircraft.cfg");
const QString kBackupName = QStringLiteral("aircraft.cfg.bak");

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

void tell(const QString& text)
{
    forms::showError(kTitle, text);
}

// The folder of the type's settings entry; when several entries name the type, the last.
QString aircraftFolderName(const QString& key)
{
    const Settings& settings = state().settings;
    const int count = std::clamp(static_cast<int>(settings.aircraftCount), 0, kSettingsSlots);
    QString folder;
    for (int i = 0; i < count; ++i) {
        const SettingsEntry& e = settings.entries[static_cast<std::size_t>(i)];
        if (e.aircraftName == key)
            folder = e.aircraftFolder;
    }
    return folder;
}

// <simFolder>\aircraft\<folder>, letter case ignored; empty with the reason when it is
// not there.
QString aircraftFolder(const QString& key, QString* problem)
{
    const QString sim = state().settings.simFolder;
    const QString folder = aircraftFolderName(key);
    const QString wanted = forms::joinPath(forms::joinPath(sim, QStringLiteral("aircraft")), folder);
    if (folder.trimmed().isEmpty()) {
        *problem = QStringLiteral("No aircraft folder is set for %1 in the settings").arg(key);
        return QString();
    }
    if (forms::resolvePath(sim, {}).isEmpty()) {
        *problem = QStringLiteral("The simulator folder %1 is not there").arg(shown(sim));
        return QString();
    }
    const QString dir = forms::resolvePath(sim, {QStringLiteral("aircraft"), folder});
    if (dir.isEmpty() || !QFileInfo(dir).isDir()) {
        *problem = QStringLiteral("The aircraft folder %1 is not there").arg(shown(wanted));
        return QString();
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

void makeBackupOnce(const QString& dir, const QString& cfgPath)
{
    if (!forms::findFile(dir, kBackupName).isEmpty())
        return; // never refreshed: it keeps the file as it was before the first load
    const QString backup = QDir(dir).filePath(kBackupName);
    QString error;
    if (!forms::copyFileExact(cfgPath, backup, &error))
        tell(QStringLiteral("The backup %1 cannot be made: %2. %3 will not be overwritten on save until a backup "
                            "exists.")
                 .arg(shown(backup), error, shown(cfgPath)));
}

void readAircraftCfg(const QString& key)
{
    const QString unwritten = QStringLiteral(", so saving will write nothing into the simulator folder.");
    QString problem;
    const QString dir = aircraftFolder(key, &problem);
    if (dir.isEmpty()) {
        tell(problem + unwritten);
        return;
    }
    const QString path = forms::findFile(dir, kCfgName);
    if (path.isEmpty()) {
        tell(QStringLiteral("%1 is not there").arg(shown(QDir(dir).filePath(kCfgName))) + unwritten);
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
    const QString dir = aircraftFolder(key, &problem);
    const QString notWritten = QStringLiteral("aircraft.cfg is not written");
    if (dir.isEmpty()) {
        tell(problem + QStringLiteral("; ") + notWritten + QLatin1Char('.'));
        return false;
    }
    const QString found = forms::findFile(dir, kCfgName);
    const QString path = found.isEmpty() ? QDir(dir).filePath(kCfgName) : found;
    // An empty buffer means the last load could not read the file: writing it would
    // leave a bare section in place of the aircraft's settings.
    if (state().cfg.cfgLineCount == 0) {
        tell(QStringLiteral("%1 is not written: it could not be read at the last load.").arg(shown(path)));
        return false;
    }
    if (forms::findFile(dir, kBackupName).isEmpty()) {
        tell(QStringLiteral("%1 is not written: there is no backup %2 beside it. Re-load to make one.")
                 .arg(shown(path), kBackupName));
        return false;
    }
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
    st.stations.stationWeight.fill(0);
    st.cfg = CfgBuffer{};

    const QString key = typeKey();
    readOrCreateLoadFile(key);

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
