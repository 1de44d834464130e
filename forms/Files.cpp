#include "Files.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

namespace forms {
namespace {

// A path with a NUL byte would name a shorter one to the system.
bool usable(const NativePath& path)
{
    return !path.isEmpty() && !path.bytes().contains('\0');
}

bool statOf(const NativePath& path, struct stat* st)
{
    return usable(path) && ::stat(path.bytes().constData(), st) == 0;
}

bool lstatOf(const NativePath& path, struct stat* st)
{
    return usable(path) && ::lstat(path.bytes().constData(), st) == 0;
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

const QString kNotRegular = QStringLiteral("not a regular file");

QByteArray slashed(QByteArray path)
{
    path.replace('\\', '/');
    return path;
}

// The folder a file is looked up in: an empty one is the working folder.
NativePath lookUpFolder(const NativePath& folder)
{
    return NativePath(folder.isEmpty() ? QByteArray(".") : slashed(folder.bytes()));
}

// Text of a name for comparing letter case: UTF-8 when it is, else one byte a character.
QString nameText(const QByteArray& name)
{
    return name.isValidUtf8() ? QString::fromUtf8(name) : QString::fromLatin1(name);
}

bool sameIgnoringCase(const QByteArray& a, const QByteArray& b)
{
    return a == b || nameText(a).compare(nameText(b), Qt::CaseInsensitive) == 0;
}

// The folder's entries but "." and "..", in byte order so the first match of several is
// always the same.
QList<QByteArray> entriesOf(const NativePath& folder)
{
    QList<QByteArray> names;
    if (!usable(folder))
        return names;
    DIR* dir = ::opendir(folder.bytes().constData());
    if (!dir)
        return names;
    while (const dirent* e = ::readdir(dir)) {
        const QByteArray name(e->d_name);
        if (name != "." && name != "..")
            names.append(name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

bool fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

// Reads the regular file open at fd, whose fstat is st, whole; closes fd.
bool readOpened(int fd, const struct stat& st, QByteArray* data, mode_t* mode, QString* error)
{
    // Read straight into room for the size the file has now; one that grows meanwhile
    // is read to its end all the same.
    QByteArray out;
    qsizetype used = 0;
    out.resize(static_cast<qsizetype>(std::max<off_t>(st.st_size, 0)) + 1);
    for (;;) {
        if (used == out.size())
            out.resize(out.size() * 2);
        const ssize_t n = ::read(fd, out.data() + used, static_cast<size_t>(out.size() - used));
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int e = errno;
            ::close(fd);
            return fail(error, systemError(e));
        }
        used += n;
    }
    ::close(fd);
    out.truncate(used);
    *data = std::move(out);
    if (mode)
        *mode = st.st_mode & 0777;
    return true;
}

// Opened without blocking, so a pipe is refused rather than waited on.
int openForReading(const NativePath& path)
{
    return ::open(path.bytes().constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
}

// Reads a regular file whole, and tells its permissions.
bool readRegular(const NativePath& path, QByteArray* data, mode_t* mode, QString* error)
{
    if (!usable(path))
        return fail(error, systemError(ENOENT));
    const int fd = openForReading(path);
    if (fd < 0)
        return fail(error, systemError(errno));
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int e = errno;
        ::close(fd);
        return fail(error, systemError(e));
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail(error, kNotRegular);
    }
    return readOpened(fd, st, data, mode, error);
}

// Empty when all of the pieces went out, one after another, else why not.
QString writeAll(int fd, const QList<QByteArrayView>& pieces)
{
    qsizetype total = 0;
    for (const QByteArrayView piece : pieces)
        total += piece.size();
    qsizetype done = 0;
    qsizetype first = 0; // the piece under way, and how much of it went out
    qsizetype sent = 0;
    while (done < total) {
        while (sent == pieces[first].size()) {
            ++first;
            sent = 0;
        }
        ssize_t n = 0;
        if (first + 1 == pieces.size()) {
            n = ::write(fd, pieces[first].data() + sent, static_cast<size_t>(pieces[first].size() - sent));
        } else {
            std::array<iovec, 16> vec{};
            int count = 0;
            for (qsizetype k = first; k < pieces.size() && count < static_cast<int>(vec.size()); ++k) {
                const qsizetype skip = k == first ? sent : 0;
                vec[static_cast<std::size_t>(count)].iov_base = const_cast<char*>(pieces[k].data() + skip);
                vec[static_cast<std::size_t>(count)].iov_len = static_cast<size_t>(pieces[k].size() - skip);
                ++count;
            }
            n = ::writev(fd, vec.data(), count);
        }
        if (n > 0) {
            done += n;
            for (qsizetype left = n; left > 0;) {
                const qsizetype take = std::min(left, pieces[first].size() - sent);
                sent += take;
                left -= take;
                if (left > 0) {
                    ++first;
                    sent = 0;
                }
            }
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        const QString part = QStringLiteral("only %1 of %2 bytes could be written").arg(done).arg(total);
        if (n == 0)
            return part;
        const QString why = systemError(errno);
        return done == 0 ? why : part + QStringLiteral(": ") + why;
    }
    return QString();
}

// What a file is written as before it takes the file's place: all that a save cut
// short can leave, and the next save of the file replaces it.
const QByteArray kPendingSuffix = QByteArrayLiteral(".stavell-tmp");

// The user's own word that a file stays as it is: one they may not write, or one with
// no write bit at all, which root may write all the same.
bool writeProtected(const QByteArray& path, mode_t mode)
{
    return (mode & 0222) == 0 || (::faccessat(AT_FDCWD, path.constData(), W_OK, AT_EACCESS) != 0 && errno != ENOENT);
}

// A file without a name in the folder of `target`, where the file system has them:
// a save killed before it is linked in leaves nothing.
int openUnnamed(const QByteArray& target)
{
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : target.left(slash);
    return ::open(folder.constData(), O_WRONLY | O_TMPFILE | O_CLOEXEC, 0666);
}

bool linkIn(int fd, const QByteArray& name)
{
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    return ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0;
}

// Empty when the file open at fd got its permissions, when given, and all of data,
// synced; else why not.
QString writeOut(int fd, const QList<QByteArrayView>& data, std::optional<mode_t> mode)
{
    if (mode && ::fchmod(fd, *mode) != 0)
        return systemError(errno);
    if (QString why = writeAll(fd, data); !why.isEmpty())
        return why;
    return ::fsync(fd) == 0 ? QString() : systemError(errno);
}

// `lookedUp`: the permissions of the regular file, no link, that a look-up in this
// action found at path; it is not looked at again.
bool writeReplacing(const NativePath& path, const QList<QByteArrayView>& data, std::optional<mode_t> mode,
                    QString* error, std::optional<mode_t> lookedUp = std::nullopt)
{
    if (!usable(path))
        return fail(error, systemError(ENOENT));
    QByteArray target = path.bytes();
    std::optional<mode_t> existing = lookedUp;
    struct stat st {};
    if (lookedUp) {
        // Known to be a regular file, no link.
    } else if (lstatOf(path, &st)) {
        if (S_ISLNK(st.st_mode)) {
            // Through a link the file it points to is written, and the link stays.
            if (!statOf(path, &st) || !S_ISREG(st.st_mode))
                return fail(error, kNotRegular);
            char* real = ::realpath(path.bytes().constData(), nullptr);
            if (!real)
                return fail(error, systemError(errno));
            target = QByteArray(real);
            std::free(real);
        } else if (!S_ISREG(st.st_mode)) {
            return fail(error, kNotRegular);
        }
        existing = st.st_mode & 0777;
    } else if (errno != ENOENT) {
        return fail(error, systemError(errno));
    }
    if (existing && writeProtected(target, *existing))
        return fail(error, QStringLiteral("Existing file %1 is not writable").arg(path.shown()));
    if (!mode)
        mode = existing;

    const QByteArray pending = target + kPendingSuffix;
    ::unlink(pending.constData()); // what a save cut short left
    int fd = openUnnamed(target);
    if (fd >= 0) {
        if (const QString why = writeOut(fd, data, mode); !why.isEmpty()) {
            ::close(fd);
            return fail(error, why);
        }
        if (!linkIn(fd, pending)) {
            ::close(fd);
            fd = -1; // then written again under the pending name
        }
    }
    if (fd < 0) {
        fd = ::open(pending.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0)
            return fail(error, systemError(errno));
        if (const QString why = writeOut(fd, data, mode); !why.isEmpty()) {
            ::close(fd);
            ::unlink(pending.constData());
            return fail(error, why);
        }
    }
    struct stat written {};
    const bool known = ::fstat(fd, &written) == 0;
    if (::close(fd) != 0 || !known) {
        const int e = errno;
        ::unlink(pending.constData());
        return fail(error, systemError(e));
    }
    // Another save of the same file may have taken the name meanwhile: its file,
    // perhaps half written, is not this one's to put in place.
    struct stat there {};
    if (!lstatOf(NativePath(pending), &there) || there.st_dev != written.st_dev || there.st_ino != written.st_ino)
        return fail(error, QStringLiteral("another save of it was under way"));
    if (::rename(pending.constData(), target.constData()) != 0) {
        const int e = errno;
        ::unlink(pending.constData());
        return fail(error, systemError(e));
    }
    return true;
}

} // namespace

NativePath NativePath::fromText(const QString& path)
{
    return NativePath(QFile::encodeName(path));
}

QString NativePath::shown() const
{
    return QDir::toNativeSeparators(nameText(bytes_));
}

NativePath workingFolder()
{
    // Qt's current path is text: a folder named in a one-byte code page would come back
    // with replacement characters and name nothing. glibc sizes the buffer itself.
    char* cwd = ::getcwd(nullptr, 0);
    if (!cwd)
        return NativePath(QByteArray("."));
    NativePath path{QByteArray(cwd)};
    std::free(cwd);
    return path;
}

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

NativePath joinPath(const NativePath& folder, const QByteArray& name)
{
    QByteArray f = slashed(folder.bytes());
    QByteArray n = slashed(name);
    while (n.startsWith('/'))
        n.remove(0, 1);
    if (f.isEmpty())
        return NativePath(n);
    if (!f.endsWith('/'))
        f += '/';
    return NativePath(f + n);
}

bool isFolder(const NativePath& path)
{
    struct stat st {};
    return statOf(path, &st) && S_ISDIR(st.st_mode);
}

bool isRegularFile(const NativePath& path)
{
    struct stat st {};
    return statOf(path, &st) && S_ISREG(st.st_mode);
}

FoundFile lookUpFile(const NativePath& folder, const QByteArray& name)
{
    FoundFile found;
    if (name.isEmpty())
        return found;
    const NativePath dir = lookUpFolder(folder);
    NativePath exact = joinPath(dir, name);
    struct stat st {};
    if (lstatOf(exact, &st) && (S_ISREG(st.st_mode) || (S_ISLNK(st.st_mode) && isRegularFile(exact)))) {
        found.regular = S_ISREG(st.st_mode);
        found.permissions = found.regular ? st.st_mode & 0777 : 0;
        found.path = std::move(exact);
        return found;
    }
    // Anything but a folder counts, so that a device or a dangling link in the file's
    // place is found and refused rather than taken for a missing file.
    for (const QByteArray& entry : entriesOf(dir)) {
        NativePath candidate = joinPath(dir, entry);
        if (sameIgnoringCase(entry, name) && !isFolder(candidate)) {
            found.path = std::move(candidate);
            return found;
        }
    }
    return found;
}

NativePath findFile(const NativePath& folder, const QByteArray& name)
{
    return lookUpFile(folder, name).path;
}

bool readFoundFile(const NativePath& folder, const QByteArray& name, NativePath* found, QByteArray* data,
                   QString* error)
{
    if (!name.isEmpty()) {
        // The usual case in one: a regular file under the exact name, opened and read.
        NativePath exact = joinPath(lookUpFolder(folder), name);
        if (usable(exact)) {
            if (const int fd = openForReading(exact); fd >= 0) {
                struct stat st {};
                if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
                    *found = std::move(exact);
                    return readOpened(fd, st, data, nullptr, error);
                }
                ::close(fd);
            }
        }
    }
    // Anything else is looked up and read as on its own.
    *found = findFile(folder, name);
    return found->isEmpty() || readWholeFile(*found, data, error);
}

QString findFile(const QString& folder, const QString& name)
{
    return QFile::decodeName(findFile(NativePath::fromText(folder), QFile::encodeName(name)).bytes());
}

namespace {

// base/components... from a base that is a folder; `folder` tells whether the end is
// known to be a folder itself, no link, from its look-up.
NativePath walkPath(NativePath current, const QList<QByteArray>& components, bool* folder)
{
    *folder = true;
    for (const QByteArray& component : components) {
        const QList<QByteArray> pieces = slashed(component).split('/');
        for (const QByteArray& piece : pieces) {
            if (piece.isEmpty())
                continue;
            NativePath exact = joinPath(current, piece);
            struct stat st {};
            if (lstatOf(exact, &st)) {
                *folder = S_ISDIR(st.st_mode);
                current = std::move(exact);
                continue;
            }
            NativePath found;
            for (const QByteArray& entry : entriesOf(current)) {
                if (sameIgnoringCase(entry, piece)) {
                    found = joinPath(current, entry);
                    break;
                }
            }
            if (found.isEmpty())
                return NativePath();
            *folder = false;
            current = std::move(found);
        }
    }
    return current;
}

// base/components... as written, when that is there: what the walk finds, with one
// look-up in place of one for each part. `there` receives that look-up.
bool writtenPath(const NativePath& base, const QList<QByteArray>& components, NativePath* written,
                 struct stat* there)
{
    NativePath path(slashed(base.bytes()));
    if (!usable(path))
        return false;
    bool parts = false;
    for (const QByteArray& component : components) {
        for (const QByteArray& piece : slashed(component).split('/')) {
            if (!piece.isEmpty()) {
                path = joinPath(path, piece);
                parts = true;
            }
        }
    }
    if (!parts || !lstatOf(path, there))
        return false;
    *written = std::move(path);
    return true;
}

} // namespace

NativePath resolvePath(const NativePath& base, const QList<QByteArray>& components)
{
    NativePath written;
    struct stat there {};
    if (writtenPath(base, components, &written, &there))
        return written;
    NativePath current(slashed(base.bytes()));
    if (!isFolder(current))
        return NativePath();
    bool folder = false;
    return walkPath(std::move(current), components, &folder);
}

NativePath resolveFolder(const NativePath& base, const QList<QByteArray>& components, bool* baseMissing)
{
    NativePath written;
    struct stat there {};
    if (writtenPath(base, components, &written, &there)) {
        // The base was passed through as a folder on the way.
        *baseMissing = false;
        return S_ISDIR(there.st_mode) || isFolder(written) ? written : NativePath();
    }
    NativePath current(slashed(base.bytes()));
    *baseMissing = !isFolder(current);
    if (*baseMissing)
        return NativePath();
    bool folder = false;
    NativePath found = walkPath(std::move(current), components, &folder);
    if (found.isEmpty() || (!folder && !isFolder(found)))
        return NativePath();
    return found;
}

QString resolvePath(const QString& base, const QStringList& components)
{
    QList<QByteArray> parts;
    for (const QString& c : components)
        parts.append(QFile::encodeName(c));
    return QFile::decodeName(resolvePath(NativePath::fromText(base), parts).bytes());
}

bool readWholeFile(const NativePath& path, QByteArray* data, QString* error)
{
    return readRegular(path, data, nullptr, error);
}

bool readWholeFile(const QString& path, QByteArray* data, QString* error)
{
    return readWholeFile(NativePath::fromText(path), data, error);
}

bool writeWholeFile(const NativePath& path, const QByteArray& data, QString* error)
{
    return writeReplacing(path, {QByteArrayView(data)}, std::nullopt, error);
}

bool writeWholeFile(const FoundFile& file, const QList<QByteArrayView>& pieces, QString* error)
{
    return writeReplacing(file.path, pieces, std::nullopt, error,
                          file.regular ? std::optional<mode_t>(file.permissions) : std::nullopt);
}

bool writeWholeFile(const QString& path, const QByteArray& data, QString* error)
{
    return writeWholeFile(NativePath::fromText(path), data, error);
}

bool copyFileExact(const NativePath& src, const NativePath& dst, QString* error)
{
    QByteArray data;
    mode_t mode = 0;
    if (!readRegular(src, &data, &mode, error))
        return false;
    return writeReplacing(dst, {QByteArrayView(data)}, mode, error);
}

bool copyFileExact(const QString& src, const QString& dst, QString* error)
{
    return copyFileExact(NativePath::fromText(src), NativePath::fromText(dst), error);
}

} // namespace forms
