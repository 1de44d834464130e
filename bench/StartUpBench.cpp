/*
 * Measures process start by running this same binary again. The benchmark spawns it with a flag
 * naming the case, and runStartUpChild in the child picks the program or a bare Qt window, waits
 * until it is exposed and exits. The parent waits for that exit, so the measured time spans the
 * child's whole life. The exit code is the only answer the child gives, and its settings reach it
 * through the inherited working folder.
 */
#include "StartUp.h"

#include "app/Program.h"
#include "core/MainWindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

extern char** environ;

namespace bench {
namespace {

constexpr const char* kChildFlag = "--start-up-child=";

void waitUntilMapped(QWidget& window)
{
    // windowHandle() is null until the native window is made, so it is tested first.
    // WaitForMoreEvents sleeps between events, and the loop has no time limit: a window that is
    // never exposed keeps it here.
    while (!window.windowHandle() || !window.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // The first paint of the exposed window.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// The program's own start, as app/main.cpp makes it, until its main window is mapped.
int startProgram(int argc, char** argv)
{
    QApplication app(argc, argv);
    stavell::startProgram();
    waitUntilMapped(stavell::form1());
    // _Exit runs no destructors, which keeps teardown out of the measured time, but it does not
    // flush stdio either, hence the fflush before it.
    std::fflush(nullptr);
    std::_Exit(0);
}

// A window of Qt Widgets alone, made and shown the same way.
int startBareWindow(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("Stavell")));
    window.show();
    waitUntilMapped(window);
    std::fflush(nullptr);
    std::_Exit(0);
}

// A working folder like the demo's: the settings, the sample simulator folder and the
// pictures, so the start lists every type and prepares the first one.
QString demoFolder()
{
    // Filled on the first call and shared by both cases; being static, the folder lasts until the
    // benchmark process ends.
    static QTemporaryDir folder;
    static bool made = false;
    if (!made) {
        made = true;
        const QDir source(QStringLiteral(STAVELL_SOURCE_DIR));
        const QString sim = folder.filePath(QStringLiteral("sim"));
        const QDir demoSim(source.filePath(QStringLiteral("demo/sim/aircraft")));
        for (const QString& aircraft : demoSim.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QDir().mkpath(sim + QStringLiteral("/aircraft/") + aircraft);
            QFile::copy(demoSim.filePath(aircraft + QStringLiteral("/aircraft.cfg")),
                        sim + QStringLiteral("/aircraft/") + aircraft + QStringLiteral("/aircraft.cfg"));
        }
        QFile::copy(source.filePath(QStringLiteral("demo/sim/fs2000.exe")), sim + QStringLiteral("/fs2000.exe"));
        QFile ini(source.filePath(QStringLiteral("demo/stavell.ini")));
        ini.open(QIODevice::ReadOnly);
        QList<QByteArray> lines = ini.readAll().split('\n');
        // The first line of the settings is replaced by the scratch simulator folder. Splitting at
        // '\n' leaves the '\r' of a CRLF line on its piece, so the new line gets its own '\r' and
        // the join restores the ending.
        lines[0] = sim.toLocal8Bit() + '\r';
        QFile out(folder.filePath(QStringLiteral("stavell.ini")));
        out.open(QIODevice::WriteOnly);
        out.write(lines.join('\n'));
        const QDir pictures(source.filePath(QStringLiteral("assets/aircraft")));
        for (const QString& gif : pictures.entryList({QStringLiteral("*.gif")}, QDir::Files))
            QFile::copy(pictures.filePath(gif), folder.filePath(gif));
    }
    return folder.path();
}

// Wall time from starting the process to its main window mapped and painted, with the
// offscreen platform this binary runs on.
void BM_StartUp(benchmark::State& state, const char* which)
{
    const std::string self = QCoreApplication::applicationFilePath().toStdString();
    const std::string flag = std::string(kChildFlag) + which;
    const QString previous = QDir::currentPath();
    // Set before the loop, so the copying done by demoFolder() is not timed and the spawned
    // process starts in that folder.
    QDir::setCurrent(demoFolder());
    for (auto _ : state) {
        // The pointers refer to self and flag, which must outlive the spawn; the casts only
        // satisfy the char* signature.
        char* args[] = {const_cast<char*>(self.c_str()), const_cast<char*>(flag.c_str()), nullptr};
        pid_t pid = 0;
        if (posix_spawn(&pid, self.c_str(), nullptr, nullptr, args, environ) != 0) {
            state.SkipWithError("cannot start the program");
            break;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        // A child killed by a signal has no exit code, so WIFEXITED is asked before WEXITSTATUS.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the start failed");
            break;
        }
    }
    QDir::setCurrent(previous);
}
// Real time is used because the work happens in the child while this process mostly sleeps in
// waitpid.
BENCHMARK_CAPTURE(BM_StartUp, main_window, "main")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartUp, bare_window, "bare")->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

int runStartUpChild(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], kChildFlag, std::strlen(kChildFlag)) != 0)
            continue;
        const char* which = argv[i] + std::strlen(kChildFlag);
        if (std::strcmp(which, "main") == 0)
            return startProgram(argc, argv);
        if (std::strcmp(which, "bare") == 0)
            return startBareWindow(argc, argv);
        // An unknown case such as "--start-up-child=other" gives 2, which the parent reports as a
        // failed start, where -1 would mean that no child was asked for.
        return 2;
    }
    return -1;
}

} // namespace bench
