/*
 * Reads and writes a text file that holds the simulator folder on its first line, a count on its
 * second and an aircraft name and folder on each entry line after that. readSettingsFile loads the
 * bytes and parseSettings turns them into content, cutting lines with settingsFields;
 * writeSettingsFile goes the other way through settingsText. Both get their path from
 * settingsFilePath, so a save goes to the file a read would find. Failures come back as text, and
 * parsing keeps what it had read before the problem.
 */
#include "SettingsFile.h"

#include "forms/Files.h"
#include "forms/Numbers.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>

namespace stavell {
namespace {

QStringList splitLines(const QString& text)
{
    // The pair comes first, so a \r\n counts as one line end and not as two with an empty line
    // between.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n|\r"));
    QStringList lines = text.split(lineEnd);
    // Splitting an empty text gives one empty string, so an empty file ends up with no lines. Only
    // one is taken off: "a\n\n" keeps its empty second line.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the end of the last line, not a line of its own
    return lines;
}

QString firstField(const QString& line)
{
    return settingsFields(line).value(0);
}

bool isFileAt(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

} // namespace

// Splits at commas outside quotes. The result has at least one field: an empty line gives one
// empty field, and "a," gives "a" and an empty one.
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
            // Quoted text keeps its blanks and commas: "A, B" , C gives the fields A, B and C.
            // Without a closing quote the field takes the rest of the line and ends the list.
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

SettingsFileContent parseSettings(const QByteArray& data, const QString& fileName)
{
    SettingsFileContent content;
    const QStringList lines = splitLines(QString::fromUtf8(data));
    auto problemAt = [&](int line, const QString& text) {
        content.problem = QStringLiteral("%1, line %2: %3").arg(QDir::toNativeSeparators(fileName)).arg(line).arg(text);
    };

    if (lines.isEmpty()) {
        problemAt(1, QStringLiteral("the simulator folder is missing."));
        return content;
    }
    content.simFolder = firstField(lines[0]);
    // Set before the count is looked at, so the folder stays usable when a later line has a
    // problem.
    content.folderRead = true;
    if (lines.size() < 2) {
        problemAt(2, QStringLiteral("the number of aircraft entries is missing."));
        return content;
    }

    const QString countText = firstField(lines[1]);
    const auto count = forms::parseNumberField(countText);
    // Fractions are refused because floor changes them, 2.5 to 2, and NaN because it never equals
    // itself.
    if (!count || *count < 0 || std::floor(*count) != *count) {
        problemAt(2, QStringLiteral("\"%1\" is not a number of aircraft entries.").arg(countText));
        return content;
    }
    // Compared before any cast: a count beyond the int range is as many too many as 22.
    const double declared = *count;
    const QString declaredText = forms::f0(declared);
    const int wanted = declared > kSettingsSlots ? kSettingsSlots : static_cast<int>(declared);
    for (int i = 0; i < wanted; ++i) {
        const int lineIndex = i + 2;
        if (lineIndex >= lines.size()) {
            problemAt(lineIndex + 1, QStringLiteral("aircraft entry %1 of %2 is missing.").arg(i + 1).arg(declaredText));
            return content;
        }
        const QStringList fields = settingsFields(lines[lineIndex]);
        SettingsEntry entry;
        // value() gives an empty string for a field that is not there, so a line without a comma
        // still makes an entry, with an empty folder.
        entry.aircraftName = fields.value(0);
        entry.aircraftFolder = fields.value(1);
        content.entries.append(entry);
    }
    if (declared > kSettingsSlots)
        problemAt(2, QStringLiteral("%1 aircraft entries; only the first %2 are kept.").arg(declaredText).arg(kSettingsSlots));
    return content;
}

QByteArray settingsText(const QString& simFolder, const QList<SettingsEntry>& entries)
{
    QString text = simFolder + QLatin1String("\r\n") + QString::number(entries.size()) + QLatin1String("\r\n");
    for (const SettingsEntry& e : entries)
        text += e.aircraftName + QLatin1Char(',') + e.aircraftFolder + QLatin1String("\r\n");
    return text.toUtf8();
}

// findFile falls back to a match that ignores letter case. When nothing matches, the plain name in
// the working folder is used, which is where a first save creates the file.
QString settingsFilePath()
{
    const QString name = QLatin1String(kSettingsFileName);
    const QString found = forms::findFile(QDir::currentPath(), name);
    return QFileInfo(found.isEmpty() ? QDir::current().filePath(name) : found).absoluteFilePath();
}

SettingsFileContent readSettingsFile()
{
    const QString path = settingsFilePath();
    // A file that is not there is told by its own flag, with no problem text, apart from one that
    // cannot be read.
    if (!QFileInfo::exists(path)) {
        SettingsFileContent content;
        content.missing = true;
        return content;
    }
    QByteArray data;
    QString reason;
    if (!forms::readWholeFile(path, &data, &reason)) {
        SettingsFileContent content;
        content.problem = QStringLiteral("Cannot read %1: %2").arg(QDir::toNativeSeparators(path), reason);
        return content;
    }
    return parseSettings(data, path);
}

bool writeSettingsFile(const QString& simFolder, const QList<SettingsEntry>& entries, QString* error)
{
    const QString path = settingsFilePath();
    QString reason;
    if (forms::writeWholeFile(path, settingsText(simFolder, entries), &reason))
        return true;
    if (error)
        *error = QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), reason);
    return false;
}

// resolvePath matches each part whatever its letter case and gives an empty path when one is not
// found, which isFileAt answers with false.
bool aircraftCfgPresent(const QString& simFolder, const QString& folder)
{
    return isFileAt(forms::resolvePath(simFolder, {QStringLiteral("aircraft"), folder, QStringLiteral("aircraft.cfg")}));
}

bool simulatorFolderVerified(const QString& folder)
{
    return isFileAt(forms::resolvePath(folder, {QStringLiteral("fs2000.exe")}));
}

} // namespace stavell
