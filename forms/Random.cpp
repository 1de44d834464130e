/*
 * Supplies random numbers, the current second and today's date, each from a built-in source that a
 * caller can replace with a function. The replacements live in function-local statics shared by
 * the whole program, so one stays in force until it is set again.
 */
#include "Random.h"

#include <QThread>
#include <QTime>

#include <array>
#include <cstdint>

namespace forms {
namespace {

constexpr std::uint32_t kStartState = 327680;

struct Generator {
    std::uint32_t state = kStartState;
    float last = static_cast<float>(kStartState) / 16777216.0f;
    std::function<float()> script;
};

Generator& generator()
{
    static Generator g;
    return g;
}

std::function<int()>& secondsSource()
{
    static std::function<int()> source;
    return source;
}

std::function<QDate()>& todaySource()
{
    static std::function<QDate()> source;
    return source;
}

} // namespace

float rnd(float x)
{
    Generator& g = generator();
    // Before the first draw this is 327680 / 16777216 = 0.01953125.
    if (x == 0.0f)
        return g.last;
    if (g.script) {
        g.last = g.script();
        return g.last;
    }
    // The 64-bit product cannot overflow before the mask keeps its low 24 bits. A float holds 24
    // bits exactly, so the quotient never rounds up to 1.
    g.state = static_cast<std::uint32_t>((static_cast<std::uint64_t>(g.state) * 1140671485u + 12820163u) & 0xFFFFFFu);
    g.last = static_cast<float>(g.state) / 16777216.0f;
    return g.last;
}

void setRndSource(std::function<float()> next)
{
    // The reset replaces the whole Generator, script included, so it must come before the new
    // script is stored.
    resetRnd();
    generator().script = std::move(next);
}

void resetRnd()
{
    generator() = Generator{};
}

int sec()
{
    if (secondsSource())
        return secondsSource()();
    // Characters 7 and 8 of "hh:mm:ss".
    const QString text = QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
    bool ok = false;
    const int s = text.mid(6, 2).toInt(&ok);
    return ok ? s : 0;
}

void setSecondsSource(std::function<int()> source)
{
    secondsSource() = std::move(source);
}

bool waitForNextSecond(int from)
{
    if (!secondsSource()) {
        // At 990 ms past the second this sleeps 11 ms, the extra one to get beyond the boundary.
        const int toNextSecond = 1000 - QTime::currentTime().msec();
        QThread::msleep(static_cast<unsigned long>(toNextSecond + 1));
    }
    // Tested for inequality, so the wrap from 59 to 0 counts as moved on.
    return sec() != from;
}

QDate today()
{
    return todaySource() ? todaySource()() : QDate::currentDate();
}

void setTodaySource(std::function<QDate()> source)
{
    todaySource() = std::move(source);
}

QString dateText(const QDate& date)
{
    static const std::array<const char*, 12> months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    if (!date.isValid())
        return QString();
    return QStringLiteral("%1 %2 %3")
        .arg(date.day())
        .arg(QLatin1String(months[static_cast<std::size_t>(date.month() - 1)]))
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

} // namespace forms
