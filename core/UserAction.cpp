#include "UserAction.h"

#include "forms/Dialogs.h"

#include <algorithm>

namespace stavell {
namespace {

struct Pending {
    int depth = 0;
    Problems problems;
    Problems* told = nullptr; // the span under way that tells each problem once
};

Pending& pending()
{
    static Pending p;
    return p;
}

} // namespace

UserAction::UserAction()
{
    ++pending().depth;
}

UserAction::~UserAction()
{
    Pending& p = pending();
    if (--p.depth > 0)
        return;
    // Taken first: a message box's own event loop may start the next action.
    const Problems told = std::exchange(p.problems, {});
    for (const Problem& problem : told)
        forms::showError(QStringLiteral("Stavell"), problem.reason);
}

void report(const Problems& problems)
{
    const UserAction action; // the one under way, or one of its own
    Pending& p = pending();
    for (const Problem& problem : problems) {
        if (p.told) {
            // The same place told again, though its sentence may differ (a count of bytes).
            const auto samePlace = [&](const Problem& t) { return t.file == problem.file && t.line == problem.line; };
            if (std::any_of(p.told->begin(), p.told->end(), samePlace))
                continue;
            p.told->append(problem);
        }
        if (!p.problems.contains(problem))
            p.problems.append(problem);
    }
}

TellingOnce::TellingOnce(Problems& told)
    : outer_(std::exchange(pending().told, &told))
{
}

TellingOnce::~TellingOnce()
{
    pending().told = outer_;
}

void report(const Problem& problem)
{
    report(Problems{problem});
}

} // namespace stavell
