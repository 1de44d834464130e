/*
 * Builds a working folder from the demo, starts the program in it once and offers the tests the
 * steps a user takes. SetUpTestSuite fills the folder, makes it the current one and starts the
 * program; choose, adjust, trigger and close then drive the same live windows. State and collected
 * messages therefore carry over from one test to the next. The screenshot helpers do nothing
 * unless a render folder is set.
 */
#include "ProgramFixture.h"

#include "app/Program.h"

#include "forms/Dialogs.h"

#include "support/SharedState.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>

namespace stavell::apptest {
namespace {

void copyTree(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(file);
        // QFile::copy makes no folders, so the target's folder has to exist first.
        QDir().mkpath(QFileInfo(target).absolutePath());
        ASSERT_TRUE(QFile::copy(file, target)) << target.toStdString();
    }
}

} // namespace

QStringList ProgramTest::messages;

void ProgramTest::SetUpTestSuite()
{
    // googletest calls this once for each suite, and each alias of this fixture used in TEST_F is
    // a suite of its own. A second pass would fail, since QFile::copy does not overwrite.
    static bool made = false;
    if (made)
        return;
    made = true;
    // One program for every test: its windows, hooks and registrations stay for the run.
    static const testsupport::SharedState shared;

    // Kept until the program ends, like the windows that work in it.
    static QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString source = QStringLiteral(STAVELL_SOURCE_DIR);
    copyTree(source + QStringLiteral("/demo/sim"), dir.filePath(QStringLiteral("sim")));
    for (const QFileInfo& gif : QDir(source + QStringLiteral("/assets/aircraft")).entryInfoList({"*.gif"}))
        ASSERT_TRUE(QFile::copy(gif.filePath(), dir.filePath(gif.fileName())));

    QFile demoIni(source + QStringLiteral("/demo/stavell.ini"));
    ASSERT_TRUE(demoIni.open(QIODevice::ReadOnly));
    QByteArray ini = demoIni.readAll();
    // Only the first line, the simulator's folder, is replaced. With "old\r\n14" indexOf gives 3,
    // and mid(3) keeps the line break and what follows.
    ini = dir.filePath(QStringLiteral("sim")).toUtf8() + ini.mid(ini.indexOf("\r\n"));
    QFile settings(dir.filePath(QStringLiteral("stavell.ini")));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write(ini);
    settings.close();

    // Load files are named without a folder, as in RegistryTest, so the current folder decides
    // where they are found.
    QDir::setCurrent(dir.path());
    // Installed before the start, so start-up messages are collected too; RegistryTest expects the
    // list to be empty.
    forms::setMessageHandler([](const QString&, const QString& text) { messages.append(text); });
    startProgram();
    ASSERT_EQ(form1().Combo1->count(), 14);
}

QStringList ProgramTest::typeKeys()
{
    QStringList keys;
    for (int i = 0; i < form1().Combo1->count(); ++i)
        keys << form1().Combo1->itemText(i);
    return keys;
}

void ProgramTest::choose(const QString& key)
{
    const int index = form1().Combo1->findText(key);
    EXPECT_GE(index, 0) << key.toStdString();
    lists::setListIndex(form1().Combo1, index);
    form1().Combo1_Click();
}

LoadWindow& ProgramTest::adjust(const QString& key)
{
    choose(key);
    form1().Command2_Click();
    LoadWindow* window = loadWindowFor(key);
    EXPECT_NE(window, nullptr) << key.toStdString();
    QCoreApplication::processEvents();
    return *window;
}

void ProgramTest::close(LoadWindow& window)
{
    window.close();
    QCoreApplication::processEvents();
}

void ProgramTest::trigger(LoadWindow& window, const char* action)
{
    auto* a = window.findChild<QAction*>(QLatin1String(action));
    ASSERT_NE(a, nullptr) << action;
    a->trigger();
}

QString ProgramTest::renderDir()
{
    return QString::fromLocal8Bit(qgetenv("STAVELL_RENDER_DIR"));
}

void ProgramTest::saveShot(QWidget& window, const QString& name)
{
    if (renderDir().isEmpty())
        return;
    QDir().mkpath(renderDir());
    // grab paints the widget itself, so windows lying over it do not show, unlike in saveScreen.
    window.grab().save(QDir(renderDir()).filePath(name + QStringLiteral(".png")));
}

void ProgramTest::saveScreen(const QString& name)
{
    if (renderDir().isEmpty())
        return;
    QDir().mkpath(renderDir());
    QGuiApplication::primaryScreen()->grabWindow(0).save(QDir(renderDir()).filePath(name + QStringLiteral(".png")));
}

} // namespace stavell::apptest
