#include "UserAction.h"

#include "forms/Dialogs.h"

namespace stavell {
namespace {

struct Pending {
    int depth = 0;
    Problems problems;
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
    for (const Problem& problem : problems)
        if (!pending().problems.contains(problem))
            pending().problems.append(problem);
}

void report(const Problem& problem)
{
    report(Problems{problem});
}

} // namespace stavell
