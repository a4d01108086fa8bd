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

class TextCollector {
  public:
    explicit TextCollector(std::vector<WindowText>& texts) : texts_(texts) {}

    void add(QObject* control, const std::string& key, const QString& text,
             std::function<void(const QString&)> show) {
        if (!is_translatable(text) || !keys_.insert(key).second) return;
        texts_.push_back({key, text, control, std::move(show)});
    }

    void add_widget(QWidget* w, const std::string& name) {
        add_caption(w, name);
        if (auto* combo = qobject_cast<QComboBox*>(w); combo && !combo->isEditable()) {
            for (int i = 0; i < combo->count(); ++i)
                add(w, name + ".item" + std::to_string(i), combo->itemText(i),
                    [combo, i](const QString& t) { combo->setItemText(i, t); });
        } else if (auto* list = qobject_cast<QListWidget*>(w)) {
            for (int i = 0; i < list->count(); ++i)
                add(w, name + ".item" + std::to_string(i), list->item(i)->text(),
                    [list, i](const QString& t) { list->item(i)->setText(t); });
        } else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                add(w, name + ".tab" + std::to_string(i), tabs->tabText(i),
                    [tabs, i](const QString& t) { tabs->setTabText(i, t); });
        } else if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
            QTreeWidgetItem* header = tree->headerItem();
            for (int i = 0; i < tree->columnCount(); ++i)
                add(w, name + ".column" + std::to_string(i), header->text(i),
                    [header, i](const QString& t) { header->setText(i, t); });
        }
        // A hint is shown as the tool tip and, by the status tip, in the status bar.
        add(w, name + ".hint", w->toolTip(), [w](const QString& t) {
            if (!w->statusTip().isEmpty()) w->setStatusTip(t);
            w->setToolTip(t);
        });
    }

    void add_action(QAction* a, const std::string& name) {
        if (a->isSeparator()) return;
        add(a, name + ".text", a->text(), [a](const QString& t) { a->setText(t); });
        add(a, name + ".hint", a->statusTip(), [a](const QString& t) { a->setStatusTip(t); });
    }

  private:
    void add_caption(QWidget* w, const std::string& name) {
        const std::string key = name + ".text";
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            add(w, key, button->text(), [button](const QString& t) { button->setText(t); });
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            add(w, key, label->text(), [label](const QString& t) { label->setText(t); });
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            add(w, key, group->title(), [group](const QString& t) { group->setTitle(t); });
        } else if (auto* menu = qobject_cast<QMenu*>(w)) {
            add(w, key, menu->title(), [menu](const QString& t) { menu->setTitle(t); });
        }
    }

    std::vector<WindowText>& texts_;
    std::set<std::string> keys_;
};

bool is_untranslated(const QObject& object) {
    return object.property(kUntranslated).toBool();
}

std::string name_of(const QObject& object) {
    const QString name = object.objectName();
    return name.isEmpty() || name.startsWith("qt_") ? std::string() : name.toStdString();
}

void walk(QObject& parent, TextCollector& collector) {
    for (QObject* child : parent.children()) {
        if (is_untranslated(*child)) continue;
        auto* widget = qobject_cast<QWidget*>(child);
        // Another window is translated as a window of its own; a menu is part of its owner.
        if (widget && widget->isWindow() && !qobject_cast<QMenu*>(widget)) continue;
        if (const std::string name = name_of(*child); !name.empty()) {
            if (widget) {
                collector.add_widget(widget, name);
            } else if (auto* action = qobject_cast<QAction*>(child)) {
                collector.add_action(action, name);
            }
        }
        walk(*child, collector);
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
