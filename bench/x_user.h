// A user at an X server, as the benchmarks play one: keys and mouse clicks
// sent as the server's own input (the XTEST extension), so that they travel
// through the server to whichever window has the keyboard or lies under the
// pointer, and the screen watched as the user watches it (the DAMAGE
// extension on the root window: every change of any window's pixels on the
// screen is reported once the server has drawn it). It has a connection of
// its own to the server and is used from one thread, which need not be the
// thread of the program under test.
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

struct xcb_connection_t;

namespace bench {

class XUser {
  public:
    using Clock = std::chrono::steady_clock;

    // Connects to the display. Fails with std::runtime_error when the server
    // cannot be reached or lacks XTEST or DAMAGE.
    explicit XUser(const QString& display);
    ~XUser();
    XUser(const XUser&) = delete;
    XUser& operator=(const XUser&) = delete;

    // Modifier keys held around a key.
    enum Modifier : unsigned { NoModifier = 0, Shift = 1, Control = 2 };

    // Sends a press and a release of the key that gives the X keysym (with
    // Shift held where the keymap puts the symbol on its second level) and
    // flushes them to the server; gives the number of keys pressed (the key
    // and the modifiers held). Fails with std::runtime_error when no key
    // of the keymap gives the symbol.
    int key(std::uint32_t keysym, unsigned modifiers = NoModifier);
    // Moves the pointer to the point of the screen.
    void moveTo(QPoint screen);
    // Presses, or releases, the left button where the pointer is.
    void press();
    void release();

    // Changes inside these areas of the screen are not reported (a clock
    // that ticks on its own, say); clearIgnored forgets them.
    void ignore(const QRect& area) { ignored_.push_back(area); }
    void clearIgnored() { ignored_.clear(); }
    // Drops the changes reported so far.
    void forgetChanges();
    // Waits up to timeout for the next change of the screen and returns the
    // moment it was read; nothing when none came in time. Fails with
    // std::runtime_error when the connection broke.
    std::optional<Clock::time_point> nextChange(std::chrono::milliseconds timeout);

  private:
    std::uint8_t keycodeOf(std::uint32_t keysym, bool* shifted) const;
    void fake(std::uint8_t type, std::uint8_t detail, std::int16_t x = 0, std::int16_t y = 0);
    bool isChange(const void* event) const;

    xcb_connection_t* connection_ = nullptr;
    std::uint32_t root_ = 0;
    std::uint32_t damage_ = 0;
    std::uint8_t damageEvent_ = 0;
    std::uint8_t firstKeycode_ = 0;
    int symbolsPerKey_ = 0;
    std::vector<std::uint32_t> keymap_;
    std::vector<QRect> ignored_;
};

}  // namespace bench
