// Each program's main window is asked once a second whether its program still handles its
// events, as a window manager asks, and a window that owes its answer too long is told. Only a
// window that is still on the display and still its program's, of a program that still runs,
// owes one: a program that ended is judged by how it ended, and its window's id may meanwhile be
// a new window's.
#pragma once

#include "tests/support/XDisplay.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <sys/types.h>
#include <vector>

namespace torvane::test {

class WindowPings {
public:
    using Clock = std::chrono::steady_clock;
    struct Window {
        xcb_window_t id = 0;
        pid_t pid = 0;
        std::string program;
    };
    struct Overdue {
        pid_t pid = 0;
        std::string program;
        std::chrono::seconds owed {};
    };

    // A program that answered once must answer each ping within answerWithin; one that has not
    // answered yet may still be starting, before its event loop runs, and gets a minute.
    WindowPings(XDisplay& x, std::chrono::milliseconds answerWithin);

    // Reads the answers, tells the first window that owes one past its time, and pings the main
    // windows (asked for only then) when a second has passed since the last pings.
    std::optional<Overdue> look(Clock::time_point now, const std::function<std::vector<Window>()>& mains);
    // Forgets the pings on their way (the programs were ended).
    void clear() { pending_.clear(); }

private:
    struct Ping {
        Window window;
        Clock::time_point sent;
    };
    bool stillOwed(const Window& window) const;

    XDisplay& x_;
    std::chrono::milliseconds answerWithin_;
    std::uint32_t next_ = 1;
    std::optional<Clock::time_point> last_;
    std::map<std::uint32_t, Ping> pending_;
    std::set<pid_t> answering_; // the programs that answered a ping
};

} // namespace torvane::test
