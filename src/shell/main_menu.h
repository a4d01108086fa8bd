#pragma once
// The main window's menu, built from one table of commands: each command's menu, object name,
// caption, shortcut, check or radio group, handler and enabled rule stand in one line, so a
// caption or a shortcut is changed in one place and the language files can walk the same table.

#include <QKeySequence>
#include <span>

class QAction;
class QMenuBar;

namespace rw {

class TForm1;

struct MenuCommand {
    const char* menu;     // "&File"; a command with the menu of the one before joins it
    const char* name;     // the action's object name, after the item ("Open1")
    const char* caption;  // exactly as shown; "-" is a separator
    QKeySequence shortcut = {};
    // Checkable items: `group` names a radio group (empty: a check item of its own); `checked`
    // tells the state the data holds, shown again whenever the menu is refreshed.
    bool checkable = false;
    const char* group = "";
    bool (*checked)(TForm1&) = nullptr;
    // Runs the command; a check item gets its new state. Null: the item is not wired yet and
    // stays disabled.
    void (*handler)(TForm1&, bool checked) = nullptr;
    // When the command can run; null: always.
    bool (*enabled)(TForm1&) = nullptr;
};

// Every command of the main menu, in menu order.
std::span<const MenuCommand> MainMenuCommands();

// Builds the menu bar from the table; each action runs its handler through TForm1::RunCommand.
void BuildMainMenu(TForm1& form, QMenuBar& bar);

// Shows the enabled rule and checked state of every action again.
void RefreshMainMenu(TForm1& form);

}  // namespace rw
