/*
 * Exercises the file helpers on real files, links, pipes and folders made in temporary folders.
 * Look-ups turn a folder and a name in any letter case into the path on disk, and the read, write
 * and copy calls work on such paths, returning false with an error text when they fail. Contents
 * are mostly set up and checked through plain QFile helpers, so that a fault in the calls under
 * test cannot hide itself. The tests need a POSIX system whose file names differ by letter case.
 */
#include "forms/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

using namespace forms;

namespace {

// Opening for writing truncates, so an existing file is replaced whole. A failed ASSERT leaves
// just this helper: the failure is recorded, but the calling test goes on.
void writeBytes(const QString& path, const QByteArray& data)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(data);
}

// The marker text keeps a file that cannot be opened apart from an empty one, and makes a
// comparison with the expected content fail visibly.
QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Holds each byte value once, NUL included, then CRLF line ends and bytes that are no valid UTF-8.
// A step that ended at NUL, converted line ends or decoded the text would change the 274 bytes.
QByteArray everyByte()
{
    QByteArray data;
    for (int i = 0; i < 256; ++i)
        data.append(static_cast<char>(i));
    return data + "\r\nmass = 1.5\r\n\xe9t\xe9\n";
}

} // namespace

TEST(Files, FindFileIgnoresLetterCase)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QDir dir(tmp.path());
    writeBytes(dir.filePath("Aircraft.CFG"), "x");
    // Two files whose names differ by case alone, so that the exact spelling has something to win
    // against.
    writeBytes(dir.filePath("a.txt"), "lower");
    writeBytes(dir.filePath("A.txt"), "upper");
    ASSERT_TRUE(dir.mkdir("Panel"));

    // An empty found means that nothing may be found.
    struct Case { QString folder; QString name; QString found; };
    QString backslashed = tmp.path();
    backslashed.replace(QLatin1Char('/'), QLatin1Char('\\'));
    const Case cases[] = {
        {tmp.path(), "aircraft.cfg", "Aircraft.CFG"},
        {tmp.path(), "AIRCRAFT.cfg", "Aircraft.CFG"},
        {tmp.path(), "Aircraft.CFG", "Aircraft.CFG"},
        {tmp.path() + "/", "aircraft.cfg", "Aircraft.CFG"},
        {backslashed, "aircraft.cfg", "Aircraft.CFG"},
        {tmp.path(), "A.txt", "A.txt"}, // an exact match wins over another case
        {tmp.path(), "a.txt", "a.txt"},
        {tmp.path(), "aircraft.cfg.bak", ""},
        {tmp.path(), "panel", ""}, // folders are not files
        {tmp.path(), "", ""},
        {tmp.path() + "/missing", "aircraft.cfg", ""},
    };
    for (const auto& c : cases) {
        const QString got = findFile(c.folder, c.name);
        if (c.found.isEmpty()) {
            EXPECT_TRUE(got.isEmpty()) << c.name.toStdString() << " -> " << got.toStdString();
        } else {
            // Just the file name is compared, because the folder part may come in several
            // spellings; the name must be the one on disk, not the one asked for.
            EXPECT_EQ(QFileInfo(got).fileName(), c.found) << c.name.toStdString();
            EXPECT_TRUE(QFileInfo(got).isFile()) << got.toStdString();
        }
    }
}

// An empty folder stands for the current one.
TEST(Files, FindFileInTheWorkingFolder)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString saved = QDir::currentPath();
    // The current folder belongs to the whole process, so no ASSERT stands in this test between
    // changing and restoring it: a return there would leave later tests in a deleted folder.
    ASSERT_TRUE(QDir::setCurrent(tmp.path()));
    writeBytes("CRJ200.gif", "GIF89a");
    const QString found = findFile(QString(), "crj200.gif");
    // Read before the folder is restored, since the path found may be relative to it.
    const QByteArray content = readBytes(found);
    QDir::setCurrent(saved);
    EXPECT_EQ(QFileInfo(found).fileName(), QStringLiteral("CRJ200.gif"));
    EXPECT_EQ(content, QByteArray("GIF89a"));
}

TEST(Files, ResolvePathComponentByComponent)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QDir dir(tmp.path());
    ASSERT_TRUE(dir.mkpath("Aircraft/B737_300"));
    writeBytes(dir.filePath("Aircraft/B737_300/Aircraft.cfg"), "cfg");

    struct Case { QStringList components; bool found; };
    // A component may itself hold several names, parted by either kind of slash. A folder is a
    // valid result and an empty list gives the base, but nothing can be found below a file.
    const Case cases[] = {
        {{"Aircraft", "B737_300", "Aircraft.cfg"}, true},
        {{"aircraft", "b737_300", "aircraft.cfg"}, true},
        {{"AIRCRAFT\\b737_300", "AIRCRAFT.CFG"}, true},
        {{"aircraft/B737_300/aircraft.cfg"}, true},
        {{"aircraft", "b737_300"}, true},
        {{}, true},
        {{"aircraft", "b737_200", "aircraft.cfg"}, false},
        {{"aircraft", "b737_300", "aircraft.cfg", "more"}, false},
    };
    for (const auto& c : cases) {
        const QString got = resolvePath(tmp.path(), c.components);
        EXPECT_EQ(!got.isEmpty(), c.found) << c.components.join('|').toStdString() << " -> " << got.toStdString();
    }
    EXPECT_EQ(readBytes(resolvePath(tmp.path(), {"aircraft", "b737_300", "aircraft.cfg"})), QByteArray("cfg"));
    // Found as it is spelt on disk, whether asked for in that spelling or another.
    const QString onDisk = dir.filePath("Aircraft/B737_300/Aircraft.cfg");
    EXPECT_EQ(resolvePath(tmp.path(), {"Aircraft", "B737_300", "Aircraft.cfg"}), onDisk);
    EXPECT_EQ(resolvePath(tmp.path(), {"Aircraft", "b737_300", "Aircraft.cfg"}), onDisk);
    EXPECT_TRUE(resolvePath(tmp.path() + "/gone", {"aircraft"}).isEmpty());
    // Unlike findFile with an empty folder, an empty base does not stand for the current folder.
    EXPECT_TRUE(resolvePath(QString(), {"aircraft"}).isEmpty());
}

TEST(Files, JoinPathAcceptsBackslashes)
{
    struct Case { const char* folder; const char* name; const char* joined; };
    // One slash joins the parts however many they bring along, and an empty folder adds none: a
    // leading slash would turn the relative name b into an absolute path.
    const Case cases[] = {
        {"a", "b", "a/b"}, {"a/", "/b", "a/b"}, {"", "b", "b"},
        {"C:\\fs2000\\aircraft", "b737\\aircraft.cfg", "C:/fs2000/aircraft/b737/aircraft.cfg"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(joinPath(QString::fromLatin1(c.folder), QString::fromLatin1(c.name)), QString::fromLatin1(c.joined));
}

TEST(Files, CopyIsByteExactAndReplacesTheTarget)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString src = tmp.filePath("aircraft.cfg");
    const QString dst = tmp.filePath("aircraft.cfg.bak");
    writeBytes(src, everyByte());
    writeBytes(dst, "an older and longer backup that must be replaced whole");
    // Group may read and others may not, which differs from the usual mode of a new file, so that
    // a copy with default permissions is noticed.
    QFile::setPermissions(src, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    QString error;
    ASSERT_TRUE(copyFileExact(src, dst, &error)) << error.toStdString();
    EXPECT_EQ(readBytes(dst), everyByte());
    EXPECT_EQ(readBytes(src), everyByte());
    EXPECT_EQ(QFile::permissions(dst), QFile::permissions(src)); // the backup keeps them
}

TEST(Files, FailedCopyKeepsTheTargetAndSaysWhy)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString dst = tmp.filePath("aircraft.cfg.bak");
    writeBytes(dst, "keep me");
    QString error;
    // The missing source has to be noticed before the target is touched, or the last good backup
    // would be lost.
    EXPECT_FALSE(copyFileExact(tmp.filePath("missing.cfg"), dst, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readBytes(dst), QByteArray("keep me"));
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files), QStringList{"aircraft.cfg.bak"}); // nothing left behind
}

TEST(Files, WriteWholeFileReportsFailures)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QDir dir(tmp.path());
    // A folder in the place of the file to write.
    ASSERT_TRUE(dir.mkdir("aircraft.cfg"));
    writeBytes(dir.filePath("plain"), "x");

    // Not a device: replaced, one would be gone for every program on the machine.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("pipe")).constData(), 0644), 0);
    // Link texts are relative and resolve in the link's own folder; nothing named gone is ever
    // made there.
    ASSERT_TRUE(QFile::link("pipe", dir.filePath("linked.cfg")));
    ASSERT_TRUE(QFile::link("gone", dir.filePath("dangling.cfg")));
    // In order: a folder, a path whose folders are missing, a path below a plain file, a pipe, a
    // link to that pipe and a link to nothing.
    const QString targets[] = {dir.filePath("aircraft.cfg"), dir.filePath("no/such/folder/x.cfg"),
                               dir.filePath("plain/x.cfg"), dir.filePath("pipe"), dir.filePath("linked.cfg"),
                               dir.filePath("dangling.cfg")};
    for (const QString& target : targets) {
        QString error;
        EXPECT_FALSE(writeWholeFile(target, "data", &error)) << target.toStdString();
        EXPECT_FALSE(error.isEmpty()) << target.toStdString();
    }
    EXPECT_TRUE(QFileInfo(dir.filePath("aircraft.cfg")).isDir());
    EXPECT_EQ(readBytes(dir.filePath("plain")), QByteArray("x"));
    // isFile holds for regular files alone, so it would turn true had the pipe been replaced by a
    // written file.
    EXPECT_FALSE(QFileInfo(dir.filePath("pipe")).isFile());
    EXPECT_TRUE(QFileInfo(dir.filePath("linked.cfg")).isSymLink());
    EXPECT_TRUE(QFileInfo(dir.filePath("dangling.cfg")).isSymLink());

    // The same call succeeds where the name is still free, and the bytes come back unchanged both
    // through QFile and through readWholeFile.
    QString error;
    ASSERT_TRUE(writeWholeFile(dir.filePath("new.cfg"), everyByte(), &error)) << error.toStdString();
    EXPECT_EQ(readBytes(dir.filePath("new.cfg")), everyByte());
    QByteArray back;
    ASSERT_TRUE(readWholeFile(dir.filePath("new.cfg"), &back, &error));
    EXPECT_EQ(back, everyByte());
    EXPECT_FALSE(readWholeFile(dir.filePath("gone.cfg"), &back, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(Files, NoRegularFileIsReadNorWaitedOn)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QDir dir(tmp.path());
    ASSERT_TRUE(dir.mkdir("folder.cfg"));
    // Reading this device would succeed with no data, so without the check on the kind of file it
    // would pass for an empty configuration.
    ASSERT_TRUE(QFile::link("/dev/null", dir.filePath("device.cfg")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("pipe.cfg")).constData(), 0644), 0); // no writer: would block
    for (const char* name : {"folder.cfg", "device.cfg", "pipe.cfg"}) {
        // The preset content shows that a failed read leaves the caller's data alone.
        QByteArray data = "untouched";
        QString error;
        EXPECT_FALSE(readWholeFile(dir.filePath(name), &data, &error)) << name;
        EXPECT_EQ(error, QStringLiteral("not a regular file")) << name;
        EXPECT_EQ(data, QByteArray("untouched")) << name;
        // The copy must refuse such a source too, and may not leave an empty target behind; that
        // is checked after the loop.
        EXPECT_FALSE(copyFileExact(dir.filePath(name), dir.filePath("copy"), &error)) << name;
    }
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("copy")));
    // Found by name all the same, so that they can be refused rather than replaced.
    EXPECT_EQ(QFileInfo(findFile(tmp.path(), "DEVICE.CFG")).fileName(), QStringLiteral("device.cfg"));
    EXPECT_TRUE(findFile(tmp.path(), "folder.cfg").isEmpty());
}

TEST(Files, WriteKeepsTheFilesPermissionsAndItsLink)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QDir dir(tmp.path());
    writeBytes(dir.filePath("real.cfg"), "old");
    QFile::setPermissions(dir.filePath("real.cfg"), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    // Read back rather than taken from the call above, because Qt also reports the bits of the
    // current user, which were not passed in.
    const QFile::Permissions ownerWritesGroupReads = QFile::permissions(dir.filePath("real.cfg"));
    ASSERT_TRUE(QFile::link("real.cfg", dir.filePath("link.cfg")));
    QString error;
    // The write has to follow the link: renaming a new file over link.cfg would cut the link and
    // leave real.cfg with the old text.
    ASSERT_TRUE(writeWholeFile(dir.filePath("link.cfg"), "new", &error)) << error.toStdString();
    EXPECT_TRUE(QFileInfo(dir.filePath("link.cfg")).isSymLink());
    EXPECT_EQ(readBytes(dir.filePath("real.cfg")), QByteArray("new"));
    EXPECT_EQ(QFile::permissions(dir.filePath("real.cfg")), ownerWritesGroupReads);
    // The link and its file are the whole listing, so no temporary file stayed beside them.
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::System), (QStringList{"link.cfg", "real.cfg"}));
}

TEST(Files, NamesThatAreNoUtf8AreFoundByTheirBytes)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const NativePath base = NativePath::fromText(tmp.path());
    // A lone byte 0xE9 at the end of a name is no valid UTF-8, so a path carried through QString
    // would not give the same bytes back.
    const QByteArray latin = "caf\xe9";
    // Made with the POSIX call, which takes the bytes as they are.
    ASSERT_EQ(::mkdir(joinPath(base, "Aircraft").bytes().constData(), 0755), 0);
    ASSERT_EQ(::mkdir(joinPath(base, "Aircraft/" + latin).bytes().constData(), 0755), 0);
    QString error;
    ASSERT_TRUE(writeWholeFile(joinPath(base, "Aircraft/" + latin + "/Aircraft.cfg"), "cfg", &error))
        << error.toStdString();

    // The ASCII parts are matched without regard to case while the byte of the middle name has to
    // match as it stands.
    const NativePath cfg = resolvePath(base, {"aircraft", latin, "aircraft.cfg"});
    EXPECT_EQ(cfg, joinPath(base, "Aircraft/" + latin + "/Aircraft.cfg"));
    EXPECT_TRUE(isRegularFile(cfg));
    QByteArray data;
    ASSERT_TRUE(readWholeFile(cfg, &data, &error)) << error.toStdString();
    EXPECT_EQ(data, QByteArray("cfg"));
    EXPECT_EQ(findFile(joinPath(base, "Aircraft/" + latin), "AIRCRAFT.CFG"), cfg);
    // The shown form is for people: it has the byte as a letter, which UTF-8 would encode as two
    // bytes, so it cannot serve to open the file.
    EXPECT_TRUE(cfg.shown().endsWith(QStringLiteral("/Aircraft/caf\u00e9/Aircraft.cfg"))) << cfg.shown().toStdString();

    // Qt cannot see the folder to remove it.
    ::unlink(cfg.bytes().constData());
    ::rmdir(joinPath(base, "Aircraft/" + latin).bytes().constData());
}

TEST(Files, ResolveFolderTellsAMissingBaseFromAMissingFolder)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QDir dir(tmp.path());
    ASSERT_TRUE(dir.mkpath("sim/Aircraft/Jet"));
    writeBytes(dir.filePath("sim/Aircraft/file"), "x");
    ASSERT_TRUE(QFile::link("Jet", dir.filePath("sim/Aircraft/linked")));
    ASSERT_TRUE(QFile::link("file", dir.filePath("sim/Aircraft/linkedFile")));
    ASSERT_TRUE(QFile::link("gone", dir.filePath("sim/Aircraft/dangling")));
    const NativePath sim = NativePath::fromText(dir.filePath("sim"));
    struct Case {
        const char* what;
        NativePath base;
        QList<QByteArray> components;
        // An empty string means sim itself, in contrast to nullptr, which means no result.
        const char* found; // under sim, or nullptr
        // True whenever the base is no folder: missing, a file or empty. A base that exists while
        // something below it is missing or no folder gives false.
        bool baseMissing;
    };
    const Case cases[] = {
        {"exact names", sim, {"Aircraft", "Jet"}, "Aircraft/Jet", false},
        {"other letter case", sim, {"aircraft", "JET"}, "Aircraft/Jet", false},
        {"no components", sim, {}, "", false},
        {"a link to a folder", sim, {"aircraft", "linked"}, "Aircraft/linked", false},
        {"a file", sim, {"aircraft", "file"}, nullptr, false},
        {"a link to a file", sim, {"aircraft", "LINKEDFILE"}, nullptr, false},
        {"a dangling link", sim, {"aircraft", "dangling"}, nullptr, false},
        // Spelt as on disk, each is found by one look-up of the whole path.
        {"a link to a folder as spelt", sim, {"Aircraft", "linked"}, "Aircraft/linked", false},
        {"a file as spelt", sim, {"Aircraft/file"}, nullptr, false},
        {"a link to a file as spelt", sim, {"Aircraft", "linkedFile"}, nullptr, false},
        {"a dangling link as spelt", sim, {"Aircraft", "dangling"}, nullptr, false},
        {"a base that is a file, as spelt", joinPath(sim, "Aircraft/file"), {"x"}, nullptr, true},
        {"a missing folder", sim, {"aircraft", "Prop"}, nullptr, false},
        {"a missing base", joinPath(sim, "gone"), {"aircraft"}, nullptr, true},
        {"a base that is a file", joinPath(sim, "Aircraft/file"), {}, nullptr, true},
        {"no base", NativePath(), {"aircraft"}, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Preset to the wrong answer, so that a call which left the flag unwritten would fail in
        // either kind of case.
        bool baseMissing = !c.baseMissing;
        const NativePath got = resolveFolder(c.base, c.components, &baseMissing);
        EXPECT_EQ(baseMissing, c.baseMissing);
        if (c.found) {
            EXPECT_EQ(got, *c.found ? joinPath(sim, c.found) : sim);
        } else {
            EXPECT_TRUE(got.isEmpty()) << got.bytes().toStdString();
        }
    }
}

TEST(Files, FoundFilesAreReadAndWrittenAsFindFileAndTheWholeFileCallsWould)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QDir dir(tmp.path());
    const NativePath folder = NativePath::fromText(tmp.path());
    writeBytes(dir.filePath("plain.cfg"), "plain");
    QFile::setPermissions(dir.filePath("plain.cfg"), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    const QFile::Permissions ownerWritesGroupReads = QFile::permissions(dir.filePath("plain.cfg"));
    writeBytes(dir.filePath("Upper.CFG"), "upper");
    writeBytes(dir.filePath("real.cfg"), "real");
    ASSERT_TRUE(QFile::link("real.cfg", dir.filePath("link.cfg")));
    ASSERT_TRUE(QFile::link("gone.cfg", dir.filePath("dangling.cfg")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("pipe.cfg")).constData(), 0644), 0); // no writer: would block
    ASSERT_TRUE(dir.mkdir("folder.cfg"));
    // One row for each kind of entry, with what the look-up and the read must make of it.
    struct Case {
        const char* name;
        const char* found; // the name on disk, or nullptr
        const char* data;  // what reads, or nullptr when it cannot be read
        // Set just for plain.cfg: a link has it false, and so has Upper.CFG, which is found under
        // another spelling than the one asked for, though both can be read.
        bool regular;      // a regular file itself
    };
    const Case cases[] = {
        {"plain.cfg", "plain.cfg", "plain", true},   {"upper.cfg", "Upper.CFG", "upper", false},
        {"link.cfg", "link.cfg", "real", false},     {"dangling.cfg", "dangling.cfg", nullptr, false},
        {"pipe.cfg", "pipe.cfg", nullptr, false},    {"folder.cfg", nullptr, nullptr, false},
        {"missing.cfg", nullptr, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FoundFile looked = lookUpFile(folder, c.name);
        // The combined look-up must agree with findFile, down to finding pipes and dangling links
        // but no folders.
        EXPECT_EQ(looked.path, findFile(folder, c.name));
        EXPECT_EQ(looked.path.isEmpty(), c.found == nullptr);
        if (c.found) {
            EXPECT_EQ(looked.path, joinPath(folder, c.found));
        }
        EXPECT_EQ(looked.regular, c.regular);

        NativePath found;
        QByteArray data = "untouched";
        QString error;
        const bool read = readFoundFile(folder, c.name, &found, &data, &error);
        EXPECT_EQ(found, looked.path);
        // A file that is not there is no failure: the read returns true with an empty path, no
        // error and the data untouched. False is kept for a file that was found but cannot be
        // read, so a caller has to look at the path as well.
        EXPECT_EQ(read, c.data != nullptr || c.found == nullptr);
        EXPECT_EQ(data, QByteArray(c.data ? c.data : "untouched"));
        EXPECT_EQ(error.isEmpty(), read);
    }
    // Owner read and write plus group read, as set above, in octal.
    EXPECT_EQ(lookUpFile(folder, "plain.cfg").permissions, 0640u);

    // Written through what was found: the permissions and the link stay, and what is
    // no regular file is refused, not replaced.
    for (const char* name : {"plain.cfg", "link.cfg", "pipe.cfg", "dangling.cfg"}) {
        SCOPED_TRACE(name);
        QString error;
        // The content is given in pieces that are written one after the other, "new " and "text"
        // making "new text".
        const bool written = writeWholeFile(lookUpFile(folder, name), {"new ", "text"}, &error);
        EXPECT_EQ(written, QByteArray(name) == "plain.cfg" || QByteArray(name) == "link.cfg") << error.toStdString();
    }
    EXPECT_EQ(readBytes(dir.filePath("plain.cfg")), QByteArray("new text"));
    EXPECT_EQ(QFile::permissions(dir.filePath("plain.cfg")), ownerWritesGroupReads);
    EXPECT_TRUE(QFileInfo(dir.filePath("link.cfg")).isSymLink());
    EXPECT_EQ(readBytes(dir.filePath("real.cfg")), QByteArray("new text"));
    EXPECT_TRUE(QFileInfo(dir.filePath("dangling.cfg")).isSymLink());
    // Writing through the dangling link must not create the file it points to.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("gone.cfg")));
    struct stat st {};
    // lstat looks at the entry itself and, unlike opening the pipe, does not wait for a writer.
    ASSERT_EQ(::lstat(QFile::encodeName(dir.filePath("pipe.cfg")).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    // Three plain files, two links, a pipe and a folder make seven. The System filter is needed
    // for the pipe and the dangling link to be listed.
    EXPECT_EQ(dir.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size(), 7); // no leftovers
}

// Renaming a new file over an old one needs write permission on the folder, not on the file, so
// the system alone would let a protected file be replaced; the refusal has to come from a check of
// its own.
TEST(Files, FilesTheUserWriteProtectedAreRefusedAndKept)
{
    // Root may write any file, so a file without a write bit counts as protected for
    // everyone; one that only its owner may not write counts so for its owner alone.
    const bool root = ::geteuid() == 0;
    struct Case {
        const char* what;
        mode_t mode;
        // For 0464 an ordinary owner is refused although the group may write, since the owner's
        // bits alone count for the owner; root passes because some write bit is set.
        bool refused;
    };
    const Case cases[] = {
        {"read-only for all", 0444, true},
        {"read-only for its owner, no one else", 0400, true},
        {"only others may write", 0464, !root},
        {"its owner may write", 0644, false},
    };
    using Write = std::function<bool(const QString& path, QString* error)>;
    // Each way of writing has to refuse and to keep in the same manner, so they share one
    // signature and run through the same cases.
    const std::pair<const char*, Write> writers[] = {
        {"by path", [](const QString& path, QString* error) { return writeWholeFile(path, "new", error); }},
        {"as looked up",
         [](const QString& path, QString* error) {
             const NativePath p = NativePath::fromText(path);
             // Cuts the path at its last slash into the folder and the name that the look-up takes
             // separately.
             const qsizetype slash = p.bytes().lastIndexOf('/');
             return writeWholeFile(lookUpFile(NativePath(p.bytes().left(slash)), p.bytes().mid(slash + 1)),
                                   {"new"}, error);
         }},
        {"as a copy's target",
         [](const QString& path, QString* error) {
             // Written before its mode is changed, as an ordinary user could not open a read-only
             // source for writing afterwards. All modes in the table let the owner read, so the
             // source itself can be copied.
             writeBytes(path + ".src", "new");
             struct stat st {}; // the copy takes over the source's permissions
             ::stat(QFile::encodeName(path).constData(), &st);
             ::chmod(QFile::encodeName(path + ".src").constData(), st.st_mode & 07777);
             const bool copied = copyFileExact(path + ".src", path, error);
             // Removed whether or not the copy succeeded, because the folder listing below expects
             // the target and its link alone.
             QFile::remove(path + ".src");
             return copied;
         }},
    };
    for (const Case& c : cases) {
        for (const auto& [how, write] : writers) {
            for (const bool linked : {false, true}) {
                SCOPED_TRACE(std::string(c.what) + ", " + how + (linked ? ", through a link" : ""));
                // A fresh folder for each of the 4 * 3 * 2 = 24 combinations, so no mode or
                // content carries over from one to the next.
                QTemporaryDir tmp;
                ASSERT_TRUE(tmp.isValid());
                const QDir dir(tmp.path());
                writeBytes(dir.filePath("aircraft.cfg"), "old");
                // Set after the content is written, since most of these modes would stop the owner
                // from writing it.
                ASSERT_EQ(::chmod(QFile::encodeName(dir.filePath("aircraft.cfg")).constData(), c.mode), 0);
                if (linked) {
                    ASSERT_TRUE(QFile::link("aircraft.cfg", dir.filePath("link.cfg")));
                }
                const QString target = dir.filePath(linked ? "link.cfg" : "aircraft.cfg");

                QString error;
                EXPECT_EQ(write(target, &error), !c.refused) << error.toStdString();
                if (c.refused) {
                    // The message names the path the caller gave, which is the link when writing
                    // through one, not the file behind it.
                    EXPECT_EQ(error.toStdString(), QStringLiteral("Existing file %1 is not writable").arg(target).toStdString());
                }
                EXPECT_EQ(readBytes(dir.filePath("aircraft.cfg")), QByteArray(c.refused ? "old" : "new"));
                struct stat st {};
                ASSERT_EQ(::stat(QFile::encodeName(dir.filePath("aircraft.cfg")).constData(), &st), 0);
                // The mode stays as it was after a refusal and after a successful write alike; the
                // mask drops the bits that tell the kind of file.
                EXPECT_EQ(st.st_mode & 07777, c.mode);
                // Hidden entries are listed too, so a temporary file with a leading dot would show
                // up.
                EXPECT_EQ(dir.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
                          linked ? QStringList({"aircraft.cfg", "link.cfg"}) : QStringList({"aircraft.cfg"}));
            }
        }
    }
}

TEST(Files, WhatASaveCutShortLeftIsReplacedByTheNextSave)
{
    // A save killed after its file got its one name beside the target, and before the
    // rename, leaves that name; the next save takes it over, whatever it holds.
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QDir dir(tmp.path());
    writeBytes(dir.filePath("aircraft.cfg"), "whole");
    const QStringList leftovers = {"a partial file", "a link", "a protected file"};
    for (const QString& left : leftovers) {
        SCOPED_TRACE(left.toStdString());
        // The pending name is fixed, the target's name with a suffix. That is why a leftover
        // stands in the way of the next save, and also why leftovers cannot pile up.
        const QString pending = dir.filePath("aircraft.cfg.stavell-tmp");
        if (left == "a link") {
            // This leftover points at the target itself: opening it for writing would truncate the
            // very file the save has to keep whole until the rename.
            ASSERT_TRUE(QFile::link("aircraft.cfg", pending));
        } else {
            writeBytes(pending, "par");
            if (left == "a protected file") {
                // An ordinary user cannot open this one for writing, so the save has to replace it
                // rather than reuse it.
                ASSERT_TRUE(QFile::setPermissions(pending, QFile::ReadOwner));
            }
        }
        QString error;
        // The text differs in each round, so the content of the round before cannot pass for a
        // successful save.
        ASSERT_TRUE(writeWholeFile(dir.filePath("aircraft.cfg"), "saved " + left.toUtf8(), &error))
            << error.toStdString();
        EXPECT_EQ(readBytes(dir.filePath("aircraft.cfg")), "saved " + left.toUtf8());
        // The pending name must be gone as well, taken away by the rename.
        EXPECT_EQ(dir.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{"aircraft.cfg"});
    }
}
