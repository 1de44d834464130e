#include "Check.h"

#include "model/SettingsFile.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

using stavell::SettingsEntry;

namespace {

const QString kFileName = QStringLiteral("stavell.ini");

// What the writer's "name,folder" lines can carry: the reader splits at commas, takes
// a leading quote as quoting, and drops blanks around a field.
bool carriable(const QString& field)
{
    return !field.contains(QLatin1Char(',')) && !field.startsWith(QLatin1Char('"')) &&
           (field.isEmpty() || (!field.front().isSpace() && !field.back().isSpace()));
}

// The same on the bytes of a file, whatever their encoding: blanks are those of
// Latin-1 and ASCII.
bool isBlankByte(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return (u >= 0x09 && u <= 0x0d) || u == 0x20 || u == 0x85 || u == 0xa0;
}

bool plainField(const QByteArray& field)
{
    return !field.contains(',') && !field.startsWith('"') &&
           (field.isEmpty() || (!isBlankByte(field.front()) && !isBlankByte(field.back())));
}

bool isCount(const QByteArray& text, qsizetype expected)
{
    if (text.isEmpty() || text.size() > 2 || (text.size() == 2 && text[0] == '0'))
        return false;
    for (const char c : text)
        if (c < '0' || c > '9')
            return false;
    return text.toInt() == expected;
}

// Whether the bytes are laid out as the writer lays out its own text: CR LF lines, the
// folder, the entry count, one "name,folder" line per entry.
bool writerLayout(const QByteArray& data)
{
    if (!data.endsWith("\r\n"))
        return false;
    QList<QByteArray> lines = data.chopped(2).split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i + 1 < lines.size()) {
            if (!lines[i].endsWith('\r'))
                return false;
            lines[i].chop(1);
        }
        if (lines[i].contains('\r'))
            return false;
    }
    if (lines.size() < 2 || lines.size() - 2 > stavell::kSettingsSlots || !plainField(lines[0]) ||
        !isCount(lines[1], lines.size() - 2))
        return false;
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QList<QByteArray> parts = lines[i].split(',');
        if (parts.size() != 2 || !plainField(parts[0]) || !plainField(parts[1]))
            return false;
    }
    return true;
}

} // namespace

// The settings file: what the writer writes reads back the same, a file laid out as the
// writer lays it out comes back byte for byte, and one read with a problem keeps its lines.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    const QByteArray data(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    const stavell::SettingsFileContent first = stavell::parseSettings(data, kFileName);
    // A file read with a problem, written back as read, keeps every line as its bytes:
    // the program never writes less than it could not read.
    if (first.problem) {
        const QByteArray kept = stavell::settingsText(first);
        const QList<QByteArray>& before = first.document.lines;
        const QList<QByteArray> after = stavell::parseSettings(kept, kFileName).document.lines;
        fuzz::require(kept.size() >= data.size() && after.size() >= before.size() &&
                          std::equal(before.begin(), before.end(), after.begin()),
                      "a file read with a problem is written back with every line it had",
                      [&] { return fuzz::difference(data, kept); });
    }
    if (!first.folderRead)
        return 0;
    const QByteArray written = stavell::settingsText(first.simFolder, first.entries, first.simFolderLine);

    if (writerLayout(data))
        fuzz::require(written == data, "a file in the writer's layout is written back byte for byte",
                      [&] { return fuzz::difference(data, written); });

    bool allCarriable = carriable(first.simFolder);
    for (const SettingsEntry& e : first.entries)
        allCarriable = allCarriable && carriable(e.aircraftName) && carriable(e.aircraftFolder);
    if (!allCarriable)
        return 0;

    const stavell::SettingsFileContent again = stavell::parseSettings(written, kFileName);
    const auto detail = [&] { return QStringLiteral("written: \"%1\"").arg(fuzz::shown(written.left(300))); };
    fuzz::require(!again.problem, "the written file reads without a problem",
                  [&] { return detail() + QLatin1Char('\n') + again.problem->reason; });
    fuzz::require(again.simFolder == first.simFolder, "the simulator folder reads back", detail);
    fuzz::require(again.entries.size() == first.entries.size(), "every entry reads back", detail);
    for (qsizetype i = 0; i < first.entries.size(); ++i) {
        fuzz::require(again.entries[i].aircraftName == first.entries[i].aircraftName &&
                          again.entries[i].aircraftFolder == first.entries[i].aircraftFolder,
                      "each entry's name and folder read back", detail);
    }
    const QByteArray writtenAgain = stavell::settingsText(again.simFolder, again.entries, again.simFolderLine);
    fuzz::require(writtenAgain == written, "writing what was read back gives the same file",
                  [&] { return fuzz::difference(written, writtenAgain); });
    return 0;
}
