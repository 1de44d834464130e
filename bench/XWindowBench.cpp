#include "XWindow.h"

#include "Windows.h"

#include "forms/PictureBox.h"
#include "model/Catalogue.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTemporaryDir>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <sys/mman.h>

#include <atomic>
#include <cstring>
#include <new>

#if STAVELL_BENCH_XTEST
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <signal.h>
#include <sys/prctl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

extern char** environ;
#endif

namespace bench {
namespace {

constexpr const char* kChildFlag = "--x-window-child";
// A page both processes map: the child tells where to point, then counts the motion
// events it has handled. The parent waits on the count, so the child makes no system
// call and wakes no one for it.
constexpr int kSharedFd = 3;
struct Shared {
    std::atomic<int> ready;
    int stationX, stationY; // a loaded station's plot point on the plan
    int cornerX, cornerY;   // the plan's top left corner, away from every station
    int offX, offY;         // the status block
    std::atomic<unsigned> handled;
};
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<unsigned>::is_always_lock_free);

// Counts each motion event the window gets once the event loop has run what the event
// asked for: the event's own work, then the repaint and flush it posted.
class MotionCount : public QObject {
public:
    explicit MotionCount(Shared& shared)
        : shared_(shared)
    {
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Below the repaint request's low priority, so it comes after the repaint that
        // the event is about to ask for.
        if (event->type() == QEvent::MouseMove)
            QCoreApplication::postEvent(this, new QEvent(countType()), Qt::LowEventPriority - 1);
        return false;
    }

protected:
    void customEvent(QEvent* event) override
    {
        if (event->type() == countType())
            shared_.handled.fetch_add(1, std::memory_order_release);
    }

private:
    static QEvent::Type countType()
    {
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }
    Shared& shared_;
};

} // namespace

int runXWindowChild(int argc, char** argv)
{
    bool asked = false;
    for (int i = 1; i < argc; ++i)
        asked = asked || std::strcmp(argv[i], kChildFlag) == 0;
    if (!asked)
        return -1;
    void* page = mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED, kSharedFd, 0);
    if (page == MAP_FAILED)
        return 1;
    auto& shared = *static_cast<Shared*>(page);

    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    stavell::LoadWindow& window = fullyLoadedWindow(stavell::types::b767300ER.typeKey);
    QWindow* handle = window.windowHandle();
    while (!handle->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    settle();
    const Plan plan = planOf(window);
    const QPoint station =
        plan.picture->mapToGlobal(QPoint(static_cast<int>(plan.x / 15), static_cast<int>(plan.y / 15)));
    const QPoint corner = plan.picture->mapToGlobal(QPoint(2, 2));
    const QPoint off = window.lblbow->mapToGlobal(QPoint(10, 5));
    shared.stationX = station.x();
    shared.stationY = station.y();
    shared.cornerX = corner.x();
    shared.cornerY = corner.y();
    shared.offX = off.x();
    shared.offY = off.y();
    MotionCount count(shared);
    handle->installEventFilter(&count);
    shared.ready.store(1, std::memory_order_release);
    return QApplication::exec();
}

namespace {

#if STAVELL_BENCH_XTEST

std::int64_t nanoseconds(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// Looks every 20 microseconds until `done` holds, at most `seconds`; sleeping between
// looks keeps this process off the processors the program and the X server work on.
template <typename Done>
bool waitFor(Done done, int seconds)
{
    const std::int64_t until = nanoseconds(CLOCK_MONOTONIC) + std::int64_t{seconds} * 1'000'000'000;
    const timespec pause{0, 20'000};
    while (!done()) {
        if (nanoseconds(CLOCK_MONOTONIC) > until)
            return false;
        nanosleep(&pause, nullptr);
    }
    return true;
}

enum class Moves {
    OverPlan,     // one pixel to and fro on a loaded station: the plan drawn anew, the same
    HoverChanges, // between that station and the plan's corner: its hover box opens and closes
    OffPlan,      // one pixel to and fro on the status block
};

// The program's own CPU time per real motion event, from outside it: this binary started
// again as the program with the fully loaded 767 window, shown under the xcb platform,
// and the X server's pointer moved by XTest, each move once the program has handled the
// last one (its repaint and flush included).
void BM_XWindowMotion(benchmark::State& state, Moves moves)
{
    // Open for the whole run: a server left without clients resets, and refuses
    // connections while it does.
    static Display* const display = XOpenDisplay(nullptr);
    // Wakes from the short sleeps between looks at the count when they end.
    prctl(PR_SET_TIMERSLACK, 1);
    if (!display) {
        state.SkipWithError("no X display: run under xvfb-run (see bench/README.md)");
        return;
    }
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display, &event, &error, &major, &minor)) {
        state.SkipWithError("the X display has no XTest extension");
        return;
    }

    const int memory = memfd_create("stavell-motion", MFD_CLOEXEC);
    void* page = memory >= 0 && ftruncate(memory, sizeof(Shared)) == 0
                     ? mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED, memory, 0)
                     : MAP_FAILED;
    if (page == MAP_FAILED) {
        if (memory >= 0)
            close(memory);
        state.SkipWithError("cannot share a page with the program");
        return;
    }
    auto& shared = *new (page) Shared{};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, memory, kSharedFd);
    // The program is ended by a signal, which leaves its working folder: it makes it in
    // one that goes when this case ends.
    const QTemporaryDir scratch;
    std::string tmpdir = "TMPDIR=" + scratch.path().toStdString();
    std::string platform = "QT_QPA_PLATFORM=xcb";
    std::vector<char*> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0 && std::strncmp(*e, "TMPDIR=", 7) != 0)
            env.push_back(*e);
    env.push_back(platform.data());
    env.push_back(tmpdir.data());
    env.push_back(nullptr);
    std::string self = QCoreApplication::applicationFilePath().toStdString();
    std::string flag = kChildFlag;
    char* args[] = {self.data(), flag.data(), nullptr};
    pid_t pid = 0;
    const bool started = posix_spawn(&pid, self.c_str(), &actions, nullptr, args, env.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);

    bool ended = !started;
    auto finish = [&](const char* error) {
        if (error)
            state.SkipWithError(error);
        if (!ended) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
        munmap(page, sizeof(Shared));
        close(memory);
    };
    if (!started)
        return finish("cannot start the program");
    auto running = [&] {
        ended = ended || waitpid(pid, nullptr, WNOHANG) != 0;
        return !ended;
    };
    if (!waitFor([&] { return shared.ready.load(std::memory_order_acquire) == 1 || !running(); }, 30) ||
        !shared.ready.load(std::memory_order_acquire))
        return finish("the program did not show its window");
    const bool off = moves == Moves::OffPlan;
    const int x = off ? shared.offX : shared.stationX;
    const int y = off ? shared.offY : shared.stationY;
    const int asideX = moves == Moves::HoverChanges ? shared.cornerX : x + 1;
    const int asideY = moves == Moves::HoverChanges ? shared.cornerY : y;
    const int screen = DefaultScreen(display);
    auto onScreen = [&](int px, int py) {
        return px >= 0 && py >= 0 && px < DisplayWidth(display, screen) && py < DisplayHeight(display, screen);
    };
    if (!onScreen(x, y) || !onScreen(asideX, asideY))
        return finish("the window is not on the screen: give Xvfb a larger one (see bench/README.md)");

    bool aside = false;
    auto move = [&] {
        const unsigned want = shared.handled.load(std::memory_order_acquire) + 1;
        aside = !aside;
        XTestFakeMotionEvent(display, -1, aside ? asideX : x, aside ? asideY : y, CurrentTime);
        XFlush(display);
        return waitFor([&] { return shared.handled.load(std::memory_order_acquire) >= want; }, 10);
    };
    // The pointer enters the window and settles before the timed moves.
    for (int i = 0; i < 50; ++i)
        if (!move())
            return finish("the window did not get the pointer's motion");

    clockid_t clock{};
    if (clock_getcpuclockid(pid, &clock) != 0)
        return finish("cannot read the program's CPU time");
    std::int64_t last = nanoseconds(clock);
    for (auto _ : state) {
        if (!move())
            return finish("the window stopped answering the pointer's motion");
        const std::int64_t now = nanoseconds(clock);
        state.SetIterationTime(static_cast<double>(now - last) * 1e-9);
        last = now;
    }
    finish(nullptr);
}

#else

enum class Moves { OverPlan, HoverChanges, OffPlan };

void BM_XWindowMotion(benchmark::State& state, Moves)
{
    state.SkipWithError("built without XTest: install libxtst-dev (scripts/install-deps.sh) and configure again");
}

#endif

// The same number of events in each case, so they can be read side by side.
constexpr int kEvents = 2000;
BENCHMARK_CAPTURE(BM_XWindowMotion, over_plan, Moves::OverPlan)
    ->UseManualTime()
    ->Iterations(kEvents)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_XWindowMotion, hover_box_changes, Moves::HoverChanges)
    ->UseManualTime()
    ->Iterations(kEvents)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_XWindowMotion, off_plan, Moves::OffPlan)
    ->UseManualTime()
    ->Iterations(kEvents)
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace bench
