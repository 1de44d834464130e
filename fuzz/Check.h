#pragma once

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

// A broken property ends the run like a crash, so libFuzzer keeps the input. The
// detail, a callable giving a QString, is only made for the report.
template <typename Detail>
void require(bool holds, const char* property, Detail&& detail)
{
    if (holds)
        return;
    std::fprintf(stderr, "\nProperty broken: %s\n%s\n", property, QString(detail()).toLocal8Bit().constData());
    std::abort();
}

// Bytes as C escapes, for the reports.
inline QString shown(const QByteArray& bytes)
{
    QString out;
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u < 0x7f && c != '\\')
            out += QLatin1Char(c);
        else
            out += QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
    }
    return out;
}

// Where two texts part, with some bytes of each around it.
inline QString difference(const QByteArray& expected, const QByteArray& actual)
{
    qsizetype at = 0;
    while (at < expected.size() && at < actual.size() && expected[at] == actual[at])
        ++at;
    const qsizetype from = std::max<qsizetype>(0, at - 60);
    return QStringLiteral("first difference at byte %1 of %2 and %3:\n  expected: \"%4\"\n  actual:   \"%5\"")
        .arg(at)
        .arg(expected.size())
        .arg(actual.size())
        .arg(shown(expected.mid(from, at - from + 60)), shown(actual.mid(from, at - from + 60)));
}

} // namespace fuzz
