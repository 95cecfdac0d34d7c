// SPDX-License-Identifier: GPL-3.0-or-later
// How long a windowed program takes from its start to its first frame: the program is started, and the
// X server reports (through its Damage extension) the first drawing into the top-level window whose
// title is the given text. Polling tools cannot time this; the server's own events can.
//
//   quenlor_firstframe RUNS TITLE PROGRAM BASELINE_TITLE BASELINE_PROGRAM
//
// Runs both programs RUNS times, alternately, under the display in DISPLAY (for example inside
// xvfb-run), and prints the median of each and their ratio.

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

std::uint8_t firstDamageEvent = 0; // where the server numbers the Damage extension's events

template <class Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

std::string windowTitle(xcb_connection_t* connection, xcb_window_t window)
{
    const auto atom = [&](const char* name) {
        ReplyPointer<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr),
            &std::free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    };
    for (const xcb_atom_t property : {atom("_NET_WM_NAME"), xcb_atom_t(XCB_ATOM_WM_NAME)}) {
        ReplyPointer<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(connection,
                                   xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
                                   nullptr),
            &std::free);
        if (reply && xcb_get_property_value_length(reply.get()) > 0)
            return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                               static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
    }
    return {};
}

// Starts the program and returns the milliseconds until its titled window is first drawn into; none if
// that does not happen within 30 seconds.
std::optional<double> firstFrame(xcb_connection_t* connection, const std::string& title, const char* program)
{
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    std::optional<double> result;
    while (!result && Clock::now() - start < std::chrono::seconds(30)) {
        xcb_generic_event_t* event = xcb_poll_for_event(connection);
        if (event == nullptr) {
            if (waitpid(child, nullptr, WNOHANG) == child)
                return std::nullopt; // the program ended without a window
            usleep(200);
            continue;
        }
        const auto type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            // Watch every new top-level window from its creation, so no drawing is missed.
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
            xcb_damage_create(connection, xcb_generate_id(connection), created->window,
                              XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_flush(connection);
        } else if (type == firstDamageEvent + XCB_DAMAGE_NOTIFY) {
            const auto* damage = reinterpret_cast<xcb_damage_notify_event_t*>(event);
            if (windowTitle(connection, damage->drawable) == title)
                result = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        }
        std::free(event);
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    return result;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: quenlor_firstframe RUNS TITLE PROGRAM BASELINE_TITLE BASELINE_PROGRAM\n");
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "quenlor_firstframe: no X display (run it inside xvfb-run)\n");
        return 1;
    }
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection, &xcb_damage_id);
    if (damage == nullptr || !damage->present) {
        std::fprintf(stderr, "quenlor_firstframe: the X server has no Damage extension\n");
        return 1;
    }
    firstDamageEvent = damage->first_event;
    std::free(xcb_damage_query_version_reply(connection, xcb_damage_query_version(connection, 1, 1), nullptr));
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    // Qt warns on every start without a runtime folder of the user's own, one only its owner may enter.
    char runtime[] = "/tmp/quenlor_firstframe.XXXXXX";
    const bool ownRuntime = std::getenv("XDG_RUNTIME_DIR") == nullptr && mkdtemp(runtime) != nullptr;
    if (ownRuntime)
        setenv("XDG_RUNTIME_DIR", runtime, 1);

    std::vector<double> measured, baseline;
    for (int run = 0; run < runs; ++run) {
        for (auto [title, program, into] : {std::tuple{argv[2], argv[3], &measured}, {argv[4], argv[5], &baseline}}) {
            const std::optional<double> time = firstFrame(connection, title, program);
            if (!time) {
                std::fprintf(stderr, "quenlor_firstframe: %s showed no window titled \"%s\"\n", program, title);
                return 1;
            }
            into->push_back(*time);
        }
    }
    const double program = median(measured), plain = median(baseline);
    std::printf("First frame, median of %d runs: %s %.1f ms, %s %.1f ms, ratio %.2f\n", runs, argv[3], program, argv[5],
                plain, program / plain);
    xcb_disconnect(connection);
    if (ownRuntime)
        rmdir(runtime);
    return 0;
}
