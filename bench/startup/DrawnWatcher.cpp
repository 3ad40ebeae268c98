// Watches an X server from outside a program: starts the program, and prints, for each of its
// top-level windows, when the server mapped it and when the server first rendered into it (the
// DAMAGE extension reports the program's first image of the window as it reaches the server).
// Needs nothing compiled into the program, so it times any build of it.
//
//   bench_x_drawn WINDOWS TIMEOUT_MS PROGRAM [ARGUMENTS...]
//
// Prints one line per window drawn, in the order they were drawn, the times in microseconds
// since just before the program was started:
//   drawn <drawn-us> <mapped-us> <width>x<height> <cpu-us>
// where cpu-us is the CPU time the program (all its threads) had used when the window was seen
// drawn, less disturbed by a busy machine than the clock. A window taken down again before it
// was ever drawn (a first window a slow start replaced at once) counts as one of the WINDOWS:
//   undrawn <unmapped-us> <mapped-us>
// The program is ended once WINDOWS windows were drawn or taken down undrawn. Exit status 0
// then, 1 when the program ended first or TIMEOUT_MS passed, 2 on a wrong call or no usable X
// server.
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

namespace {

long long nowUs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000LL + t.tv_nsec / 1000;
}

struct Window {
    xcb_damage_damage_t damage = 0;
    long long mapped = -1;
    bool drawn = false;
};

struct Connection {
    xcb_connection_t* c = nullptr;
    ~Connection() {
        if (c)
            xcb_disconnect(c);
    }
};

// Ends the program (a start that is timed needs no orderly exit) and collects it.
void stop(pid_t child) {
    if (child <= 0)
        return;
    kill(child, SIGKILL);
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s WINDOWS TIMEOUT_MS PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    const int wanted = std::atoi(argv[1]);
    const long long timeoutUs = std::atoll(argv[2]) * 1000LL;
    if (wanted < 1 || timeoutUs <= 0) {
        std::fprintf(stderr, "WINDOWS and TIMEOUT_MS must be positive\n");
        return 2;
    }

    Connection x;
    int screenNumber = 0;
    // A server busy with the clients of the run before refuses a connection now and then;
    // this is before the clock starts, so a few tries cost nothing measured.
    for (int attempt = 0;; ++attempt) {
        x.c = xcb_connect(nullptr, &screenNumber);
        if (!xcb_connection_has_error(x.c) || attempt == 20)
            break;
        xcb_disconnect(x.c);
        x.c = nullptr;
        usleep(10000);
    }
    if (const int error = xcb_connection_has_error(x.c)) {
        std::fprintf(stderr, "no X server at DISPLAY (xcb error %d)\n", error);
        return 2;
    }
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(x.c, &xcb_damage_id);
    if (!ext || !ext->present) {
        std::fprintf(stderr, "the X server has no DAMAGE extension\n");
        return 2;
    }
    const uint8_t damageNotify = ext->first_event + XCB_DAMAGE_NOTIFY;
    std::unique_ptr<xcb_damage_query_version_reply_t, decltype(&std::free)> version(
        xcb_damage_query_version_reply(x.c, xcb_damage_query_version(x.c, 1, 1), nullptr),
        &std::free);
    if (!version) {
        std::fprintf(stderr, "the DAMAGE extension does not answer\n");
        return 2;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(x.c));
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;
    // Windows created, mapped and destroyed on the root: the program's top-level windows.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x.c, root, XCB_CW_EVENT_MASK, &mask);
    // A round trip: the server watches before the program starts.
    std::free(xcb_get_input_focus_reply(x.c, xcb_get_input_focus(x.c), nullptr));

    std::fflush(stdout);
    const long long start = nowUs();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("fork");
        return 2;
    }
    if (child == 0) {
        // The program goes with the watcher, also when the watcher is killed.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        close(xcb_get_file_descriptor(x.c));
        execvp(argv[3], argv + 3);
        std::perror(argv[3]);
        _exit(127);
    }

    clockid_t cpuClock{};
    const bool haveCpu = clock_getcpuclockid(child, &cpuClock) == 0;
    auto cpuUs = [&]() -> long long {
        timespec t{};
        if (!haveCpu || clock_gettime(cpuClock, &t) != 0)
            return -1;
        return static_cast<long long>(t.tv_sec) * 1000000LL + t.tv_nsec / 1000;
    };

    std::map<xcb_window_t, Window> windows;
    int drawn = 0;
    int status = 1;
    const long long deadline = start + timeoutUs;
    pollfd fd{xcb_get_file_descriptor(x.c), POLLIN, 0};
    while (drawn < wanted) {
        if (xcb_connection_has_error(x.c))
            break;
        xcb_generic_event_t* event = xcb_poll_for_event(x.c);
        if (!event) {
            if (waitpid(child, nullptr, WNOHANG) == child) {
                std::fprintf(stderr, "%s ended before %d window(s) were drawn\n", argv[3], wanted);
                return 1;
            }
            const long long left = deadline - nowUs();
            if (left <= 0) {
                std::fprintf(stderr, "%s: %d of %d window(s) drawn in time\n", argv[3], drawn,
                             wanted);
                break;
            }
            // Short waits: the program's end shows up here too.
            (void)poll(&fd, 1, static_cast<int>(std::min(left / 1000 + 1, 50LL)));
            continue;
        }
        const long long at = nowUs() - start;
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto* e = reinterpret_cast<xcb_create_notify_event_t*>(event);
            if (e->parent == root && !windows.count(e->window)) {
                Window& w = windows[e->window];
                w.damage = xcb_generate_id(x.c);
                xcb_damage_create(x.c, w.damage, e->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                xcb_flush(x.c);
            }
        } else if (type == XCB_MAP_NOTIFY) {
            const auto* e = reinterpret_cast<xcb_map_notify_event_t*>(event);
            auto it = windows.find(e->window);
            if (it != windows.end() && it->second.mapped < 0)
                it->second.mapped = at;
        } else if (type == damageNotify) {
            const auto* e = reinterpret_cast<xcb_damage_notify_event_t*>(event);
            auto it = windows.find(e->drawable);
            // Rendering into a window not yet mapped is no picture on the screen.
            if (it != windows.end() && it->second.mapped >= 0 && !it->second.drawn) {
                it->second.drawn = true;
                ++drawn;
                std::printf("drawn %lld %lld %dx%d %lld\n", at, it->second.mapped,
                            e->geometry.width, e->geometry.height, cpuUs());
                xcb_damage_destroy(x.c, it->second.damage);
                xcb_flush(x.c);
            } else if (it != windows.end() && !it->second.drawn) {
                xcb_damage_subtract(x.c, it->second.damage, XCB_NONE, XCB_NONE);
                xcb_flush(x.c);
            }
        } else if (type == XCB_UNMAP_NOTIFY) {
            const auto* e = reinterpret_cast<xcb_unmap_notify_event_t*>(event);
            auto it = windows.find(e->window);
            if (it != windows.end() && it->second.mapped >= 0 && !it->second.drawn) {
                it->second.drawn = true; // done with: it will not be the first picture
                ++drawn;
                std::printf("undrawn %lld %lld\n", at, it->second.mapped);
            }
        } else if (type == XCB_DESTROY_NOTIFY) {
            // Its damage object went with it.
            const auto* e = reinterpret_cast<xcb_destroy_notify_event_t*>(event);
            windows.erase(e->window);
        }
        // Errors (type 0) are about windows gone before their damage object was made.
        std::free(event);
        if (drawn == wanted)
            status = 0;
    }
    std::fflush(stdout);
    stop(child);
    return status;
}
