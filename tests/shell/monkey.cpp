/*
 * Drives the editor's main form with a seeded random stream of view clicks, keys, menu commands,
 * actions on tool window controls and clicks on preview panels. It answers the editor's dialogs
 * through MonkeyDialogs, so no real user is needed. Run calls one_event and then settle for each
 * event, and every 50 events checks that showing the document again leaves it unchanged. note
 * writes each step into a ring of the last 40 lines, which ReplayText prints with the seed and
 * event count so a run can be repeated. A watchdog thread aborts on a hang, a timer closes modal
 * dialogs RunModal did not open, and sanitized builds print the replay text when they die.
 */
#include "monkey.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <thread>

#include "document/level_document.h"
#include "shell/main_form.h"
#include "view/gl_panel.h"

#if defined(__SANITIZE_ADDRESS__)
// Set for both GCC's and Clang's way of reporting AddressSanitizer, so the death callback below is
// only built there.
#define RW_MONKEY_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RW_MONKEY_SANITIZED 1
#endif
#endif
#ifdef RW_MONKEY_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace rw::test {

namespace {

// How many noted steps recent_ keeps; older lines drop off the front.
constexpr size_t kRecentSteps = 40;
// An event that takes longer than this is a hang: the run ends with its replay text.
constexpr int64_t kDefaultHangSeconds = 120;
// Every so many events the windows show the document again, which must leave it as it was.
constexpr int kRefreshCheckEvery = 50;

// kKindCount sizes counts_ and the weight table in one_event, and kKindNames must list the kinds
// in this order.
enum EventKind { kViewClick, kKey, kMenu, kControl, kPreview, kKindCount };
const char* const kKindNames[] = {"view clicks", "keys", "menu commands", "tool window controls",
                                  "preview clicks"};

// The monkey whose replay text a sanitizer report ends with.
Monkey* g_running = nullptr;

// A steady clock, so changes to the wall clock neither trigger nor hide a hang.
int64_t now_ms() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

#ifdef RW_MONKEY_SANITIZED
// Given to the sanitizer in Run; it prints the replay text only while a monkey is running.
void print_replay_on_death() {
    if (g_running != nullptr) std::fputs(g_running->ReplayText().c_str(), stderr);
}
#endif

// An unset or empty variable gives the fallback. strtoull with base 0 reads decimal, "0x" hex or
// leading-zero octal, and text that is no number gives 0.
uint64_t env_number(const char* name, uint64_t fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') return fallback;
    return std::strtoull(text, nullptr, 0);
}

// Gives "<window name> <class>", then the widget's own name if it has one and a button's text in
// quotes. The result is used in the noted steps.
QString describe(const QWidget& w) {
    QString text = QString("%1 %2").arg(w.window()->objectName(), w.metaObject()->className());
    if (!w.objectName().isEmpty()) text += " " + w.objectName();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&w))
        text += " \"" + button->text() + "\"";
    return text;
}

// Gives text such as "+Shift+Ctrl" to append to a step's name, or an empty string when no modifier
// is set.
std::string modifiers_text(Qt::KeyboardModifiers m) {
    std::string text;
    if (m & Qt::ShiftModifier) text += "+Shift";
    if (m & Qt::ControlModifier) text += "+Ctrl";
    if (m & Qt::AltModifier) text += "+Alt";
    if (m & Qt::KeypadModifier) text += "+Keypad";
    return text;
}

// Whether `w` is part of a composite control handled as a whole (the line edit inside a spin
// box, the view of a combo box) or lies in an item view, which is acted on through its items.
bool inside_composite(const QWidget& w, const QWidget& root) {
    // Walks the parents up to root but not including it. A slider inside an item view, such as a
    // scroll bar, is not treated as a part of the view.
    for (const QWidget* p = w.parentWidget(); p != nullptr && p != &root; p = p->parentWidget()) {
        if (qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p))
            return true;
        if (qobject_cast<const QAbstractItemView*>(p) && !qobject_cast<const QAbstractSlider*>(&w))
            return true;
    }
    return false;
}

// The widgets act_on has its own handling for; the others get a random mouse action.
bool is_control(const QWidget& w) {
    return qobject_cast<const QAbstractButton*>(&w) || qobject_cast<const QAbstractSpinBox*>(&w) ||
           qobject_cast<const QComboBox*>(&w) || qobject_cast<const QAbstractItemView*>(&w) ||
           qobject_cast<const QAbstractSlider*>(&w) || qobject_cast<const QLineEdit*>(&w);
}

}  // namespace

// Each variable that is set replaces the given default. The event count is cast to int.
MonkeyConfig MonkeyConfigFromEnvironment(MonkeyConfig defaults) {
    defaults.seed = env_number("RW_MONKEY_SEED", defaults.seed);
    defaults.events = static_cast<int>(env_number("RW_MONKEY_EVENTS", defaults.events));
    defaults.verbose = env_number("RW_MONKEY_VERBOSE", defaults.verbose) != 0;
    return defaults;
}

// The generator is seeded from the config, so the same seed and count give the same choices from
// the same starting state.
Monkey::Monkey(const MonkeyConfig& config, std::filesystem::path folder)
    : config_(config), folder_(std::move(folder)), generator_(config.seed) {}

Monkey::~Monkey() {
    if (g_running == this) g_running = nullptr;
}

// Returns a value from 0 to below - 1. A below of 0 or 1 gives 0 without building a distribution
// whose range would be empty.
uint64_t Monkey::random(uint64_t below) {
    if (below <= 1) return 0;
    return std::uniform_int_distribution<uint64_t>(0, below - 1)(generator_);
}

// The draw lies in [0, 1), so a p of 0 is never true and a p of 1 is always true.
bool Monkey::chance(double p) {
    return std::uniform_real_distribution<double>(0, 1)(generator_) < p;
}

void Monkey::note(const std::string& what) {
    // Lines start with "#<event index>", which is 0 outside a run.
    const std::string line = "#" + std::to_string(event_index_) + " " + what;
    if (config_.verbose) std::cerr << "monkey " << line << '\n';
    // The lock is needed because the watchdog thread reads recent_ through ReplayText.
    std::lock_guard lock(recent_mutex_);
    recent_.push_back(line);
    if (recent_.size() > kRecentSteps) recent_.pop_front();
    // Each noted step also counts as progress for the watchdog.
    last_progress_ms_ = now_ms();
}

std::string Monkey::ReplayText() const {
    std::ostringstream out;
    out << "monkey replay: RW_MONKEY_SEED=" << config_.seed
        << " RW_MONKEY_EVENTS=" << config_.events
        << " (add RW_MONKEY_VERBOSE=1 to see every step); last steps:\n";
    // Only the ring is locked; the header uses config_ alone.
    std::lock_guard lock(recent_mutex_);
    for (const std::string& line : recent_)
        out << "  " << line << '\n';
    return out.str();
}

std::string Monkey::Summary() const {
    std::ostringstream out;
    out << "monkey: seed " << config_.seed << ", " << config_.events << " events:";
    for (int k = 0; k < kKindCount; ++k)
        out << ' ' << counts_[k] << ' ' << kKindNames[k] << ',';
    out << ' ' << modal_runs_ << " modal dialogs, " << messages_shown_ << " messages";
    return out.str();
}

// ---- The run ----

void Monkey::Run(TForm1& form) {
    form_ = &form;
    // Set first, so the death callback and the watchdog can find this monkey.
    g_running = this;
#ifdef RW_MONKEY_SANITIZED
    __sanitizer_set_death_callback(print_replay_on_death);
#endif
    std::cerr << "monkey: seed " << config_.seed << ", " << config_.events
              << " events (replay with RW_MONKEY_SEED=" << config_.seed
              << " RW_MONKEY_EVENTS=" << config_.events << ")\n";
    // Fires every 50 ms whenever events are processed, in settle or in a nested event loop, to
    // close popups and modal dialogs that were not scripted.
    QTimer modal_watch;
    QObject::connect(&modal_watch, &QTimer::timeout, [this] { watch_for_modals(); });
    modal_watch.start(50);
    // Set before the watchdog starts, so its first check does not see an old time.
    last_progress_ms_ = now_ms();
    std::thread guard([this] { watchdog(); });
    // Events are numbered from 1, so the first refresh check falls after event 50.
    for (int i = 1; i <= config_.events; ++i) {
        event_index_ = i;
        one_event(form, i);
        settle();
        if (i % kRefreshCheckEvery == 0) check_refresh_keeps_document(form);
    }
    // The flag ends the watchdog's loop within one 200 ms sleep, and join waits for that.
    stop_watchdog_ = true;
    guard.join();
    event_index_ = 0;
}

void Monkey::watchdog() {
    // The limit is in milliseconds, taken from RW_MONKEY_HANG_SECONDS with a default of 120 s. The
    // progress time is read without a lock.
    const int64_t limit =
        static_cast<int64_t>(env_number("RW_MONKEY_HANG_SECONDS", kDefaultHangSeconds)) * 1000;
    while (!stop_watchdog_) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        if (now_ms() - last_progress_ms_ > limit) {
            std::fprintf(stderr, "monkey: no progress for %lld s: a hang\n%s",
                         static_cast<long long>(limit / 1000), ReplayText().c_str());
            std::fflush(stderr);
            // Ends the whole process once the replay text is flushed, so the hung event never
            // returns.
            std::abort();
        }
    }
}

void Monkey::settle() {
    // processEvents does not run deferred deletes, so they are sent next. Widgets removed with
    // deleteLater are then gone before the next event picks its targets.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Now and then long enough for the animated textures' timer.
    if (chance(0.03)) QTest::qWait(static_cast<int>(random(150)));
}

// Controls are filled from the data with their signals blocked, and their ranges admit every
// value the data can hold: showing the document again anywhere changes nothing in it.
void Monkey::check_refresh_keeps_document(TForm1& form) {
    // The document is copied before the refresh. Afterwards the raw bytes of the copy and the
    // current document are compared, so any changed byte counts.
    auto before = std::make_unique<LevelDocument>(form.document());
    EditResult refresh;
    // Asks Apply to refill the room and portal lists and refresh the tool windows, all without an
    // edit.
    refresh.refill_room_list = refresh.refill_portal_list = refresh.refresh_tools = true;
    form.Apply(refresh);
    settle();
    if (std::memcmp(before.get(), &form.document(), sizeof *before) != 0) {
        note("showing the document again changed it");
        // Each case keeps its own replay text for the caller to report.
        changed_by_refresh_.push_back(ReplayText());
    }
}

// A dialog that waits for a real user cannot be answered by script: it is a fault of the
// command that showed it. It is closed so that the run goes on, and reported.
void Monkey::watch_for_modals() {
    // Any open popup, such as a menu, is closed on each tick.
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) return;
    // Dialogs that RunModal is driving are in driven_ and are left alone.
    if (auto* dialog = qobject_cast<QDialog*>(modal); dialog && driven_.count(dialog)) return;
    const std::string what = std::string(modal->metaObject()->className()) + " \"" +
                             modal->windowTitle().toStdString() + "\"";
    note("a real modal dialog showed: " + what);
    unexpected_modals_.push_back(what + "\n" + ReplayText());
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
}

void Monkey::one_event(TForm1& form, int index) {
    (void)index;
    // Counts as progress even if the event notes nothing.
    last_progress_ms_ = now_ms();
    // The weights add up to 100. A pick of 55 passes view clicks (55 - 30 = 25) and keys (25 - 20
    // = 5), and then 5 < 12 chooses a menu command.
    const int weights[kKindCount] = {30, 20, 12, 33, 5};
    int pick = static_cast<int>(random(100));
    int kind = 0;
    while (pick >= weights[kind]) {
        pick -= weights[kind];
        ++kind;
    }
    ++counts_[kind];
    switch (kind) {
        case kViewClick:
            click_view(form);
            break;
        case kKey:
            press_key(form);
            break;
        case kMenu:
            menu_command(form);
            break;
        case kControl:
            tool_window_control(form);
            break;
        default:
            click_preview(form);
            break;
    }
}

namespace {

// Shift and Ctrl each in 30% of draws, Alt in 20%, independently.
Qt::KeyboardModifiers random_modifiers(Monkey& m) {
    Qt::KeyboardModifiers mods;
    if (m.chance(0.3)) mods |= Qt::ShiftModifier;
    if (m.chance(0.3)) mods |= Qt::ControlModifier;
    if (m.chance(0.2)) mods |= Qt::AltModifier;
    return mods;
}

// Left 70%, right 20%, middle 10%.
Qt::MouseButton random_button(Monkey& m) {
    const uint64_t r = m.random(10);
    return r < 7 ? Qt::LeftButton : r < 9 ? Qt::RightButton : Qt::MiddleButton;
}

const char* button_name(Qt::MouseButton b) {
    return b == Qt::LeftButton ? "Left" : b == Qt::RightButton ? "Right" : "Middle";
}

// A click, a double click or a drag at random places of a window.
void mouse_on_window(Monkey& m, QWindow& window, const std::string& name) {
    // At least 1 in each direction, so random always has a range to draw from.
    const int w = std::max(1, window.width()), h = std::max(1, window.height());
    const QPoint at(static_cast<int>(m.random(static_cast<uint64_t>(w))),
                    static_cast<int>(m.random(static_cast<uint64_t>(h))));
    const Qt::MouseButton button = random_button(m);
    const Qt::KeyboardModifiers mods = random_modifiers(m);
    const std::string where = " at (" + std::to_string(at.x()) + "," + std::to_string(at.y()) +
                              ") " + button_name(button) + modifiers_text(mods);
    // A drag in 15% of events, passing through the midpoint. A double click in 10% of the rest,
    // 8.5% overall. Otherwise the pointer moves there and clicks.
    if (m.chance(0.15)) {
        const QPoint to(static_cast<int>(m.random(static_cast<uint64_t>(w))),
                        static_cast<int>(m.random(static_cast<uint64_t>(h))));
        m.note(name + " drag" + where + " to (" + std::to_string(to.x()) + "," +
               std::to_string(to.y()) + ")");
        QTest::mousePress(&window, button, mods, at);
        QTest::mouseMove(&window, (at + to) / 2);
        QTest::mouseMove(&window, to);
        QTest::mouseRelease(&window, button, mods, to);
    } else if (m.chance(0.1)) {
        m.note(name + " double click" + where);
        QTest::mouseDClick(&window, button, mods, at);
    } else {
        m.note(name + " click" + where);
        QTest::mouseMove(&window, at);
        QTest::mouseClick(&window, button, mods, at);
    }
}

}  // namespace

void Monkey::click_view(TForm1& form) {
    mouse_on_window(*this, form.panel(), "view");
}

void Monkey::click_preview(TForm1& form) {
    // Every visible TGLPanel window other than the main view is a preview.
    std::vector<TGLPanel*> previews;
    for (QWindow* window : QGuiApplication::allWindows()) {
        auto* panel = dynamic_cast<TGLPanel*>(window);
        if (panel != nullptr && panel != &form.panel() && panel->isVisible())
            previews.push_back(panel);
    }
    if (previews.empty()) {
        // With no preview shown, the main view is clicked instead, though the event is still
        // counted as a preview click.
        click_view(form);
        return;
    }
    TGLPanel& panel = *previews[random(previews.size())];
    QWidget* host = nullptr;
    for (QWidget* w : QApplication::allWidgets())
        if (w->windowHandle() == panel.parent()) host = w;
    mouse_on_window(*this, panel,
                    "preview" + (host ? " of " + host->window()->objectName().toStdString() : ""));
}

void Monkey::press_key(TForm1& form) {
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers extra;
        const char* name;
    };
    // The main window's key table.
    static const Key keys[] = {
        {Qt::Key_Return, {}, "Enter"},
        {Qt::Key_Enter, Qt::KeypadModifier, "Enter"},
        {Qt::Key_Space, {}, "Space"},
        {Qt::Key_PageUp, {}, "PageUp"},
        {Qt::Key_PageDown, {}, "PageDown"},
        {Qt::Key_Home, {}, "Home"},
        {Qt::Key_Left, {}, "Left"},
        {Qt::Key_Right, {}, "Right"},
        {Qt::Key_Up, {}, "Up"},
        {Qt::Key_Down, {}, "Down"},
        {Qt::Key_Delete, {}, "Delete"},
        {Qt::Key_A, {}, "A"},
        {Qt::Key_Q, {}, "Q"},
        {Qt::Key_S, {}, "S"},
        {Qt::Key_W, {}, "W"},
        {Qt::Key_Plus, Qt::KeypadModifier, "+"},
        {Qt::Key_Minus, Qt::KeypadModifier, "-"},
    };
    const Key& key = keys[random(std::size(keys))];
    // Starts from the key's own modifier (the keypad for Enter, + and -), then adds Shift in 30%
    // and Ctrl in 10% of draws.
    Qt::KeyboardModifiers mods = key.extra;
    if (chance(0.3)) mods |= Qt::ShiftModifier;
    if (chance(0.1)) mods |= Qt::ControlModifier;
    const std::string name = std::string("key ") + key.name + modifiers_text(mods);
    // Sends the key to the main window, the view or the focused widget, one third each.
    switch (random(3)) {
        case 0:
            note(name + " to the main window");
            QTest::keyClick(&form, key.key, mods);
            break;
        case 1:
            note(name + " to the view");
            QTest::keyClick(&form.panel(), key.key, mods);
            break;
        default: {
            // Whatever control of the main window has the focus.
            QWidget* focus = QApplication::focusWidget();
            // A focus outside the main window, or none at all, falls back to the form itself.
            if (focus == nullptr || focus->window() != &form) focus = &form;
            note(name + " to " + describe(*focus).toStdString());
            QTest::keyClick(focus, key.key, mods);
            break;
        }
    }
}

void Monkey::menu_command(TForm1& form) {
    std::vector<QAction*> actions;
    for (QAction* a : form.menuBar()->findChildren<QAction*>()) {
        // "&Exit" would end the program.
        if (a->isSeparator() || a->menu() != nullptr || !a->isEnabled() ||
            a->objectName().isEmpty() || a->objectName() == "Exit1")
            continue;
        actions.push_back(a);
    }
    if (actions.empty()) return;
    QAction* action = actions[random(actions.size())];
    note("menu " + action->objectName().toStdString() + " \"" + action->text().toStdString() +
         "\"");
    // Runs the command at once, the way a menu click does.
    action->trigger();
}

void Monkey::tool_window_control(TForm1& form) {
    // Every window of the editor over the main window: the tool windows, and whatever other
    // window a command showed.
    std::vector<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Only visible top-level windows whose parent is the form; menus are left out.
        if (w == &form || !w->isVisible() || w->parentWidget() != &form) continue;
        if (qobject_cast<QMenu*>(w) != nullptr) continue;
        windows.push_back(w);
    }
    // Sorted by name, so the same random number picks the same window when a run is replayed.
    std::sort(windows.begin(), windows.end(),
              [](QWidget* a, QWidget* b) { return a->objectName() < b->objectName(); });
    if (windows.empty()) return;
    QWidget& window = *windows[random(windows.size())];
    if (!act_on_control(window)) note(window.objectName().toStdString() + ": nothing to act on");
}

bool Monkey::act_on_control(QWidget& root) {
    std::vector<QWidget*> controls, others;
    for (QWidget* w : root.findChildren<QWidget*>()) {
        // Only widgets of root's own window, visible and enabled; widgets of child windows are
        // skipped.
        if (w->window() != &root || !w->isVisible() || !w->isEnabled()) continue;
        if (inside_composite(*w, root) || qobject_cast<QMenu*>(w) || qobject_cast<QMenuBar*>(w))
            continue;
        (is_control(*w) ? controls : others).push_back(w);
    }
    if (controls.empty() && others.empty()) return false;
    // When both kinds exist, a control is chosen in 80% of draws.
    const bool control = !controls.empty() && (others.empty() || chance(0.8));
    std::vector<QWidget*>& from = control ? controls : others;
    act_on(*from[random(from.size())]);
    return true;
}

namespace {

// One of six texts: empty, "Room", a number from -100 to 299, a path in the folder, 150 to 249 'x'
// characters, or text with spaces.
QString random_text(Monkey& m, const std::string& path_in_folder) {
    switch (m.random(6)) {
        case 0:
            return {};
        case 1:
            return "Room";
        case 2:
            return QString::number(static_cast<int>(m.random(400)) - 100);
        case 3:
            return QString::fromStdString(path_in_folder);
        case 4:
            return QString(150 + static_cast<int>(m.random(100)), QChar('x'));
        default:
            return " a b ";
    }
}

}  // namespace

void Monkey::act_on(QWidget& w) {
    const std::string name = describe(w).toStdString();
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(&w)) {
        // In 40% of cases the value is stepped with a key one to three times instead of typed.
        if (chance(0.4)) {
            static const Qt::Key steps[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp,
                                            Qt::Key_PageDown};
            const Qt::Key key = steps[random(std::size(steps))];
            const int times = 1 + static_cast<int>(random(3));
            note(name + " step key " + std::to_string(static_cast<int>(key)) + " x" +
                 std::to_string(times));
            for (int i = 0; i < times; ++i)
                QTest::keyClick(spin, key);
            return;
        }
        // A QSpinBox gives its own range; any other spin box uses -100 to 100.
        int low = -100, high = 100;
        if (auto* s = qobject_cast<QSpinBox*>(spin)) low = s->minimum(), high = s->maximum();
        int64_t value = 0;
        switch (random(4)) {
            case 0:
                value = low;
                break;
            case 1:
                value = high;
                break;
            case 2:
                // Just outside the range by 1 to 5; with a range of 0 to 10 this gives -5 to -1 or
                // 11 to 15. int64_t keeps high + 5 from overflowing at INT_MAX.
                value = chance(0.5) ? int64_t{low} - 1 - static_cast<int64_t>(random(5))
                                    : int64_t{high} + 1 + static_cast<int64_t>(random(5));
                break;
            default:
                // The width high - low + 1 is taken in int64_t, so a range covering all of int
                // does not overflow.
                value = low + static_cast<int64_t>(
                                  random(static_cast<uint64_t>(int64_t{high} - low + 1)));
                break;
        }
        note(name + " typed " + std::to_string(value));
        // The current text is selected so the typed number replaces it, and Return commits it.
        spin->selectAll();
        QTest::keyClicks(spin, QString::number(value));
        QTest::keyClick(spin, Qt::Key_Return);
        return;
    }
    if (auto* combo = qobject_cast<QComboBox*>(&w)) {
        static const Qt::Key keys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End,
                                       Qt::Key_PageDown};
        const Qt::Key key = keys[random(std::size(keys))];
        note(name + " key " + std::to_string(static_cast<int>(key)));
        QTest::keyClick(combo, key);
        return;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(&w)) {
        note(name + " clicked");
        button->click();
        return;
    }
    if (auto* view = qobject_cast<QAbstractItemView*>(&w)) {
        QAbstractItemModel* model = view->model();
        // A view with no model counts as having no rows.
        const int rows = model ? model->rowCount(view->rootIndex()) : 0;
        // With no rows, or in 10% of cases, the click lands on a random point of the viewport.
        if (rows == 0 || chance(0.1)) {
            const QPoint at(static_cast<int>(random(std::max(1, view->viewport()->width()))),
                            static_cast<int>(random(std::max(1, view->viewport()->height()))));
            note(name + " click at an empty place");
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
            return;
        }
        // A random row of column 0 under the view's root, scrolled into view so its visual rect
        // lies inside the viewport before the click.
        const QModelIndex index = model->index(
            static_cast<int>(random(static_cast<uint64_t>(rows))), 0, view->rootIndex());
        view->scrollTo(index);
        const QPoint at = view->visualRect(index).center();
        Qt::KeyboardModifiers mods;
        if (chance(0.15)) mods |= Qt::ControlModifier;
        if (chance(0.15)) mods |= Qt::ShiftModifier;
        const bool twice = chance(0.2);
        note(name + (twice ? " double click on row " : " click on row ") +
             std::to_string(index.row()) + modifiers_text(mods));
        if (twice)
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, mods, at);
        else
            QTest::mouseClick(view->viewport(), Qt::LeftButton, mods, at);
        return;
    }
    if (auto* slider = qobject_cast<QAbstractSlider*>(&w)) {
        static const Qt::Key keys[] = {Qt::Key_Up,       Qt::Key_Down, Qt::Key_PageUp,
                                       Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
        const Qt::Key key = keys[random(std::size(keys))];
        note(name + " key " + std::to_string(static_cast<int>(key)));
        QTest::keyClick(slider, key);
        return;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(&w)) {
        // The note records the length and the first 40 characters.
        const QString text = random_text(*this, path_in_folder("typed", "tr4"));
        note(name + " typed " + std::to_string(text.size()) + " characters \"" +
             text.left(40).toStdString() + "\"");
        // The step is noted even for a read-only edit, which is then left as it is.
        if (edit->isReadOnly()) return;
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
        return;
    }
    // Anything else, a picture or a panel drawn by the window itself: the mouse at a random
    // place.
    const QPoint at(static_cast<int>(random(std::max(1, w.width()))),
                    static_cast<int>(random(std::max(1, w.height()))));
    const Qt::MouseButton button = random_button(*this);
    const Qt::KeyboardModifiers mods = random_modifiers(*this);
    const std::string where = " at (" + std::to_string(at.x()) + "," + std::to_string(at.y()) +
                              ") " + button_name(button) + modifiers_text(mods);
    // In 30% of cases the pointer only moves; otherwise it clicks.
    if (chance(0.3)) {
        note(name + " pointer moved" + where);
        QTest::mouseMove(&w, at);
    } else {
        note(name + " click" + where);
        QTest::mouseClick(&w, button, mods, at);
    }
}

// ---- Answers ----

std::string Monkey::path_in_folder(const std::string& stem, const std::string& suffix) {
    // The stem plus 0, 1 or 2, so each stem reuses three names, such as "saved1.rmw". Later
    // open-file answers can then find files that earlier saves wrote.
    return (folder_ / (stem + std::to_string(random(3)) + "." + suffix)).string();
}

std::string Monkey::OpenFileAnswer(const std::string& filter) {
    // A quarter of the answers cancel.
    if (chance(0.25)) return {};
    // The extensions the filter names, each "*.ext".
    std::vector<std::string> extensions;
    // Each "*." starts an extension made of letters and digits, taken in lower case. "Levels
    // (*.TR4 *.phd)" gives tr4 and phd, while "*.*" gives an empty extension, which is dropped.
    for (size_t at = filter.find("*."); at != std::string::npos; at = filter.find("*.", at + 2)) {
        size_t end = at + 2;
        while (end < filter.size() && std::isalnum(static_cast<unsigned char>(filter[end])))
            ++end;
        std::string ext = filter.substr(at + 2, end - at - 2);
        std::transform(ext.begin(), ext.end(), ext.begin(), ::tolower);
        if (!ext.empty()) extensions.push_back(ext);
    }
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
        std::string ext = entry.path().extension().string();
        // The extension without its dot, in lower case, so it compares with the filter's.
        if (!ext.empty()) ext.erase(0, 1);
        std::transform(ext.begin(), ext.end(), ext.begin(), ::tolower);
        if (std::find(extensions.begin(), extensions.end(), ext) != extensions.end())
            files.push_back(entry.path().string());
    }
    // Sorted, because directory order is not fixed and a replay must choose the same file.
    std::sort(files.begin(), files.end());
    // With no match, or in 10% of cases, the answer is a file that does not exist, named
    // missing.<first extension>, or missing.x when the filter names none.
    if (files.empty() || chance(0.1))
        return (folder_ / ("missing." + (extensions.empty() ? "x" : extensions[0]))).string();
    return files[random(files.size())];
}

std::string Monkey::SaveFileAnswer(const std::string& default_suffix) {
    const std::string suffix = default_suffix.empty() ? "dat" : default_suffix;
    // A path put in forced_save answers the next request only; the swap empties it.
    if (!forced_save.empty()) {
        std::string path;
        std::swap(path, forced_save);
        return path;
    }
    // 20% cancel, 10% a folder that does not exist, 10% an overlong name, and 60% a reused name in
    // the folder.
    switch (random(10)) {
        case 0:
        case 1:
            return {};
        case 2:
            return (folder_ / "no such folder" / ("file." + suffix)).string();
        case 3:
            // Longer than a project keeps in its 100 characters.
            return (folder_ / (std::string(110, 'l') + "." + suffix)).string();
        default:
            return path_in_folder("saved", suffix);
    }
}

bool Monkey::RunModal(QDialog& dialog) {
    // Counted and noted before the depth check, so dialogs refused at depth three still show in
    // the summary. They are answered as rejected.
    ++modal_runs_;
    note("modal " + dialog.objectName().toStdString() + " \"" + dialog.windowTitle().toStdString() +
         "\"");
    if (modal_depth_ >= 3) return false;
    ++modal_depth_;
    // driven_ tells watch_for_modals to leave this dialog alone.
    driven_.insert(&dialog);
    // Set first, so a dialog that closes without accept reports rejected.
    dialog.setResult(QDialog::Rejected);
    dialog.show();  // as its event loop would
    settle();
    // Zero to five actions, stopping early when the dialog closes or has nothing left to act on.
    const int acts = static_cast<int>(random(6));
    for (int i = 0; i < acts && dialog.isVisible(); ++i) {
        if (!act_on_control(dialog)) break;
        settle();
    }
    if (dialog.isVisible() && chance(0.85)) {
        std::vector<QPushButton*> buttons;
        // Only the dialog's own visible, enabled push buttons, sorted by text so a replay picks
        // the same one.
        for (QPushButton* b : dialog.findChildren<QPushButton*>())
            if (b->isVisible() && b->isEnabled() && b->window() == &dialog) buttons.push_back(b);
        std::sort(buttons.begin(), buttons.end(),
                  [](QPushButton* a, QPushButton* b) { return a->text() < b->text(); });
        if (!buttons.empty()) {
            QPushButton* b = buttons[random(buttons.size())];
            note("modal " + dialog.objectName().toStdString() + " button \"" +
                 b->text().toStdString() + "\"");
            b->click();
        }
    }
    // A button that leaves the dialog open (a "Browse") ends it as the window's close box.
    if (dialog.isVisible()) dialog.reject();
    driven_.erase(&dialog);
    --modal_depth_;
    // True only when something in the dialog accepted it.
    return dialog.result() == QDialog::Accepted;
}

// ---- MonkeyDialogs ----

void MonkeyDialogs::show_message(const std::string& text) {
    // Nothing is shown; the message is counted and its first 80 characters are noted.
    monkey_.CountMessage();
    monkey_.note("message: " + text.substr(0, 80));
}

void MonkeyDialogs::show_error(const std::string& text) {
    monkey_.CountMessage();
    monkey_.note("error: " + text.substr(0, 80));
}

bool MonkeyDialogs::confirm(const std::string& text) {
    // Yes and No are equally likely.
    const bool yes = monkey_.chance(0.5);
    monkey_.note("question \"" + text.substr(0, 60) + "\": " + (yes ? "Yes" : "No"));
    return yes;
}

SaveAnswer MonkeyDialogs::ask_save_changes(const std::string& text) {
    // Picks one of the SaveAnswer values 0, 1 and 2 at random.
    const auto answer = static_cast<SaveAnswer>(monkey_.random(3));
    monkey_.note("save question \"" + text.substr(0, 40) +
                 "\": " + std::to_string(static_cast<int>(answer)));
    return answer;
}

std::string MonkeyDialogs::open_file(const std::string& caption, const std::string& filter) {
    const std::string file = monkey_.OpenFileAnswer(filter);
    monkey_.note("open file (" + caption + "): " + (file.empty() ? "cancelled" : file));
    return file;
}

// The filter argument is not used; only the default suffix shapes the answer.
std::string MonkeyDialogs::save_file(const std::string& caption, const std::string&,
                                     const std::string& default_suffix) {
    const std::string file = monkey_.SaveFileAnswer(default_suffix);
    monkey_.note("save file (" + caption + "): " + (file.empty() ? "cancelled" : file));
    return file;
}

bool MonkeyDialogs::run_modal(QDialog& dialog) {
    // The dialog runs under the monkey's script instead of its own event loop.
    return monkey_.RunModal(dialog);
}

}  // namespace rw::test
