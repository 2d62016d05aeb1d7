#include "tests/integration/randominput/WindowPings.h"

#include "tests/integration/randominput/ProgramTree.h"

#include <algorithm>

namespace torvane::test {

using namespace std::chrono_literals;

WindowPings::WindowPings(XDisplay& x, std::chrono::milliseconds answerWithin)
    : x_(x)
    , answerWithin_(answerWithin)
{
}

std::optional<WindowPings::Overdue> WindowPings::look(Clock::time_point now,
                                                      const std::function<std::vector<Window>()>& mains)
{
    for (std::uint32_t answered : x_.answeredPings()) {
        if (auto it = pending_.find(answered); it != pending_.end()) {
            answering_.insert(it->second.window.pid);
            pending_.erase(it);
        }
    }
    for (auto it = pending_.begin(); it != pending_.end();) {
        const Ping& p = it->second;
        if (now - p.sent <= (answering_.count(p.window.pid) ? answerWithin_ : 60s)) {
            ++it;
        } else if (!stillOwed(p.window)) {
            it = pending_.erase(it);
        } else {
            return Overdue {p.window.pid, p.window.program, std::chrono::duration_cast<std::chrono::seconds>(now - p.sent)};
        }
    }
    if (last_ && now - *last_ < 1s)
        return std::nullopt;
    last_ = now;
    for (Window& w : mains()) {
        const std::uint32_t serial = next_++;
        x_.ping(w.id, serial);
        pending_[serial] = Ping {std::move(w), now};
    }
    return std::nullopt;
}

bool WindowPings::stillOwed(const Window& window) const
{
    if (!ProgramTree::alive(window.pid))
        return false;
    const std::vector<TopWindow> all = x_.windows();
    return std::any_of(all.begin(), all.end(),
                       [&](const TopWindow& w) { return w.id == window.id && w.pid == window.pid; });
}

} // namespace torvane::test
