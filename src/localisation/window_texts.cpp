#include "localisation/window_texts.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTabWidget>
#include <QTreeWidget>
#include <set>

namespace rw {

namespace {

constexpr const char* kUntranslated = "rw_untranslated";
constexpr const char* kTextName = "rw_text_name";

// The caption a control shows, and how to show another; none for controls without one.
struct Caption {
    QString text;
    std::function<void(const QString&)> show;
};

Caption caption_of(QWidget* w) {
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return {button->text(), [button](const QString& t) { button->setText(t); }};
    if (auto* label = qobject_cast<QLabel*>(w))
        return {label->text(), [label](const QString& t) { label->setText(t); }};
    if (auto* group = qobject_cast<QGroupBox*>(w))
        return {group->title(), [group](const QString& t) { group->setTitle(t); }};
    if (auto* menu = qobject_cast<QMenu*>(w))
        return {menu->title(), [menu](const QString& t) { menu->setTitle(t); }};
    return {};
}

// The entries of a fixed list, and how to show another text in one.
struct ListEntries {
    const char* property = "";
    QStringList texts;
    std::function<void(int, const QString&)> show;
};

ListEntries list_of(QWidget* w) {
    ListEntries list;
    if (auto* combo = qobject_cast<QComboBox*>(w); combo && !combo->isEditable()) {
        list.property = "item";
        for (int i = 0; i < combo->count(); ++i)
            list.texts.push_back(combo->itemText(i));
        list.show = [combo](int i, const QString& t) { combo->setItemText(i, t); };
    } else if (auto* entries = qobject_cast<QListWidget*>(w)) {
        list.property = "item";
        for (int i = 0; i < entries->count(); ++i)
            list.texts.push_back(entries->item(i)->text());
        list.show = [entries](int i, const QString& t) { entries->item(i)->setText(t); };
    } else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
        list.property = "tab";
        for (int i = 0; i < tabs->count(); ++i)
            list.texts.push_back(tabs->tabText(i));
        list.show = [tabs](int i, const QString& t) { tabs->setTabText(i, t); };
    } else if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
        list.property = "column";
        QTreeWidgetItem* header = tree->headerItem();
        for (int i = 0; i < tree->columnCount(); ++i)
            list.texts.push_back(header->text(i));
        list.show = [header](int i, const QString& t) { header->setText(i, t); };
    }
    return list;
}

// A control without an object name is known by the text it first showed, in quotes: its
// English, since nothing translated it before. A key made so changes with the English, so a
// translation of an older English is never shown in its place.
std::string quoted_name(QString text) {
    text.replace('=', ':').replace('\n', ' ').replace('\r', ' ');
    return '"' + text.toStdString() + '"';
}

std::string name_of(QObject& control, const QString& first_text) {
    const QString name = control.objectName();
    if (name.startsWith("qt_")) return {};  // Qt's own parts of a control
    if (!name.isEmpty()) return name.toStdString();
    QVariant stored = control.property(kTextName);
    if (!stored.isValid()) {
        if (!is_translatable(first_text)) return {};
        stored = QString::fromStdString(quoted_name(first_text));
        control.setProperty(kTextName, stored);
    }
    return stored.toString().toStdString();
}

bool is_untranslated(const QObject& object) {
    return object.property(kUntranslated).toBool();
}

class TextCollector {
  public:
    explicit TextCollector(std::vector<WindowText>& texts) : texts_(texts) {}

    void add(QObject* control, const std::string& key, const QString& text,
             std::function<void(const QString&)> show) {
        if (!is_translatable(text)) return;
        // Two named controls cannot share a key: the first counts. Unnamed controls showing
        // the same text share their key and its translation.
        const bool named = !key.starts_with('"');
        if (named && !keys_.insert(key).second) return;
        texts_.push_back({key, text, control, std::move(show)});
    }

    void add_widget(QWidget* w) {
        // A control showing data keeps it; only its hint is translated.
        const bool data = is_untranslated(*w);
        const Caption caption = data ? Caption{} : caption_of(w);
        const ListEntries list = data ? ListEntries{} : list_of(w);
        const QString first = !caption.text.isEmpty()   ? caption.text
                              : !w->toolTip().isEmpty() ? w->toolTip()
                              : list.texts.isEmpty()    ? QString()
                                                        : list.texts.front();
        const std::string name = name_of(*w, first);
        if (name.empty()) return;
        if (caption.show) add(w, name + ".text", caption.text, caption.show);
        for (int i = 0; i < list.texts.size(); ++i)
            add(w, name + "." + list.property + std::to_string(i), list.texts[i],
                [show = list.show, i](const QString& t) { show(i, t); });
        // A hint is shown as the tool tip and, by the status tip, in the status bar.
        add(w, name + ".hint", w->toolTip(), [w](const QString& t) {
            if (!w->statusTip().isEmpty()) w->setStatusTip(t);
            w->setToolTip(t);
        });
    }

    void add_action(QAction* a) {
        // A menu's own action carries the menu's title, which the menu gives.
        if (a->isSeparator() || a->menu() != nullptr) return;
        const std::string name = name_of(*a, a->text());
        if (name.empty()) return;
        add(a, name + ".text", a->text(), [a](const QString& t) { a->setText(t); });
        add(a, name + ".hint", a->statusTip(), [a](const QString& t) { a->setStatusTip(t); });
    }

  private:
    std::vector<WindowText>& texts_;
    std::set<std::string> keys_;
};

void walk(QObject& parent, TextCollector& collector) {
    for (QObject* child : parent.children()) {
        if (auto* widget = qobject_cast<QWidget*>(child)) {
            // Another window is translated as a window of its own; a menu is part of its owner.
            if (widget->isWindow() && !qobject_cast<QMenu*>(widget)) continue;
            collector.add_widget(widget);
        } else if (auto* action = qobject_cast<QAction*>(child)) {
            if (!is_untranslated(*action)) collector.add_action(action);
        }
        // What a control showing data holds is data too.
        if (!is_untranslated(*child)) walk(*child, collector);
    }
}

}  // namespace

std::vector<WindowText> window_texts(QWidget& window) {
    std::vector<WindowText> texts;
    TextCollector collector(texts);
    collector.add(&window, "caption", window.windowTitle(),
                  [&window](const QString& t) { window.setWindowTitle(t); });
    walk(window, collector);
    return texts;
}

namespace {

void add_owned_windows(QObject& parent, std::vector<QWidget*>& windows) {
    for (QObject* child : parent.children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && widget->isWindow() && !qobject_cast<QMenu*>(widget))
            windows.push_back(widget);
        add_owned_windows(*child, windows);
    }
}

}  // namespace

std::vector<QWidget*> windows_of(QWidget& root) {
    std::vector<QWidget*> windows = {&root};
    add_owned_windows(root, windows);
    return windows;
}

std::string window_section(const QWidget& window) {
    return window.objectName().toStdString();
}

bool is_translatable(const QString& text) {
    for (const QChar c : text)
        if (c.isLetter()) return true;
    return false;
}

void keep_untranslated(QObject& control) {
    control.setProperty(kUntranslated, true);
}

}  // namespace rw
