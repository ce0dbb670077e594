/*
 * Runs a private Xvfb server and times how long a program takes to show its first window on it.
 * The constructor forks and execs Xvfb with -displayfd aimed at a pipe, reads the display number
 * back within 20 seconds, connects with xcb and selects substructure events on the root window.
 * launch first drains stale events, then spawns the program on that display. It waits for a
 * MapNotify, records the elapsed time and peak memory, and kills the program. The destructor
 * disconnects and terminates the server, so the server outlives every launch.
 */
#include "x_session.h"

#include "bench_support.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QFile>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

// The bench's own environment, copied by launch into the spawned program's environment.
extern char** environ;

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

XSession::XSession() {
    // ready[0] is the read end the parent keeps; ready[1] is the write end that Xvfb inherits and
    // names by number.
    int ready[2];
    if (pipe(ready) != 0)
        throw std::runtime_error("Xvfb: no pipe");
    serverPid_ = fork();
    if (serverPid_ < 0)
        throw std::runtime_error("Xvfb: cannot fork");
    if (serverPid_ == 0) {
        // The server ends with the bench, even when the bench is killed.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        close(ready[0]);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        // -displayfd takes a descriptor number. The pipe end stays open across fork and exec
        // because it has no close-on-exec flag.
        const std::string fd = std::to_string(ready[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
               "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
        // Reached only when execlp fails; _exit skips the atexit handlers and stdio buffers copied
        // from the parent.
        _exit(127);
    }
    // With the parent's write end closed, read returns 0 once Xvfb exits without writing, which
    // ends the loop below.
    close(ready[1]);
    // Xvfb writes its display number once it accepts connections.
    std::string number;
    pollfd wait{ready[0], POLLIN, 0};
    const Clock::time_point start = Clock::now();
    // Reads until a newline or 20 seconds. The 200 ms poll timeout lets the time limit be checked
    // even when nothing arrives. For example, "1\n" ends the loop.
    while (number.find('\n') == std::string::npos && millisecondsSince(start) < 20000) {
        if (poll(&wait, 1, 200) <= 0)
            continue;
        char buffer[16];
        const ssize_t n = read(ready[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        number.append(buffer, size_t(n));
    }
    close(ready[0]);
    // The server is terminated and reaped here because a constructor that throws never runs the
    // destructor.
    if (number.find('\n') == std::string::npos) {
        kill(serverPid_, SIGTERM);
        waitpid(serverPid_, nullptr, 0);
        throw std::runtime_error("Xvfb did not start");
    }
    // trimmed drops the newline, so "1\n" becomes ":1".
    display_ = QStringLiteral(":") + QString::fromStdString(number).trimmed();
    connection_ = xcb_connect(display_.toLocal8Bit().constData(), nullptr);
    if (xcb_connection_has_error(connection_))
        throw std::runtime_error("cannot connect to Xvfb on " + display_.toStdString());
    // Every window mapped on the screen is reported to us.
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection_);
}

XSession::~XSession() {
    if (connection_)
        xcb_disconnect(connection_);
    if (serverPid_ > 0) {
        kill(serverPid_, SIGTERM);
        waitpid(serverPid_, nullptr, 0);
    }
}

// Without this, a MapNotify left over from an earlier launch would end the next launch's wait at
// once.
void XSession::drainEvents() {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_))
        std::free(event);
}

XSession::Launch XSession::launch(const QString& program, const QStringList& environment) {
    drainEvents();
    std::vector<std::string> variables;
    // DISPLAY and QT_QPA_PLATFORM are dropped here so that each appears once, set below to this
    // server; the caller's variables follow them.
    for (char** v = environ; *v; ++v) {
        const std::string entry(*v);
        if (entry.rfind("DISPLAY=", 0) != 0 && entry.rfind("QT_QPA_PLATFORM=", 0) != 0)
            variables.push_back(entry);
    }
    variables.push_back("DISPLAY=" + display_.toStdString());
    variables.push_back("QT_QPA_PLATFORM=xcb");
    for (const QString& v : environment)
        variables.push_back(v.toStdString());
    // envp and argv point into variables and path, which stay alive until posix_spawn has
    // returned.
    std::vector<char*> envp;
    for (std::string& v : variables)
        envp.push_back(v.data());
    envp.push_back(nullptr);
    std::string path = program.toStdString();
    char* argv[] = {path.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // The clock starts before the spawn, so process creation counts in the time.
    const Clock::time_point start = Clock::now();
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        throw std::runtime_error("cannot start " + path);

    Launch result;
    bool mapped = false;
    pollfd wait{xcb_get_file_descriptor(connection_), POLLIN, 0};
    while (!mapped) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            // The queue is read to its end even after a map, so every event is freed.
            mapped = mapped || (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
            std::free(event);
        }
        if (mapped)
            break;
        int status = 0;
        // With WNOHANG this returns pid only when the program has already ended; it is reaped then
        // and needs no kill.
        const bool ended = waitpid(pid, &status, WNOHANG) == pid;
        if (ended || millisecondsSince(start) > 20000 || xcb_connection_has_error(connection_)) {
            if (!ended) {
                kill(pid, SIGKILL);
                waitpid(pid, nullptr, 0);
            }
            throw std::runtime_error(path + " showed no window");
        }
        // Wakes as soon as the connection has data, and after at most 20 ms otherwise, so the exit
        // and timeout checks keep running.
        poll(&wait, 1, 20);
    }
    result.milliseconds = millisecondsSince(start);
    // Measured before the kill while the process still exists. For example, 52428800 bytes give
    // 50.
    result.peakMegabytes = double(peakBytesOf(pid)) / (1024.0 * 1024.0);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return result;
}

}  // namespace bench
