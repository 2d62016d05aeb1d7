// Which window random input calls not answering: programs of the test's own, each with one window
// that never answers a ping, one still running and one that has ended with its window left on
// the display. The pings' time is the test's, so that no test waits for a deadline to pass.
#include "tests/integration/randominput/WindowPings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using torvane::test::WindowPings;

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// Shows a window that says it answers pings and names this process, never handles an event, and
// ends at once or stays. The display keeps the window after the program has gone.
[[noreturn]] void windowProgram(int toTest, bool end)
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c))
        ::_exit(1);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t window = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 100, 100, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    const xcb_atom_t ping = atom(c, "_NET_WM_PING");
    const std::uint32_t pid = std::uint32_t(::getpid());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atom(c, "WM_PROTOCOLS"), XCB_ATOM_ATOM, 32, 1, &ping);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atom(c, "_NET_WM_PID"), XCB_ATOM_CARDINAL, 32, 1, &pid);
    xcb_set_close_down_mode(c, XCB_CLOSE_DOWN_RETAIN_PERMANENT);
    xcb_map_window(c, window);
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    if (::write(toTest, &window, sizeof window) != sizeof window || end)
        ::_exit(0);
    for (;;)
        ::pause();
}

struct WindowProgram {
    pid_t pid = -1;
    xcb_window_t window = 0;
};

WindowProgram start(bool end)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return {};
    WindowProgram program;
    program.pid = ::fork();
    if (program.pid == 0)
        windowProgram(fds[1], end);
    ::close(fds[1]);
    pollfd shown {fds[0], POLLIN, 0};
    if (::poll(&shown, 1, 20000) != 1 || ::read(fds[0], &program.window, sizeof program.window) != sizeof program.window)
        program.window = 0;
    ::close(fds[0]);
    return program;
}

TEST(WindowPings, OnlyAWindowOfAProgramThatStillRunsIsToldNotAnswering)
{
    torvane::test::XDisplay x;
    ASSERT_TRUE(x.connected());
    WindowPings pings(x, 10s);
    const WindowProgram ended = start(true);
    const WindowProgram stays = start(false);
    ASSERT_NE(ended.window, 0u);
    ASSERT_NE(stays.window, 0u);
    int status = 0;
    ASSERT_EQ(::waitpid(ended.pid, &status, 0), ended.pid);
    const std::vector<torvane::test::TopWindow> shown = x.windows();
    ASSERT_TRUE(std::any_of(shown.begin(), shown.end(), [&](const auto& w) { return w.id == ended.window; }))
        << "the ended program's window is gone from the display";

    // The ended program's window is pinged first, so that it is judged first.
    const std::vector<WindowPings::Window> mains {{ended.window, ended.pid, "ended"}, {stays.window, stays.pid, "stays"}};
    const auto t0 = WindowPings::Clock::now();
    EXPECT_FALSE(pings.look(t0, [&] { return mains; }));
    const auto overdue = pings.look(t0 + 61s, [] { return std::vector<WindowPings::Window>(); });
    ::kill(stays.pid, SIGKILL);
    ::waitpid(stays.pid, &status, 0);
    ASSERT_TRUE(overdue);
    EXPECT_EQ(overdue->program, "stays");
    EXPECT_EQ(overdue->owed, 61s);
}

} // namespace
