#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace forms {

// A file's path as the file system holds it: bytes, not necessarily UTF-8. Qt's own
// file names turn bytes that are no UTF-8 into replacement characters on Linux, so a
// folder named in a one-byte code page could be neither found nor opened through them.
class NativePath {
public:
    NativePath() = default;
    explicit NativePath(QByteArray bytes)
        : bytes_(std::move(bytes))
    {
    }
    // A path typed or built in the program: its bytes are its UTF-8.
    static NativePath fromText(const QString& path);

    const QByteArray& bytes() const { return bytes_; }
    bool isEmpty() const { return bytes_.isEmpty(); }
    // The path for messages: UTF-8 when it is, else one byte a character.
    QString shown() const;

    friend bool operator==(const NativePath&, const NativePath&) = default;

private:
    QByteArray bytes_;
};

// The folder the program was started in, as the file system names it.
NativePath workingFolder();

// Looks up `name` in `folder`, letter case ignored; an exact match wins. Returns the
// path as it is on disk, or an empty one when nothing but folders has that name.
NativePath findFile(const NativePath& folder, const QByteArray& name);
QString findFile(const QString& folder, const QString& name);

// What findFile found, and when that is a regular file itself, no link, its
// permissions: a write that follows in the same action need not look at it again.
struct FoundFile {
    NativePath path;
    bool regular = false;
    unsigned permissions = 0;
};
FoundFile lookUpFile(const NativePath& folder, const QByteArray& name);

// findFile, and readWholeFile of what it finds: `found` empty and nothing read when
// nothing was found; false with a reason when what was found cannot be read. A regular
// file under the exact name is read without a look-up of its own.
bool readFoundFile(const NativePath& folder, const QByteArray& name, NativePath* found, QByteArray* data,
                   QString* error);

// Resolves base/components... one component at a time, letter case ignored, as a
// case-insensitive file system would. Empty when any component is missing.
NativePath resolvePath(const NativePath& base, const QList<QByteArray>& components);
QString resolvePath(const QString& base, const QStringList& components);

// resolvePath of a folder (links followed): empty when base is no folder, which
// `baseMissing` then tells, or when the path is missing or no folder.
NativePath resolveFolder(const NativePath& base, const QList<QByteArray>& components, bool* baseMissing);

// Joins folder parts with "/", accepting "\" written by hand in the settings.
QString joinPath(const QString& folder, const QString& name);
NativePath joinPath(const NativePath& folder, const QByteArray& name);

// The path names a folder, or a regular file (links followed).
bool isFolder(const NativePath& path);
bool isRegularFile(const NativePath& path);

// Reads a whole regular file; false with a reason on failure. Devices, pipes and the
// like are refused unread: reading one could block or never end.
bool readWholeFile(const NativePath& path, QByteArray* data, QString* error);
bool readWholeFile(const QString& path, QByteArray* data, QString* error);

// Writes a whole file through a temporary file beside it, so a failure leaves the old
// file intact: one without a name where the file system has them, else "<file>.stavell-tmp",
// the one name a save cut short can leave, which the next save replaces. An existing
// file keeps its permissions and, through a link, the link; one that is no regular file,
// or one the user write-protected (that they may not write, or with no write bit at
// all), is refused, not replaced.
bool writeWholeFile(const NativePath& path, const QByteArray& data, QString* error);
bool writeWholeFile(const QString& path, const QByteArray& data, QString* error);
// The same for a file lookUpFile found in this action, or where a new one goes, given
// as pieces written one after another.
bool writeWholeFile(const FoundFile& file, const QList<QByteArrayView>& pieces, QString* error);

// Byte-exact copy of src to dst (replacing dst), written as above, with src's
// permissions.
bool copyFileExact(const NativePath& src, const NativePath& dst, QString* error);
bool copyFileExact(const QString& src, const QString& dst, QString* error);

} // namespace forms
