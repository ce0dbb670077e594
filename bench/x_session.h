// A private X server (Xvfb) for the whole-process benchmarks, and the clock
// from starting a program to its first window mapped on that server. The
// session owns the server and ends it when destroyed; each program it starts
// is ended (killed) once its window is there.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

struct xcb_connection_t;

namespace bench {

class XSession {
  public:
    // Starts Xvfb on a free display (it tells which) and connects to it.
    // Fails with std::runtime_error when the server does not come up.
    XSession();
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    QString display() const { return display_; }

    struct Launch {
        double milliseconds = 0;   // from the start of the process to its first mapped window
        double peakMegabytes = 0;  // the process's peak resident memory by then (VmHWM)
    };
    // Starts the program with the environment plus the given variables
    // ("NAME=value"), DISPLAY set to this server and Qt's xcb platform; waits
    // for the first window of any program to be mapped, then kills the
    // program. Fails with std::runtime_error when the program ends or shows
    // nothing within 20 seconds.
    Launch launch(const QString& program, const QStringList& environment);

  private:
    void drainEvents();

    int serverPid_ = -1;
    QString display_;
    xcb_connection_t* connection_ = nullptr;
};

}  // namespace bench
