/*
 * Carries a type's load between memory and two files: the load file in the working folder and
 * aircraft.cfg in the simulator's aircraft folder. Reading clears the weights and the held cfg,
 * applies or creates the load file, then backs up aircraft.cfg if need be and holds its lines.
 * Saving builds the new aircraft.cfg from those held lines, so it depends on an earlier read and
 * on the backup. Trouble with one file doesn't keep the other from being tried; the reasons are
 * gathered as Problems for the caller.
 */
#include "Configuration.h"

#include "AircraftCfg.h"
#include "LoadFile.h"
#include "SettingsFile.h"
#include "Status.h"

#include "forms/Files.h"

#include <QFile>

#include <algorithm>

namespace stavell {
namespace {

const QByteArray kCfgName = QByteArrayLiteral("aircraft.cfg");
const QByteArray kBackupName = QByteArrayLiteral("aircraft.cfg.bak");

QString shown(const forms::NativePath& path)
{
    return path.shown();
}

// The type's settings entry; when several entries name the type, the last.
const SettingsEntry* settingsEntry(const Settings& settings, const QString& key)
{
    // Keeps the index within 0 .. kSettingsSlots - 1 whatever count the settings hold: -1 gives no
    // pass at all, and too large a count stops at the last slot.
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
// empty with the reason, its sentence still open, when it is not there.
forms::NativePath aircraftFolder(const Settings& settings, const QString& key, Problem* problem)
{
    const SettingsEntry* entry = settingsEntry(settings, key);
    // A folder name of blanks alone counts as not set, so the message points to the settings and
    // not to a missing folder.
    if (!entry || entry->aircraftFolder.trimmed().isEmpty()) {
        *problem = {shown(settingsFilePath()), 0,
                    QStringLiteral("No aircraft folder is set for %1 in the settings").arg(key)};
        return {};
    }
    const forms::NativePath sim = simFolderPath(settings);
    const QByteArray folder = aircraftFolderBytes(*entry);
    bool simMissing = false;
    const forms::NativePath dir = forms::resolveFolder(sim, {"aircraft", folder}, &simMissing);
    // Tested before dir, so that a missing simulator folder is reported as such and not as a
    // missing aircraft folder.
    if (simMissing) {
        *problem = {shown(sim), 0, QStringLiteral("The simulator folder %1 is not there").arg(shown(sim))};
        return {};
    }
    if (dir.isEmpty()) {
        const forms::NativePath wanted = forms::joinPath(forms::joinPath(sim, "aircraft"), folder);
        *problem = {shown(wanted), 0, QStringLiteral("The aircraft folder %1 is not there").arg(shown(wanted))};
        return {};
    }
    return dir;
}

QByteArray loadFileName(const QString& key)
{
    return QFile::encodeName(key + QStringLiteral(".cfg"));
}

// The type's load file as it is on disk, or where a new one goes.
forms::FoundFile loadFile(const QString& key)
{
    const forms::NativePath cwd = forms::workingFolder();
    // When there is no file, only the path is filled in below; the rest of the lookup's result
    // goes on to the write as it came.
    forms::FoundFile found = forms::lookUpFile(cwd, loadFileName(key));
    if (found.path.isEmpty())
        found.path = forms::joinPath(cwd, loadFileName(key));
    return found;
}

// Returns nothing: a refused or failed write shows only as an entry added to problems.
void writeLoadFile(const LoadState& st, const forms::FoundFile& file, Problems& problems)
{
    QString error;
    const QByteArray text = loadFileText(st);
    // A file the next load refuses would lose the type's record.
    LoadFileData readBack;
    // Only acceptance matters here: readBack is dropped, and refused supplies the line and reason
    // for the message.
    LoadFileProblem refused;
    if (!parseLoadFile(text, &readBack, &refused)) {
        problems.append({shown(file.path), 0,
                         QStringLiteral("The load file %1 is not written: the next load would refuse it (line %2: "
                                        "%3). The file is unchanged.")
                             .arg(shown(file.path))
                             .arg(refused.line)
                             .arg(refused.text)});
        return;
    }
    if (!forms::writeWholeFile(file, {QByteArrayView(text)}, &error))
        problems.append({shown(file.path), 0,
                         QStringLiteral("The load file %1 cannot be written: %2.").arg(shown(file.path), error)});
}

// st keeps the set-up it came with unless the whole file is read and accepted. Parsing fills a
// separate LoadFileData, so a file refused halfway can't leave st partly changed.
void readOrCreateLoadFile(LoadState& st, const QString& key, Problems& problems)
{
    const forms::NativePath cwd = forms::workingFolder();
    forms::NativePath found;
    QByteArray text;
    QString error;
    const bool read = forms::readFoundFile(cwd, loadFileName(key), &found, &text, &error);
    // Has to come before the test of read: an empty path means there is no file and one is
    // created, while a file that is there but can't be read must not be replaced by an empty
    // record.
    if (found.isEmpty()) {
        // The first load of a type: record its set-up, empty.
        writeLoadFile(st, {forms::joinPath(cwd, loadFileName(key))}, problems);
        return;
    }
    if (!read) {
        problems.append({shown(found), 0,
                         QStringLiteral("The load file %1 cannot be read: %2. The built-in set-up of %3 is used.")
                             .arg(shown(found), error, key)});
        return;
    }
    LoadFileData data;
    LoadFileProblem problem;
    if (!parseLoadFile(text, &data, &problem)) {
        problems.append({shown(found), problem.line,
                         QStringLiteral("The load file %1 is not used: line %2: %3. The built-in set-up of %4 is "
                                        "used, and the file stays as it is until you save.")
                             .arg(shown(found))
                             .arg(problem.line)
                             .arg(problem.text, key)});
        return;
    }
    applyLoadFile(data, st);
}

// A failed copy doesn't stop the load. It needs no flag either, since the save looks for the
// backup itself.
void makeBackupOnce(const forms::NativePath& dir, const forms::NativePath& cfgPath, Problems& problems)
{
    if (!forms::findFile(dir, kBackupName).isEmpty())
        return; // never refreshed: it keeps the file as it was before the first load
    const forms::NativePath backup = forms::joinPath(dir, kBackupName);
    QString error;
    if (!forms::copyFileExact(cfgPath, backup, &error))
        problems.append({shown(backup), 0,
                         QStringLiteral("The backup %1 cannot be made: %2. %3 will not be overwritten on save until "
                                        "a backup exists.")
                             .arg(shown(backup), error, shown(cfgPath))});
}

// Each early return leaves st.cfg as readConfiguration emptied it, and that is how a later save
// knows that there is nothing to write back.
void readAircraftCfg(LoadState& st, const QString& key, Problems& problems)
{
    const QString unwritten = QStringLiteral(", so saving will write nothing into the simulator folder.");
    Problem problem;
    const forms::NativePath dir = aircraftFolder(st.settings, key, &problem);
    if (dir.isEmpty()) {
        problem.reason += unwritten;
        problems.append(problem);
        return;
    }
    // Read first: what cannot be read (a device in its place, say) is not copied either.
    forms::NativePath path;
    QByteArray data;
    QString error;
    const bool read = forms::readFoundFile(dir, kCfgName, &path, &data, &error);
    if (path.isEmpty()) {
        const QString wanted = shown(forms::joinPath(dir, kCfgName));
        problems.append({wanted, 0, QStringLiteral("%1 is not there").arg(wanted) + unwritten});
        return;
    }
    if (!read) {
        problems.append({shown(path), 0, QStringLiteral("%1 cannot be read: %2").arg(shown(path), error) + unwritten});
        return;
    }
    makeBackupOnce(dir, path, problems);
    st.cfg = readCfgBuffer(data);
}

// Every check comes before the single write at the end, so a refusal leaves the file untouched.
// The text is made from the lines held since the last load; the file isn't read again here.
void writeAircraftCfg(const LoadState& st, const QString& key, const QDate& date, Problems& problems)
{
    Problem problem;
    const forms::NativePath dir = aircraftFolder(st.settings, key, &problem);
    const QString notWritten = QStringLiteral("aircraft.cfg is not written");
    if (dir.isEmpty()) {
        problem.reason += QStringLiteral("; ") + notWritten + QLatin1Char('.');
        problems.append(problem);
        return;
    }
    forms::FoundFile file = forms::lookUpFile(dir, kCfgName);
    if (file.path.isEmpty())
        file.path = forms::joinPath(dir, kCfgName);
    const forms::NativePath& path = file.path;
    // An empty buffer means the last load could not read the file: writing it would
    // leave a bare section in place of the aircraft's settings.
    if (st.cfg.cfgLineCount == 0) {
        problems.append({shown(path), 0,
                         QStringLiteral("%1 is not written: it could not be read at the last load.").arg(shown(path))});
        return;
    }
    // Looked up on disk at each save, so a backup removed after the load also stops the write.
    if (forms::findFile(dir, kBackupName).isEmpty()) {
        problems.append({shown(path), 0,
                         QStringLiteral("%1 is not written: there is no backup %2 beside it. Re-load to make one.")
                             .arg(shown(path), QLatin1String(kBackupName))});
        return;
    }
    // Stops aircraft.cfg only; the load file is still tried afterwards, under its own read-back
    // check.
    if (!sectionFiguresFinite(st)) {
        problems.append({shown(path), 0,
                         QStringLiteral("%1 is not written: the load's weights add up beyond the range of a single. "
                                        "The file is unchanged.")
                             .arg(shown(path))});
        return;
    }
    // section and scratch must stay alive and unchanged until writeWholeFile returns, because the
    // pieces are views into them and into st.cfg.
    const QByteArray section = sectionText(generatedSection(st, key, date));
    QByteArray scratch;
    QString error;
    if (!forms::writeWholeFile(file, cfgFilePieces(st.cfg, section, &scratch), &error))
        problems.append({shown(path), 0,
                         QStringLiteral("%1 cannot be written: %2. The file is unchanged.").arg(shown(path), error)});
}

} // namespace

// Expects st to hold the settings and the type's built-in set-up already, since that set-up is
// what remains when the load file is missing or refused.
Problems readConfiguration(LoadState& st, const QString& typeKey)
{
    Problems problems;
    // Cleared first because a refused load file changes no weights: those of the load before would
    // otherwise stay, or be recorded in a newly created file.
    st.stations.stationWeight.fill(0);
    // Without this, a failed read would leave the previous type's lines here, and a save could put
    // them into this type's folder.
    st.cfg = CfgBuffer{};

    readOrCreateLoadFile(st, typeKey, problems);

    // Summed after the load file is applied, as that can change the weights.
    st.status.paxWeight = typeWeightSum(st);

    readAircraftCfg(st, typeKey, problems);
    return problems;
}

// typeKey must be the type last read into st: the folder is found from the key, but the lines
// written there are those held in st.cfg.
Problems writeConfiguration(const LoadState& st, const QString& typeKey, const QDate& date)
{
    Problems problems;
    writeAircraftCfg(st, typeKey, date, problems);
    // The load file is the tool's own record; it is kept even when the simulator's file
    // could not be written.
    writeLoadFile(st, loadFile(typeKey), problems);
    return problems;
}

} // namespace stavell
