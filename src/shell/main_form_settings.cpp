// The main window's settings: loaded once every window exists, saved when it closes.

#include <QFileInfo>
#include <algorithm>
#include <cstdint>
#include <iostream>
#include <string_view>

#include "shell/editor_settings.h"
#include "shell/main_form.h"
#include "shell/main_menu.h"
#include "shell/recent_files.h"
#include "shell/regunit.h"
#include "shell/tool_window.h"
#include "shell/window_places.h"

namespace rw {

namespace {

// Stored coordinates beyond this are taken as this, so that no arithmetic on a place read from
// a hand-edited file can overflow.
constexpr int kFarthest = 1 << 20;

struct StoredRect {
    int left = 0, top = 0, width = 0, height = 0;
};

StoredRect read_rect(const Regunit& store, const char* section) {
    auto read = [&](const char* identifier, int low) {
        return std::clamp(store.ReadSettingInteger(section, identifier), low, kFarthest);
    };
    return {read("left", -kFarthest), read("top", -kFarthest), read("width", 0), read("height", 0)};
}

void write_rect(Regunit& store, const char* section, const QWidget& window) {
    store.WriteSettingInteger(section, "left", window.x());
    store.WriteSettingInteger(section, "top", window.y());
    store.WriteSettingInteger(section, "width", window.width());
    store.WriteSettingInteger(section, "height", window.height());
}

// A stored place for a window designed at `designed`; a size of nothing (a section written
// by hand or lost) keeps the designed size rather than hiding the window.
QRect restored_rect(const StoredRect& stored, const QRect& designed) {
    const int width = stored.width > 0 ? stored.width : designed.width();
    const int height = stored.height > 0 ? stored.height : designed.height();
    return {stored.left, stored.top, width, height};
}

bool current_version(const Regunit& store) {
    return store.ReadSettingString("Version", "version") == kSettingsVersion;
}

ToolWindow* window_named(const EditorWindows& windows, const char* section) {
    for (ToolWindow* window : windows.all)
        if (window->objectName() == section) return window;
    return nullptr;
}

}  // namespace

int ReadColorBits() {
    Regunit store;
    store.OpenSettings(kSettingsKey);
    const int bits = current_version(store) ? store.ReadSettingInteger("Config", "colorbits") : 0;
    store.CloseSettings();
    return bits;
}

int usable_colour_bits(int stored) {
    return stored == 24 || stored == 32 ? stored : 16;
}

void TForm1::LoadSettings() {
    Regunit store;
    store.OpenSettings(kSettingsKey);
    if (!current_version(store)) return;

    const StoredRect main = read_rect(store, "form1");
    PlaceOnScreen(*this, restored_rect(main, geometry()));
    apply_language(store.ReadSettingInteger("form1", "language"));

    for (const char* section : kToolWindowSections) {
        ToolWindow* window = window_named(windows_, section);
        if (window == nullptr) continue;
        StoredRect stored = read_rect(store, section);
        // The static mesh manager came after the other windows: settings without its section
        // read all zeros, and it then takes its full height at the corner.
        const int64_t sum = int64_t{stored.left} + stored.top + stored.width + stored.height;
        if (std::string_view(section) == "fstatic_mesh" && sum == 0)
            stored.width = 212, stored.height = 574;
        PlaceOnScreen(*window, restored_rect(stored, window->designed_rect()));
    }

    // Added from the oldest to the newest, the list comes back in its saved order. Only the
    // newest five can stay in the list, whatever count the file claims.
    const int count = std::clamp(store.ReadSettingInteger("Recent files", "count"), 0,
                                 static_cast<int>(kRecentFileLimit));
    for (int k = count - 1; k >= 0; --k)
        AddRecentFile(store.ReadSettingString("Recent files", "File name" + std::to_string(k)));
}

void TForm1::SaveSettings() {
    Regunit store;
    store.OpenSettings(kSettingsKey);
    store.WriteSettingString("Version", "version", kSettingsVersion);
    write_rect(store, "form1", *this);
    store.WriteSettingInteger("form1", "language", language_index_);
    for (const char* section : kToolWindowSections)
        if (const ToolWindow* window = window_named(windows_, section))
            write_rect(store, section, *window);
    store.WriteSettingInteger("Config", "colorbits", colour_bits_);
    store.WriteSettingInteger("Recent files", "count", static_cast<int>(recent_files_.size()));
    for (size_t k = 0; k < recent_files_.size(); ++k)
        store.WriteSettingString("Recent files", "File name" + std::to_string(k), recent_files_[k]);
    if (!store.CloseSettings())
        std::cerr << "roomyard: the settings could not be written to "
                  << settings_file_path(kSettingsKey) << '\n';
}

void TForm1::AddRecentFile(const std::string& path) {
    if (path.empty()) return;
    // Absolute, so that a project named on the command line opens again from anywhere.
    rw::AddRecentFile(recent_files_,
                      QFileInfo(QString::fromStdString(path)).absoluteFilePath().toStdString());
    RefreshMainMenu(*this);
}

void TForm1::OpenRecentFile(size_t index) {
    if (index >= recent_files_.size()) return;
    const std::string path = recent_files_[index];  // the list changes when it opens
    if (!QFileInfo(QString::fromStdString(path)).isFile()) {
        dialogs_->show_message(kFileNotFoundMessage + path);
        return;
    }
    if (!ConfirmDiscardChanges()) return;
    // The project path changes only when the file was read: a refused file must not become
    // the target of the next Save.
    OpenProject(path);
}

void TForm1::FormClose() {
    SaveSettings();
}

}  // namespace rw
