#include "XWindow.h"

#include "Windows.h"

#include "forms/PictureBox.h"
#include "model/Catalogue.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>

#if STAVELL_BENCH_XTEST
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <ctime>
#include <string>
#include <vector>

extern char** environ;
#endif

namespace bench {
namespace {

constexpr const char* kChildFlag = "--x-window-child";
// The child tells the parent where to point, then acknowledges each motion event here.
constexpr int kAckFd = 3;

// After each motion event the window gets, one byte once the event loop has run what
// that event asked for: the event's own work, then the repaint and flush it posted.
class MotionAck : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Below the repaint request's low priority, so it comes after the repaint that
        // the event is about to ask for.
        if (event->type() == QEvent::MouseMove)
            QCoreApplication::postEvent(this, new QEvent(ackType()), Qt::LowEventPriority - 1);
        return false;
    }

protected:
    void customEvent(QEvent* event) override
    {
        if (event->type() != ackType())
            return;
        const char byte = 'm';
        if (write(kAckFd, &byte, 1) != 1)
            QCoreApplication::exit(1);
    }

private:
    static QEvent::Type ackType()
    {
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }
};

} // namespace

int runXWindowChild(int argc, char** argv)
{
    bool asked = false;
    for (int i = 1; i < argc; ++i)
        asked = asked || std::strcmp(argv[i], kChildFlag) == 0;
    if (!asked)
        return -1;
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    stavell::LoadWindow& window = fullyLoadedWindow(stavell::types::b767300ER.typeKey);
    QWindow* handle = window.windowHandle();
    while (!handle->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    settle();
    const Plan plan = planOf(window);
    const QPoint over = plan.picture->mapToGlobal(QPoint(static_cast<int>(plan.x / 15), static_cast<int>(plan.y / 15)));
    const QPoint off = window.lblbow->mapToGlobal(QPoint(10, 5));
    char line[64];
    const int n = std::snprintf(line, sizeof line, "%d %d %d %d\n", over.x(), over.y(), off.x(), off.y());
    if (n <= 0 || write(kAckFd, line, static_cast<std::size_t>(n)) != n)
        return 1;
    MotionAck ack;
    handle->installEventFilter(&ack);
    return QApplication::exec();
}

namespace {

#if STAVELL_BENCH_XTEST

// Waits up to `ms` for one byte from the child; false when none came or it ended.
bool readByte(int fd, char* byte, int ms)
{
    pollfd p{fd, POLLIN, 0};
    return poll(&p, 1, ms) == 1 && read(fd, byte, 1) == 1;
}

std::int64_t cpuNanoseconds(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// The program's own CPU time per real motion event, from outside it: this binary started
// again as the program with the fully loaded 767 window, shown under the xcb platform,
// and the X server's pointer moved by XTest one pixel to and fro, each move once the
// program has handled the last one (its repaint and flush included). Over the plan each
// event redraws it; off the plan (the status block) it shows what any motion costs.
void BM_XWindowMotion(benchmark::State& state, bool overPlan)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        state.SkipWithError("no X display: run under xvfb-run (see bench/README.md)");
        return;
    }
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display, &event, &error, &major, &minor)) {
        XCloseDisplay(display);
        state.SkipWithError("the X display has no XTest extension");
        return;
    }

    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        XCloseDisplay(display);
        state.SkipWithError("cannot make a pipe");
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], kAckFd);
    std::vector<char*> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0)
            env.push_back(*e);
    std::string platform = "QT_QPA_PLATFORM=xcb";
    env.push_back(platform.data());
    env.push_back(nullptr);
    std::string self = QCoreApplication::applicationFilePath().toStdString();
    std::string flag = kChildFlag;
    char* args[] = {self.data(), flag.data(), nullptr};
    pid_t pid = 0;
    const bool started = posix_spawn(&pid, self.c_str(), &actions, nullptr, args, env.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    const int ack = fds[0];

    auto finish = [&](const char* error) {
        if (error)
            state.SkipWithError(error);
        if (started) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
        close(ack);
        XCloseDisplay(display);
    };
    if (!started)
        return finish("cannot start the program");

    std::string line;
    char byte = 0;
    while (readByte(ack, &byte, 30'000) && byte != '\n')
        line += byte;
    int overX = 0, overY = 0, offX = 0, offY = 0;
    if (std::sscanf(line.c_str(), "%d %d %d %d", &overX, &overY, &offX, &offY) != 4)
        return finish("the program did not show its window");
    const int x = overPlan ? overX : offX;
    const int y = overPlan ? overY : offY;
    const int screen = DefaultScreen(display);
    if (x < 0 || y < 0 || x + 1 >= DisplayWidth(display, screen) || y >= DisplayHeight(display, screen))
        return finish("the window is not on the screen: give Xvfb a larger one (see bench/README.md)");

    bool aside = false;
    auto move = [&] {
        aside = !aside;
        XTestFakeMotionEvent(display, -1, x + (aside ? 1 : 0), y, CurrentTime);
        XFlush(display);
        return readByte(ack, &byte, 10'000);
    };
    // The pointer enters the window and settles before the timed moves.
    for (int i = 0; i < 50; ++i)
        if (!move())
            return finish("the window did not get the pointer's motion");

    clockid_t clock{};
    if (clock_getcpuclockid(pid, &clock) != 0)
        return finish("cannot read the program's CPU time");
    std::int64_t last = cpuNanoseconds(clock);
    for (auto _ : state) {
        if (!move())
            return finish("the window stopped answering the pointer's motion");
        const std::int64_t now = cpuNanoseconds(clock);
        state.SetIterationTime(static_cast<double>(now - last) * 1e-9);
        last = now;
    }
    finish(nullptr);
}

#else

void BM_XWindowMotion(benchmark::State& state, bool)
{
    state.SkipWithError("built without XTest: install libxtst-dev (scripts/install-deps.sh) and configure again");
}

#endif

// The same number of events over and off the plan, so the two can be read side by side.
constexpr int kEvents = 2000;
BENCHMARK_CAPTURE(BM_XWindowMotion, over_plan, true)
    ->UseManualTime()
    ->Iterations(kEvents)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_XWindowMotion, off_plan, false)
    ->UseManualTime()
    ->Iterations(kEvents)
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace bench
