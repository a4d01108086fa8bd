#pragma once
// The texts of a window that a language file translates, found by walking its controls: the
// caption, each named control's caption and hint, and the entries of its fixed lists. A window's
// section is its object name; a text's key is the control's object name and the property
// ("SpeedButton19.text", "SpeedButton19.hint", "ComboBox1.item2"), or "caption" for the
// window's own caption. A control without an object name is known by the English text it
// showed first, in quotes ("\"Cancel\".text").

#include <QString>
#include <functional>
#include <string>
#include <vector>

class QObject;
class QWidget;

namespace rw {

struct WindowText {
    std::string key;
    QString text;                              // as the control shows it now
    QObject* control = nullptr;                // the control (or the window) showing it
    std::function<void(const QString&)> show;  // shows another text in its place
};

// The window's texts in the order of its controls. Windows it owns (tool windows, dialogs) are
// windows of their own and not walked; its menus are part of it. Unnamed controls, controls
// Qt's own parts of controls, controls marked untranslated and texts without a letter are left out.
// A key given by two named controls counts for the first; unnamed controls showing the same text
// share its key.
std::vector<WindowText> window_texts(QWidget& window);

// The window and every window it owns, at any depth, in the order they were made (menus are
// parts of their owners, not windows of their own).
std::vector<QWidget*> windows_of(QWidget& root);

// The section of a window: its object name.
std::string window_section(const QWidget& window);

// A text is translated when it holds a letter; one without (a number, a lone "-") is a value.
bool is_translatable(const QString& text);

// Marks a control whose texts are data (a list of rooms, a log, the language names): its
// caption, its entries and the controls inside it are never translated, only its hint.
void keep_untranslated(QObject& control);

}  // namespace rw
