#pragma once

#include <QByteArray>
#include <QString>

#include <ostream>

// Texts and file lines shown as text when a check fails.
inline void PrintTo(const QByteArray& bytes, std::ostream* os)
{
    *os << '"' << bytes.toStdString() << '"';
}

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
