#include "Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace forms {

QString joinPath(const QString& folder, const QString& name)
{
    QString f = folder;
    f.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QString n = name;
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (n.startsWith(QLatin1Char('/')))
        n.remove(0, 1);
    if (f.isEmpty())
        return n;
    if (!f.endsWith(QLatin1Char('/')))
        f += QLatin1Char('/');
    return f + n;
}

QString findFile(const QString& folder, const QString& name)
{
    if (name.isEmpty())
        return QString();
    QString f = folder;
    f.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QDir dir(f.isEmpty() ? QStringLiteral(".") : f);
    const QString exact = dir.filePath(name);
    if (QFileInfo(exact).isFile())
        return exact;
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return QString();
}

QString resolvePath(const QString& base, const QStringList& components)
{
    QString current = base;
    current.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (current.isEmpty() || !QFileInfo(current).isDir())
        return QString();
    for (qsizetype i = 0; i < components.size(); ++i) {
        QString part = components[i];
        part.replace(QLatin1Char('\\'), QLatin1Char('/'));
        const QStringList pieces = part.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        for (const QString& piece : pieces) {
            const QDir dir(current);
            const QString exact = dir.filePath(piece);
            if (QFileInfo::exists(exact)) {
                current = exact;
                continue;
            }
            QString found;
            const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            for (const QString& entry : entries) {
                if (entry.compare(piece, Qt::CaseInsensitive) == 0) {
                    found = dir.filePath(entry);
                    break;
                }
            }
            if (found.isEmpty())
                return QString();
            current = found;
        }
    }
    return current;
}

bool readWholeFile(const QString& path, QByteArray* data, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    *data = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

bool writeWholeFile(const QString& path, const QByteArray& data, QString* error)
{
    QSaveFile file(path);
    // Unbuffered: a buffered short write only shows in commit(), which renames the
    // truncated file into place all the same.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    const qint64 written = file.write(data);
    if (written != data.size()) {
        if (error)
            *error = written < 0 ? file.errorString()
                                 : QStringLiteral("only %1 of %2 bytes could be written").arg(written).arg(data.size());
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

bool copyFileExact(const QString& src, const QString& dst, QString* error)
{
    QByteArray data;
    if (!readWholeFile(src, &data, error))
        return false;
    return writeWholeFile(dst, data, error);
}

} // namespace forms
