#pragma once

#include "model/Problem.h"

#include <utility>

namespace stavell {

// One user action: a window's handler and everything it calls. The problems the model
// returns meanwhile are told when the outermost action ends, each distinct one once,
// so no message box runs its event loop while a handler is still at work.
class UserAction {
public:
    UserAction();
    ~UserAction();
    UserAction(const UserAction&) = delete;
    UserAction& operator=(const UserAction&) = delete;
};

// Keeps the problems for the end of the action under way; outside any action they
// are told at once.
void report(const Problems& problems);
void report(const Problem& problem);

// While one lives, a problem about a file and line already in `told` is not told again,
// and those told are added to it: a span of actions, such as one edit of a text box,
// tells each once.
class TellingOnce {
public:
    explicit TellingOnce(Problems& told);
    ~TellingOnce();
    TellingOnce(const TellingOnce&) = delete;
    TellingOnce& operator=(const TellingOnce&) = delete;

private:
    Problems* outer_;
};

// A handler that runs as one user action.
template <class Handler>
auto asUserAction(Handler handler)
{
    return [handler = std::move(handler)] {
        UserAction action;
        handler();
    };
}

} // namespace stavell
