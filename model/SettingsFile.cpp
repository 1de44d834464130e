/*
 * Converts between the bytes of the settings file and the Settings in memory: a simulator folder,
 * a count, then one line per aircraft. Reading splits the bytes into lines, parses them as far as
 * they make sense and keeps the raw lines beside the parsed values; applySettings then copies both
 * into the state. Writing parses the kept lines again and compares them with the present values,
 * so a folder or entry that still matches goes back byte for byte. Changes are found by this
 * comparison, so code that edits a value has no flag to set.
 */
#include "SettingsFile.h"

#include "forms/Files.h"
#include "forms/Numbers.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cmath>

#include <sys/stat.h>

namespace stavell {
namespace {

// Lines end in CR LF, LF or CR.
QList<QByteArray> splitLines(const QByteArray& data)
{
    // An empty line between two line ends stays in the list, because the parser finds entries by
    // line index. A line end at the very end adds no empty line after it, and empty data gives an
    // empty list.
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < data.size(); ++i) {
        if (data[i] != '\r' && data[i] != '\n')
            continue;
        lines.append(data.mid(start, i - start));
        // CR LF counts as one line end; taken as two, it would add an empty line after each line
        // and shift the count and the entries.
        if (data[i] == '\r' && i + 1 < data.size() && data[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < data.size())
        lines.append(data.mid(start)); // the last line without a line end
    return lines;
}

QString firstField(const QString& line)
{
    return settingsFields(line).value(0);
}

// The bytes a field of `line` had: the line was read as UTF-8 or one byte a character.
QByteArray fieldBytes(const QString& field, const QByteArray& line)
{
    // Chosen by the whole line, as in settingsLineText, so that encoding undoes the decoding that
    // was used. A line with a lone byte E9 is not valid UTF-8, is read as Latin-1 and gives E9
    // back; toUtf8 would give C3 A9, another name on disk.
    return line.isValidUtf8() ? field.toUtf8() : field.toLatin1();
}

// An entry without a kept line, or with either field edited, gives false and is written as new
// text.
bool entryReadsAsItsLine(const SettingsEntry& e)
{
    if (!e.fileLine)
        return false;
    const QStringList fields = settingsFields(settingsLineText(*e.fileLine));
    return fields.value(0) == e.aircraftName && fields.value(1) == e.aircraftFolder;
}

bool folderReadsAsItsLine(const QString& folder, const std::optional<QByteArray>& line)
{
    return line && firstField(settingsLineText(*line)) == folder;
}

} // namespace

QString settingsLineText(const QByteArray& line)
{
    return line.isValidUtf8() ? QString::fromUtf8(line) : QString::fromLatin1(line);
}

// Gives at least one field, even for an empty line, and a comma at the end adds an empty one. Text
// between a closing quote and the next comma is dropped: "A, B" x, C gives A, B and C. A quote
// that is never closed takes the rest of the line, commas included.
QStringList settingsFields(const QString& line)
{
    QStringList fields;
    const qsizetype n = line.size();
    qsizetype i = 0;
    for (;;) {
        while (i < n && (line[i] == QLatin1Char(' ') || line[i] == QLatin1Char('\t')))
            ++i;
        QString field;
        qsizetype comma = -1;
        if (i < n && line[i] == QLatin1Char('"')) {
            const qsizetype close = line.indexOf(QLatin1Char('"'), i + 1);
            field = close < 0 ? line.mid(i + 1) : line.mid(i + 1, close - i - 1);
            comma = close < 0 ? -1 : line.indexOf(QLatin1Char(','), close + 1);
        } else {
            comma = line.indexOf(QLatin1Char(','), i);
            field = (comma < 0 ? line.mid(i) : line.mid(i, comma - i)).trimmed();
        }
        fields.append(field);
        if (comma < 0)
            return fields;
        i = comma + 1;
    }
}

namespace {

// Returns what was read before the problem that stopped it, so a problem can come with a folder
// and some entries. raw and lines share their indexes: the text is parsed, the bytes are kept.
SettingsFileContent parseLines(const QList<QByteArray>& raw, const QString& fileName)
{
    SettingsFileContent content;
    QStringList lines;
    for (const QByteArray& line : raw)
        lines.append(settingsLineText(line));
    auto problemAt = [&](int line, const QString& text) {
        const QString file = QDir::toNativeSeparators(fileName);
        content.problem = Problem{file, line, QStringLiteral("%1, line %2: %3").arg(file).arg(line).arg(text)};
    };

    if (lines.isEmpty()) {
        problemAt(1, QStringLiteral("the simulator folder is missing."));
        return content;
    }
    content.simFolder = firstField(lines[0]);
    content.simFolderLine = raw[0];
    content.folderRead = true;
    if (lines.size() < 2) {
        problemAt(2, QStringLiteral("the number of aircraft entries is missing."));
        return content;
    }

    const QString countText = firstField(lines[1]);
    const auto count = forms::parseNumberField(countText);
    if (!count || *count < 0 || std::floor(*count) != *count) {
        problemAt(2, QStringLiteral("\"%1\" is not a number of aircraft entries.").arg(countText));
        return content;
    }
    // Compared before any cast: a count beyond the int range is as many too many as 22.
    const double declared = *count;
    const QString declaredText = forms::f0(declared);
    // With 25 declared, 21 entries are read and the problem is set only after the loop, so they
    // are kept.
    const int wanted = declared > kSettingsSlots ? kSettingsSlots : static_cast<int>(declared);
    for (int i = 0; i < wanted; ++i) {
        const int lineIndex = i + 2;
        if (lineIndex >= lines.size()) {
            problemAt(lineIndex + 1, QStringLiteral("aircraft entry %1 of %2 is missing.").arg(i + 1).arg(declaredText));
            return content;
        }
        const QStringList fields = settingsFields(lines[lineIndex]);
        SettingsEntry entry;
        entry.aircraftName = fields.value(0);
        entry.aircraftFolder = fields.value(1);
        entry.fileLine = raw[lineIndex];
        content.entries.append(entry);
    }
    if (declared > kSettingsSlots)
        problemAt(2, QStringLiteral("%1 aircraft entries; only the first %2 are kept.").arg(declaredText).arg(kSettingsSlots));
    return content;
}

} // namespace

SettingsFileContent parseSettings(const QByteArray& data, const QString& fileName)
{
    QList<QByteArray> lines = splitLines(data);
    SettingsFileContent content = parseLines(lines, fileName);
    content.document.read = true;
    content.document.problem = content.problem.has_value();
    content.document.lines = std::move(lines);
    // The entries really read, not the number declared: settingsText finds the lines after them
    // from this.
    content.document.entries = static_cast<int>(content.entries.size());
    return content;
}

QByteArray settingsText(const QString& simFolder, const QList<SettingsEntry>& entries,
                        const std::optional<QByteArray>& simFolderLine, const SettingsDocument& read)
{
    const bool entriesAsRead = read.read && entries.size() == read.entries;
    QByteArray text = folderReadsAsItsLine(simFolder, simFolderLine) ? *simFolderLine : simFolder.toUtf8();
    text += "\r\n";
    // After a problem the count line goes back as read while the number of entries is the same: a
    // file declaring 25 keeps its 25, although 21 entries are held.
    text += read.problem && entriesAsRead && read.lines.size() > 1 ? read.lines[1] : QByteArray::number(entries.size());
    text += "\r\n";
    for (const SettingsEntry& e : entries) {
        text += entryReadsAsItsLine(e) ? *e.fileLine : (e.aircraftName + QLatin1Char(',') + e.aircraftFolder).toUtf8();
        text += "\r\n";
    }
    // Lines past the count, or past what a problem let be read.
    if (entriesAsRead) {
        // With 3 entries read, the first line after them has index 5.
        for (qsizetype i = 2 + read.entries; i < read.lines.size(); ++i)
            text += read.lines[i] + "\r\n";
    }
    return text;
}

QByteArray settingsText(const SettingsFileContent& content)
{
    return settingsText(content.simFolder, content.entries, content.simFolderLine, content.document);
}

// A folder without a kept line counts as changed, even when it is empty.
bool settingsChanged(const Settings& settings, int count)
{
    if (count != settings.document.entries || !folderReadsAsItsLine(settings.simFolder, settings.simFolderLine))
        return true;
    const int n = std::clamp(count, 0, kSettingsSlots);
    return !std::all_of(settings.entries.begin(), settings.entries.begin() + n, entryReadsAsItsLine);
}

forms::NativePath simFolderPath(const Settings& settings, const QString& text)
{
    if (text == settings.simFolder && folderReadsAsItsLine(text, settings.simFolderLine))
        return forms::NativePath(fieldBytes(text, *settings.simFolderLine));
    return forms::NativePath::fromText(text);
}

forms::NativePath simFolderPath(const Settings& settings)
{
    return simFolderPath(settings, settings.simFolder);
}

// Only the folder field is compared, so an entry whose name alone was edited still finds its
// folder by the bytes in the file.
QByteArray aircraftFolderBytes(const SettingsEntry& entry)
{
    if (entry.fileLine && settingsFields(settingsLineText(*entry.fileLine)).value(1) == entry.aircraftFolder)
        return fieldBytes(entry.aircraftFolder, *entry.fileLine);
    return QFile::encodeName(entry.aircraftFolder);
}

forms::NativePath settingsFilePath()
{
    const forms::NativePath cwd = forms::workingFolder();
    const QByteArray name(kSettingsFileName);
    const forms::NativePath found = forms::findFile(cwd, name);
    return found.isEmpty() ? forms::joinPath(cwd, name) : found;
}

SettingsFileContent readSettingsFile()
{
    const forms::NativePath path = settingsFilePath();
    SettingsFileContent content;
    struct stat st {};
    // lstat does not follow links, so a link to nowhere is not taken for a missing file. It goes
    // on to the read, as do errors other than ENOENT, and a failure there marks the document
    // unreadable, which blocks later writes.
    if (::lstat(path.bytes().constData(), &st) != 0 && errno == ENOENT) {
        content.missing = true;
        return content;
    }
    QByteArray data;
    QString reason;
    if (!forms::readWholeFile(path, &data, &reason)) {
        const QString file = path.shown();
        content.problem = Problem{file, 0, QStringLiteral("Cannot read %1: %2").arg(file, reason)};
        content.document.unreadable = true;
        return content;
    }
    return parseSettings(data, path.shown());
}

std::optional<Problem> writeSettingsFile(const Settings& settings, int count)
{
    const int n = std::clamp(count, 0, kSettingsSlots);
    const SettingsDocument& read = settings.document;
    const forms::NativePath path = settingsFilePath();
    const QString file = path.shown();
    if (read.unreadable)
        return Problem{file, 0,
                       QStringLiteral("Cannot write %1: it could not be read, so it is left as it is.").arg(file)};
    if (read.problem && !settingsChanged(settings, n))
        return std::nullopt; // nothing to store: the file stays as the user left it
    const QList<SettingsEntry> entries(settings.entries.begin(), settings.entries.begin() + n);
    const QByteArray text = settingsText(settings.simFolder, entries, settings.simFolderLine, read);
    QByteArray onDisk;
    // Equal bytes need no write. A file read without a problem but with LF line ends differs here,
    // since the text is built with CR LF, and is written anew.
    if (forms::readWholeFile(path, &onDisk, nullptr) && onDisk == text)
        return std::nullopt;
    QString reason;
    if (forms::writeWholeFile(path, text, &reason))
        return std::nullopt;
    return Problem{file, 0, QStringLiteral("Cannot write %1: %2").arg(file, reason)};
}

// Returns the number of entries copied and leaves aircraftCount and the slots beyond them as they
// were. A folder that was not read leaves the present one in place.
int applySettings(const SettingsFileContent& content, Settings& settings)
{
    if (content.folderRead) {
        settings.simFolder = content.simFolder;
        settings.simFolderLine = content.simFolderLine;
    }
    settings.document = content.document;
    const auto count = std::min(content.entries.size(), static_cast<qsizetype>(kSettingsSlots));
    for (qsizetype i = 0; i < count; ++i) {
        SettingsEntry& e = settings.entries[static_cast<std::size_t>(i)];
        e.aircraftName = content.entries[i].aircraftName;
        e.aircraftFolder = content.entries[i].aircraftFolder;
        e.fileLine = content.entries[i].fileLine;
        // Needs the simulator folder set above and this entry's fileLine, since both paths are
        // built from the kept bytes where the text still matches.
        e.aircraftActive = aircraftCfgPresent(simFolderPath(settings), aircraftFolderBytes(e));
    }
    return static_cast<int>(count);
}

bool aircraftCfgPresent(const forms::NativePath& simFolder, const QByteArray& folder)
{
    return forms::isRegularFile(forms::resolvePath(simFolder, {"aircraft", folder, "aircraft.cfg"}));
}

bool aircraftCfgPresent(const QString& simFolder, const QString& folder)
{
    return aircraftCfgPresent(forms::NativePath::fromText(simFolder), QFile::encodeName(folder));
}

bool simulatorFolderVerified(const forms::NativePath& folder)
{
    return forms::isRegularFile(forms::resolvePath(folder, {"fs2000.exe"}));
}

bool simulatorFolderVerified(const QString& folder)
{
    return simulatorFolderVerified(forms::NativePath::fromText(folder));
}

} // namespace stavell
