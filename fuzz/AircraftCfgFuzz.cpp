#include "Check.h"

#include "model/AircraftCfg.h"
#include "model/LoadFile.h"

#include <QDate>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

const QString kTypeKey = QStringLiteral("DHC-8-300");
const QDate kDate(2024, 3, 5);
const QByteArray kHeader = QByteArrayLiteral("[WEIGHT_AND_BALANCE]");

QByteArray asciiLower(QByteArray line)
{
    for (char& c : line)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return line;
}

bool holdsHeader(const QByteArray& line)
{
    return asciiLower(line).contains(asciiLower(kHeader));
}

// What a save must write: the file's lines up to and including the first header, the
// generated section, then the lines from the next "[" line that is no header on; a file
// without the section gets an empty line, the header and the section at its end.
QByteArray expectedSave(const QByteArray& file, const QList<QByteArray>& section)
{
    QList<QByteArray> lines = file.split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    for (QByteArray& line : lines)
        if (line.endsWith('\r'))
            line.chop(1);

    QList<QByteArray> out;
    qsizetype header = 0;
    while (header < lines.size() && !holdsHeader(lines[header]))
        ++header;
    if (header == lines.size()) {
        out = lines;
        out << QByteArray() << kHeader << section;
    } else {
        qsizetype next = header + 1;
        while (next < lines.size() && !(lines[next].contains('[') && !holdsHeader(lines[next])))
            ++next;
        out = lines.mid(0, header + 1);
        out << section << lines.mid(next);
    }
    QByteArray text;
    for (const QByteArray& line : out)
        text += line + "\r\n";
    return text;
}

} // namespace

// aircraft.cfg, optionally followed by a NUL and a load file whose stations and limits
// the generated section is made from. A save keeps every line outside the section, and
// save, re-load and save again writes the same bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    const QByteArray data(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    const qsizetype split = data.indexOf('\0');
    const QByteArray file = split < 0 ? data : data.left(split);

    const auto st = std::make_unique<stavell::LoadState>();
    stavell::LoadFileData load;
    if (split >= 0 && stavell::parseLoadFile(data.mid(split + 1), &load, nullptr)) {
        stavell::applyLoadFile(load, *st);
        for (const stavell::LoadFileData::Station& s : load.stations)
            st->status.paxWeight += s.weight;
        st->status.allowableFuel = st->limits.fuelCapacity;
    }
    const QList<QByteArray> section = stavell::generatedSection(*st, kTypeKey, kDate);

    const QByteArray saved = stavell::cfgFileText(stavell::readCfgBuffer(file), section);
    const QByteArray expected = expectedSave(file, section);
    fuzz::require(saved == expected, "a save keeps the lines outside the section and replaces the section",
                  [&] { return fuzz::difference(expected, saved); });

    const QByteArray savedAgain = stavell::cfgFileText(stavell::readCfgBuffer(saved), section);
    fuzz::require(savedAgain == saved, "save, re-load and save again writes the same bytes",
                  [&] { return fuzz::difference(saved, savedAgain); });
    return 0;
}
