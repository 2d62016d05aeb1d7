// Each windowed program as the user starts it, with an event of its first window failing (the
// preloaded FailingFirstWindow): its last net holds, so the program shows the failure in its
// failure box and keeps running. Under a plain application object the same failure ends it.
#include "support/MessagesUntil.h"
#include "support/PeerProcess.h"
#include "support/ShownBoxes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

std::string howItEnded(int status)
{
    return status > 128 ? std::string("signal ") + strsignal(status - 128) : "exit code " + std::to_string(status);
}

bool tellsTheFailure(const torvane::ui::ShownBox& box)
{
    bool said = box.text.contains(QStringLiteral(THROWN_TEXT));
    for (const auto& field : box.fields)
        said = said || field.second.contains(QStringLiteral(THROWN_TEXT));
    return box.failure && said;
}

class EventFailureNet : public ::testing::TestWithParam<std::string> {};

TEST_P(EventFailureNet, TheFailureIsShownInTheProgramsBoxAndTheProgramRuns)
{
    const std::string tmp = std::string(std::getenv("TORVANE_TEST_TMP")) + "/" +
                            std::filesystem::path(GetParam()).filename().string();
    // The preloaded library comes before the sanitizer's runtime in the sanitizer build, whose
    // check of that order would end the program at once; elsewhere the option means nothing.
    const char* asan = std::getenv("ASAN_OPTIONS");
    // Named, and found on the library path: LD_PRELOAD splits a path at its blanks, which the
    // checkout's folder may hold.
    std::vector<std::string> command {"LD_LIBRARY_PATH=" FAILING_WINDOW_FOLDER, "LD_PRELOAD=" FAILING_WINDOW_LIBRARY,
                                      "ASAN_OPTIONS=" + std::string(asan ? asan : "") + ":verify_asan_link_order=0",
                                      "TORVANE_UI_SCRIPT=/dev/null", "TORVANE_UI_LOG=" + tmp + ".log", GetParam()};
    torvane::test::PeerProcess program("/usr/bin/env", command, tmp + ".err");
    ASSERT_TRUE(program.started());

    std::optional<int> ended;
    const bool shown = torvane::test::waitFor(
        [&] {
            const auto boxes = torvane::test::shownBoxes(tmp + ".log");
            ended = program.waitExit(0ms);
            return ended || std::any_of(boxes.begin(), boxes.end(), tellsTheFailure);
        },
        60s);
    std::ifstream errors(tmp + ".err");
    const std::string said(std::istreambuf_iterator<char>(errors), {});
    ASSERT_FALSE(ended) << "ended with " << howItEnded(*ended) << ", saying:\n" << said;
    ASSERT_TRUE(shown) << "no failure box in time; it said:\n" << said;

    EXPECT_FALSE(program.waitExit(0ms)) << "ended after its failure box";
    program.kill(SIGTERM);
    EXPECT_TRUE(program.waitExit(60s)) << "did not end on SIGTERM";
}

INSTANTIATE_TEST_SUITE_P(Programs, EventFailureNet,
                         ::testing::Values(CORVANT_PROGRAM, BREVIK_PROGRAM, MELVIO_PROGRAM, TESSARO_PROGRAM),
                         [](const auto& info) { return std::filesystem::path(info.param).filename().string(); });

} // namespace
