#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace forms {

// Looks up `name` in `folder`, letter case ignored. Returns the file's path as it
// is on disk, or an empty string when no file of that name is there.
QString findFile(const QString& folder, const QString& name);

// Resolves base/components... one component at a time, letter case ignored, as a
// case-insensitive file system would. Empty when any component is missing.
QString resolvePath(const QString& base, const QStringList& components);

// Joins folder parts with "/", accepting "\" written by hand in the settings.
QString joinPath(const QString& folder, const QString& name);

// Reads a whole file; false with a reason on failure.
bool readWholeFile(const QString& path, QByteArray* data, QString* error);

// Writes a whole file through QSaveFile, so a failure leaves the old file intact.
bool writeWholeFile(const QString& path, const QByteArray& data, QString* error);

// Byte-exact copy of src to dst (replacing dst), written atomically.
bool copyFileExact(const QString& src, const QString& dst, QString* error);

} // namespace forms
