/*
 * Plays a user at an X server: input goes through XTEST and screen changes come back as DAMAGE
 * events. The constructor connects and checks both extensions. It creates a raw-rectangle damage
 * object on the root window, records that extension's event code and copies the keyboard mapping.
 * key, moveTo, press and release send fake events and flush them. forgetChanges and nextChange
 * read the connection's event queue, where isChange keeps only damage outside the ignored areas.
 */
#include "x_user.h"

#include <poll.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

namespace bench {

namespace {

// Keysyms that key looks up in the keymap copy to find the modifier keys it holds.
constexpr std::uint32_t kShiftL = 0xffe1;
constexpr std::uint32_t kControlL = 0xffe3;

// xcb replies are allocated with malloc and must go to free. Reply frees them even when a check
// below throws.
template <typename T>
struct FreeDeleter {
    void operator()(T* p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter<T>>;

}  // namespace

XUser::XUser(const QString& display) {
    connection_ = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    if (xcb_connection_has_error(connection_))
        throw std::runtime_error("cannot connect to the X server " + display.toStdString());
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    root_ = xcb_setup_roots_iterator(setup).data->root;

    // A null reply means the server has no XTEST or answered with an error.
    Reply<xcb_test_get_version_reply_t> xtest(
        xcb_test_get_version_reply(connection_, xcb_test_get_version(connection_, 2, 2), nullptr));
    if (!xtest)
        throw std::runtime_error("the X server has no XTEST extension");

    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection_, &xcb_damage_id);
    if (!damage || !damage->present)
        throw std::runtime_error("the X server has no DAMAGE extension");
    Reply<xcb_damage_query_version_reply_t> version(xcb_damage_query_version_reply(
        connection_, xcb_damage_query_version(connection_, 1, 1), nullptr));
    if (!version)
        throw std::runtime_error("the X server's DAMAGE extension does not answer");
    // Extension events are numbered from first_event; since XCB_DAMAGE_NOTIFY is 0, a first_event
    // of 90 gives 90.
    damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
    // Raw rectangles: one event for every drawing on the screen, each with
    // its area, and nothing to acknowledge.
    damage_ = xcb_generate_id(connection_);
    xcb_damage_create(connection_, damage_, root_, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);

    firstKeycode_ = setup->min_keycode;
    // The min_keycode of the X protocol is at least 8, so the count is at most 248 and fits the
    // uint8_t request field.
    const int count = setup->max_keycode - setup->min_keycode + 1;
    Reply<xcb_get_keyboard_mapping_reply_t> mapping(xcb_get_keyboard_mapping_reply(
        connection_, xcb_get_keyboard_mapping(connection_, firstKeycode_, std::uint8_t(count)),
        nullptr));
    if (!mapping)
        throw std::runtime_error("the X server gives no keymap");
    // The mapping holds one row per keycode with symbolsPerKey_ entries each: keycode
    // firstKeycode_ + k starts at index k * symbolsPerKey_.
    symbolsPerKey_ = mapping->keysyms_per_keycode;
    const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(mapping.get());
    keymap_.assign(symbols, symbols + xcb_get_keyboard_mapping_keysyms_length(mapping.get()));
    xcb_flush(connection_);
}

XUser::~XUser() {
    xcb_disconnect(connection_);
}

// Searches level 0 over every key before level 1, so an unshifted key wins. With 4 symbols per
// key, level 1 of key k is index k * 4 + 1. shifted is written only on a match.
std::uint8_t XUser::keycodeOf(std::uint32_t keysym, bool* shifted) const {
    for (int level = 0; level < 2 && level < symbolsPerKey_; ++level)
        for (size_t k = 0; k * size_t(symbolsPerKey_) < keymap_.size(); ++k)
            if (keymap_[k * size_t(symbolsPerKey_) + size_t(level)] == keysym) {
                *shifted = level == 1;
                return std::uint8_t(firstKeycode_ + k);
            }
    throw std::runtime_error("no key gives the keysym " + std::to_string(keysym));
}

// Only motion names the root, which makes x and y absolute screen coordinates; keys and buttons
// pass no window, and their x and y go unused.
void XUser::fake(std::uint8_t type, std::uint8_t detail, std::int16_t x, std::int16_t y) {
    xcb_test_fake_input(connection_, type, detail, XCB_CURRENT_TIME,
                        type == XCB_MOTION_NOTIFY ? root_ : XCB_NONE, x, y, 0);
}

int XUser::key(std::uint32_t keysym, unsigned modifiers) {
    bool shifted = false;
    const std::uint8_t code = keycodeOf(keysym, &shifted);
    bool unused = false;
    std::vector<std::uint8_t> held;
    // Control is pressed before Shift and released after it, by the reverse loop below.
    if (modifiers & Control)
        held.push_back(keycodeOf(kControlL, &unused));
    if ((modifiers & Shift) || shifted)
        held.push_back(keycodeOf(kShiftL, &unused));
    for (std::uint8_t m : held)
        fake(XCB_KEY_PRESS, m);
    fake(XCB_KEY_PRESS, code);
    fake(XCB_KEY_RELEASE, code);
    for (auto m = held.rbegin(); m != held.rend(); ++m)
        fake(XCB_KEY_RELEASE, *m);
    xcb_flush(connection_);
    // For example, a symbol on level 1 with Control gives Control, Shift and the key: 3.
    return 1 + int(held.size());
}

void XUser::moveTo(QPoint screen) {
    fake(XCB_MOTION_NOTIFY, 0, std::int16_t(screen.x()), std::int16_t(screen.y()));
    xcb_flush(connection_);
}

void XUser::press() {
    // Button 1 of the pointer.
    fake(XCB_BUTTON_PRESS, 1);
    xcb_flush(connection_);
}

void XUser::release() {
    fake(XCB_BUTTON_RELEASE, 1);
    xcb_flush(connection_);
}

// The 0x7f mask clears the bit the server sets on events sent by another client. Only an area that
// lies wholly inside an ignored rectangle is dropped; a partly overlapping one still counts.
bool XUser::isChange(const void* raw) const {
    const auto* event = static_cast<const xcb_generic_event_t*>(raw);
    if ((event->response_type & 0x7f) != damageEvent_)
        return false;
    const auto* damage = static_cast<const xcb_damage_notify_event_t*>(raw);
    const QRect area(damage->area.x, damage->area.y, damage->area.width, damage->area.height);
    for (const QRect& ignored : ignored_)
        if (ignored.contains(area))
            return false;
    return true;
}

void XUser::forgetChanges() {
    // A round trip: every change the server made so far has been sent.
    Reply<xcb_get_input_focus_reply_t>(
        xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    // Frees every queued event, of any kind, without looking at it.
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_))
        std::free(event);
}

// The deadline is fixed on entry, so events that are not changes do not extend the wait. The time
// returned is when the event was read.
std::optional<XUser::Clock::time_point> XUser::nextChange(std::chrono::milliseconds timeout) {
    const Clock::time_point end = Clock::now() + timeout;
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            const bool change = isChange(event);
            std::free(event);
            if (change)
                return Clock::now();
        }
        if (xcb_connection_has_error(connection_))
            throw std::runtime_error("the connection to the X server broke");
        // Truncated to whole milliseconds: 0.4 ms left gives 0 and ends the wait.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
        if (left.count() <= 0)
            return std::nullopt;
        pollfd wait{xcb_get_file_descriptor(connection_), POLLIN, 0};
        // The poll result is not checked; the loop reads the queue and checks the deadline again
        // either way.
        poll(&wait, 1, int(left.count()));
    }
}

}  // namespace bench
