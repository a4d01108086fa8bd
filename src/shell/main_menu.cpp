/*
 * Builds the editor's menu bar from one table of commands and keeps it in step with the window's
 * state. Each entry of the table gives a menu, an object name, a caption, a shortcut, whether it
 * is checkable, an exclusive group, a check query, a handler and an enabled query. The small
 * templates adapt the window's methods, the room manager's buttons and the editing core's
 * operations to the one handler shape `void(TForm1&, bool)`. BuildMainMenu creates the actions,
 * each tagged with its index in the table, and routes their clicks through RunCommand.
 * RefreshMainMenu reads those indexes back to set every action's enabled and checked state, then
 * writes the recent files' captions.
 */
#include "shell/main_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <map>
#include <string>

#include "document/edit_menu.h"
#include "document/room_manager.h"
#include "document/rooms_menu.h"
#include "document/textures_menu.h"
#include "document/undo.h"
#include "shell/main_form.h"
#include "shell/recent_files.h"
#include "shell/room_manager_window.h"

namespace rw {

namespace {

using K = QKeySequence;

// A command of the editing core on the document: the core changes it, the window shows the
// result.
template <EditResult (*Operation)(EditContext&)>
void edit(TForm1& form, bool) {
    // A fresh context is taken on every click, so the operation sees the document and tool values
    // as they are now; the bool from the trigger is not used.
    EditContext ctx = form.edit_context();
    form.Apply(Operation(ctx));
}

// The side is a template argument so that each Rooms item gets its own plain function pointer of
// the handler shape.
template <SendSide side>
void send_to(TForm1& form, bool) {
    EditContext ctx = form.edit_context();
    form.Apply(SendTo(ctx, side));
}

// Triangle 1 or 2, fixed per item; the check marks come from portal_is_triangle once the menu is
// refreshed.
template <int triangle>
void portal_triangle(TForm1& form, bool) {
    EditContext ctx = form.edit_context();
    form.Apply(SetPortalTriangle(ctx, triangle));
}

template <TextureTriangle triangle>
void put_texture(TForm1& form, bool) {
    EditContext ctx = form.edit_context();
    form.Apply(PutTextureTriangle(ctx, triangle));
}

// A toggle, so Qt's checked argument is ignored; the check mark is set again from the tool values
// by the refresh that follows RunCommand.
template <WallSide side>
void apply_texture_at(TForm1& form, bool) {
    EditContext ctx = form.edit_context();
    form.Apply(ToggleApplyTextureAt(ctx, side));
}

// The check query of the four "Apply texture at" items, read from the tool values rather than from
// the action itself.
template <WallSide side>
bool applies_texture_at(TForm1& form) {
    return form.tools().apply_texture_at[side];
}

// A plain item; with no handler it is present and disabled until its command lands.
MenuCommand item(const char* menu, const char* name, const char* caption,
                 void (*handler)(TForm1&, bool) = nullptr) {
    // The fields in order are menu, name, caption, shortcut, checkable, group, check query,
    // handler and enabled query; a null enabled query leaves the item enabled whenever it has a
    // handler.
    return {menu, name, caption, {}, false, "", nullptr, handler, nullptr};
}
MenuCommand keyed(const char* menu, const char* name, const char* caption, QKeySequence key,
                  void (*handler)(TForm1&, bool) = nullptr) {
    return {menu, name, caption, key, false, "", nullptr, handler, nullptr};
}
// An empty group leaves the item an independent check; a named group puts it in a QActionGroup,
// which Qt makes exclusive by default.
MenuCommand check(const char* menu, const char* name, const char* caption, QKeySequence key,
                  const char* group, bool (*checked)(TForm1&), void (*handler)(TForm1&, bool)) {
    return {menu, name, caption, key, true, group, checked, handler, nullptr};
}
// The caption "-" is what BuildMainMenu tests for to add a separator instead of an action.
MenuCommand separator(const char* menu) {
    return {menu, "", "-", {}, false, "", nullptr, nullptr, nullptr};
}

// Adapts a void method of the window to the handler shape.
template <void (TForm1::*Handler)()>
void form_command(TForm1& form, bool) {
    (form.*Handler)();
}

// A button of the room manager, which the Rooms menu forwards to.
template <void (TFroom_manager::*Handler)()>
void room_manager_command(TForm1& form, bool) {
    (form.windows().room_manager->*Handler)();
}
// The bool the method returns is dropped: for Save, false only means nothing was saved, and the
// method has already dealt with that.
template <bool (TForm1::*Handler)()>
void form_query(TForm1& form, bool) {
    (form.*Handler)();
}

// Flag is a pointer to a bool member of tr_scene; the item's check mark shows that member.
template <auto Flag>
bool scene_flag(TForm1& form) {
    return form.scene().*Flag;
}
// Unlike most handlers, this passes the new checked state on, so the scene flag follows the item.
template <auto Flag>
void set_scene_flag(TForm1& form, bool on) {
    form.SetSceneFlag(Flag, on);
}

// The three render items share the "render" group; each is checked when the scene's mode equals
// its own Mode.
template <uint8_t Mode>
bool render_mode(TForm1& form) {
    return form.scene().render_mode == Mode;
}
template <uint8_t Mode>
void set_render_mode(TForm1& form, bool) {
    form.SetRenderMode(Mode);
}

// Since triangle1_is_portal is a bool, one of the two portal items is always checked: <true> when
// it is set, <false> when it is not.
template <bool one>
bool portal_is_triangle(TForm1& form) {
    return form.tools().triangle1_is_portal == one;
}

// The recent files' items, None1 to None5: entry k of the list opens from item k + 1.
template <size_t k>
void open_recent_file(TForm1& form, bool) {
    // OpenRecentFile returns without doing anything for an index past the end of the list.
    form.OpenRecentFile(k);
}
template <size_t k>
bool has_recent_file(TForm1& form) {
    // The enabled query: with two files listed, None1 and None2 are enabled and None3 to None5 are
    // disabled.
    return k < form.recent_files().size();
}
template <size_t k>
MenuCommand recent_file(const char* name) {
    // "None" is only the caption until show_recent_files puts a path in its place.
    return {"&File", name, "None", {}, false, "", nullptr, open_recent_file<k>, has_recent_file<k>};
}
const char* const kRecentFileItems[] = {"None1", "None2", "None3", "None4", "None5"};
// Ties the number of items to the list's limit, so every entry the list can hold has an item.
static_assert(std::size(kRecentFileItems) == kRecentFileLimit);

// Items of listed files show their paths; the others keep the caption they had.
void show_recent_files(TForm1& form) {
    // The items are found by the object names BuildMainMenu gave them, so this has an effect only
    // once the menu is built; an item it cannot find is skipped.
    const auto& files = form.recent_files();
    for (size_t k = 0; k < files.size() && k < std::size(kRecentFileItems); ++k)
        if (auto* action = form.menuBar()->findChild<QAction*>(kRecentFileItems[k]))
            action->setText(QString::fromStdString(RecentFileCaption(files[k])));
}

// An empty key sequence, for checkable items that have no shortcut.
const K kNone;

// clang-format off
const MenuCommand kCommands[] = {
    item("&File", "New1", "&New", form_command<&TForm1::New1Click>),
    keyed("&File", "Open1", "&Open", K(Qt::Key_F3), form_command<&TForm1::Open1Click>),
    keyed("&File", "Save1", "&Save", K(Qt::CTRL | Qt::Key_S), form_query<&TForm1::Save1Click>),
    item("&File", "SaveAs1", "Save &As...", form_query<&TForm1::SaveAs1Click>),
    keyed("&File", "OpenBase1", "Open &Base", K(Qt::CTRL | Qt::Key_B),
          form_command<&TForm1::OpenBase1Click>),
    keyed("&File", "BuildLevel1", "Build &Level", K(Qt::Key_F10),
          form_command<&TForm1::BuildLevel1Click>),
    item("&File", "Config1", "&Config", form_command<&TForm1::Config1Click>),
    item("&File", "Exit1", "&Exit", form_command<&TForm1::Exit1Click>),
    separator("&File"),
    recent_file<0>("None1"),
    recent_file<1>("None2"),
    recent_file<2>("None3"),
    recent_file<3>("None4"),
    recent_file<4>("None5"),

    check("&View", "HideFloor2", "Hide &Floor", kNone, "",
          scene_flag<&tr_scene::hide_floor>, set_scene_flag<&tr_scene::hide_floor>),
    check("&View", "HideCeiling2", "Hide &Ceiling", kNone, "",
          scene_flag<&tr_scene::hide_ceiling>, set_scene_flag<&tr_scene::hide_ceiling>),
    check("&View", "HidestaticsMeshes1", "Hide &Static Meshes", kNone, "",
          scene_flag<&tr_scene::hide_static_meshes>,
          set_scene_flag<&tr_scene::hide_static_meshes>),
    check("&View", "HideGrids1", "Hide &Grids", kNone, "",
          scene_flag<&tr_scene::hide_grids>, set_scene_flag<&tr_scene::hide_grids>),
    check("&View", "EnablePerspectiveCorrect2", "&Enable Perspective Correct", K(Qt::Key_F2), "",
          scene_flag<&tr_scene::perspective_correction>,
          set_scene_flag<&tr_scene::perspective_correction>),
    separator("&View"),
    check("&View", "Wireframe1", "Wireframe", K(Qt::Key_F5), "render",
          render_mode<kWireframe>, set_render_mode<kWireframe>),
    check("&View", "Solid1", "Solid", K(Qt::Key_F6), "render",
          render_mode<kSolid>, set_render_mode<kSolid>),
    check("&View", "Textured1", "Textured", K(Qt::Key_F7), "render",
          render_mode<kTextured>, set_render_mode<kTextured>),
    separator("&View"),
    item("&View", "Default800x6001", "Default 800x600 layout",
         form_command<&TForm1::Default800x6001Click>),
    item("&View", "Default640x400layout1", "Default 640x480 layout",
         form_command<&TForm1::Default640x400layout1Click>),
    item("&View", "ShowMainToolbar1", "Show &MainToolbar",
         form_command<&TForm1::ShowMainToolbar1Click>),

    keyed("&Edit", "Undo1", "&Undo", K(Qt::CTRL | Qt::Key_U), edit<Undo>),
    keyed("&Edit", "Redo1", "&Redo", K(Qt::CTRL | Qt::Key_R), edit<Redo>),
    separator("&Edit"),
    item("&Edit", "Copy1", "&Copy Room", edit<CopyRoom>),
    item("&Edit", "Paste1", "&Paste Room", edit<PasteRoom>),
    keyed("&Edit", "Showtoolbar1", "Paste Floor Block", K(Qt::CTRL | Qt::Key_F),
          edit<PasteFloorBlock>),
    keyed("&Edit", "MergeRoom1", "Paste Ceiling Block", K(Qt::CTRL | Qt::Key_C),
          edit<PasteCeilingBlock>),
    separator("&Edit"),
    item("&Edit", "ResetFloor1", "Reset Floor", edit<ResetFloor>),
    item("&Edit", "ResetCeiling1", "Reset Ceiling", edit<ResetCeiling>),
    item("&Edit", "Applystepsounds1", "Apply step sounds", edit<ApplyStepSounds>),
    item("&Edit", "ApplyDeath1", "Apply Death", edit<ApplyDeath>),

    keyed("&Rooms", "AddRoom1", "&Add Room", K(Qt::SHIFT | Qt::Key_Insert),
          room_manager_command<&TFroom_manager::SpeedButton19Click>),
    keyed("&Rooms", "EditProperties1", "&Edit Properties", K(Qt::CTRL | Qt::Key_Insert),
          room_manager_command<&TFroom_manager::SpeedButton20Click>),
    keyed("&Rooms", "DeleteRoom1", "&Delete Room", K(Qt::CTRL | Qt::Key_Delete),
          edit<DeleteRoom>),
    keyed("&Rooms", "Clone1", "&Clone Room", K(Qt::CTRL | Qt::Key_L), edit<CloneRoom>),
    separator("&Rooms"),
    item("&Rooms", "SendtoFront1", "Send to &Front", send_to<SendSide::kFront>),
    item("&Rooms", "SendtoBack1", "Send to &Back", send_to<SendSide::kBack>),
    item("&Rooms", "SendtoLeft1", "Send to &Left", send_to<SendSide::kLeft>),
    item("&Rooms", "SendtoRight1", "Send to &Right", send_to<SendSide::kRight>),
    item("&Rooms", "SendtoDown1", "Send to Do&wn", send_to<SendSide::kDown>),
    item("&Rooms", "SendtoUp1", "Send to &Up", send_to<SendSide::kUp>),
    separator("&Rooms"),
    item("&Rooms", "ShowTolbar1", "Automatic Room Linking",
         form_command<&TForm1::ShowTolbar1Click>),
    separator("&Rooms"),
    check("&Rooms", "Triangle1istheportal1", "Triangle#1 is the Portal", kNone, "portal",
          portal_is_triangle<true>, portal_triangle<1>),
    check("&Rooms", "Triangle2istheportal1", "Triangle#2 is the Portal", kNone, "portal",
          portal_is_triangle<false>, portal_triangle<2>),
    separator("&Rooms"),
    item("&Rooms", "RenderLevel1", "Render Level", form_command<&TForm1::RenderLevel1Click>),

    item("&Textures", "ShowTextures1", "Texture Panel &1",
         form_command<&TForm1::ShowTextures1Click>),
    item("&Textures", "N7", "&Animated Textures", form_command<&TForm1::N7Click>),
    separator("&Textures"),
    keyed("&Textures", "RetextureRoom1", "Re-Texture Room", K(Qt::CTRL | Qt::Key_T),
          edit<ReTextureRoom>),
    item("&Textures", "ReTextureFloor2", "Re-Texture Floor", edit<ReTextureFloor>),
    item("&Textures", "ReTextureWall1", "Re-Texture Walls", edit<ReTextureWalls>),
    item("&Textures", "ReTextureCeilings2", "Re-Texture Ceilings", edit<ReTextureCeilings>),
    separator("&Textures"),
    item("&Textures", "PutfloortextureTriangle21", "Put Floor Texture Triangle#1",
         put_texture<TextureTriangle::kFloor1>),
    item("&Textures", "PutFloorTextureTriangle22", "Put Floor Texture Triangle#2",
         put_texture<TextureTriangle::kFloor2>),
    item("&Textures", "PutCeilingTextureTriangle11", "Put Ceiling Texture Triangle#1",
         put_texture<TextureTriangle::kCeiling1>),
    item("&Textures", "PutCeilingTextureTriangle12", "Put Ceiling Texture Triangle#2",
         put_texture<TextureTriangle::kCeiling2>),
    separator("&Textures"),
    check("&Textures", "Front1", "Apply texture at Front", K(Qt::CTRL | Qt::Key_F1), "",
          applies_texture_at<kWallFront>, apply_texture_at<kWallFront>),
    check("&Textures", "ApplytextureatBack1", "Apply texture at Back", K(Qt::CTRL | Qt::Key_F2),
          "", applies_texture_at<kWallBack>, apply_texture_at<kWallBack>),
    check("&Textures", "ApplytextureatLeft1", "Apply texture at Left", K(Qt::CTRL | Qt::Key_F3),
          "", applies_texture_at<kWallLeft>, apply_texture_at<kWallLeft>),
    check("&Textures", "ApplytextureatRightFront1", "Apply texture at Right",
          K(Qt::CTRL | Qt::Key_F4), "", applies_texture_at<kWallRight>,
          apply_texture_at<kWallRight>),

    keyed("&Help", "keysGuide1", "&Readme File", K(Qt::Key_F1),
          form_command<&TForm1::keysGuide1Click>),
    item("&Help", "KeysGuide2", "Keys Guide", form_command<&TForm1::KeysGuide2Click>),
    item("&Help", "Credits1", "&About...", form_command<&TForm1::Credits1Click>),
    item("&Help", "Language1", "Language", form_command<&TForm1::Language1Click>),
};
// clang-format on

const char* kCommandIndex = "command";

// The property holds the index BuildMainMenu stored; separators and any other action without it
// give null, which RefreshMainMenu skips.
const MenuCommand* command_of(const QAction* action) {
    const QVariant index = action->property(kCommandIndex);
    if (!index.isValid()) return nullptr;
    return &kCommands[index.toInt()];
}

}  // namespace

// The same table, in the order whose indexes the actions carry.
std::span<const MenuCommand> MainMenuCommands() {
    return kCommands;
}

void BuildMainMenu(TForm1& form, QMenuBar& bar) {
    // Keyed by menu name, so a menu is created the first time one of its entries comes up, and the
    // bar shows File, View, Edit, Rooms, Textures and Help in that order.
    std::map<std::string, QMenu*> menus;
    std::map<std::string, QActionGroup*> groups;
    for (int i = 0; i < static_cast<int>(std::size(kCommands)); ++i) {
        const MenuCommand& c = kCommands[i];
        QMenu*& menu = menus[c.menu];
        if (menu == nullptr) menu = bar.addMenu(c.menu);
        // The separator gets no index property, so command_of yields null for it.
        if (std::string(c.caption) == "-") {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(c.caption);
        action->setObjectName(c.name);
        // Lets command_of find the entry again from the action, which RefreshMainMenu relies on.
        action->setProperty(kCommandIndex, i);
        action->setShortcut(c.shortcut);
        action->setCheckable(c.checkable);
        // A group is created the first time its name comes up and is owned by the bar; every later
        // item with that name joins it.
        if (c.group[0] != '\0') {
            QActionGroup*& group = groups[c.group];
            if (group == nullptr) group = new QActionGroup(&bar);
            group->addAction(action);
        }
        // An item without a handler is left disabled with no connection, and RefreshMainMenu keeps
        // it that way.
        if (c.handler == nullptr) {
            action->setEnabled(false);
            continue;
        }
        // Going through RunCommand means the click is ignored while a load or build is under way,
        // a failure it throws is shown, and the menu is refreshed afterwards; c refers into the
        // static table, so it outlives the connection.
        QObject::connect(action, &QAction::triggered, &form, [&form, &c](bool checked) {
            form.RunCommand([&] { c.handler(form, checked); });
        });
    }
    // Sets the first enabled, checked and recent-file states before the window is used.
    RefreshMainMenu(form);
}

void RefreshMainMenu(TForm1& form) {
    // findChildren searches all descendants, so it also finds the actions inside each menu, not
    // only those on the bar itself.
    for (QAction* action : form.menuBar()->findChildren<QAction*>()) {
        const MenuCommand* c = command_of(action);
        if (c == nullptr) continue;
        // Enabled only when the entry has a handler and either has no enabled query or the query
        // returns true.
        action->setEnabled(c->handler != nullptr && (c->enabled == nullptr || c->enabled(form)));
        // Items without a check query keep whatever state Qt gave them.
        if (c->checked != nullptr) action->setChecked(c->checked(form));
    }
    // Done last, after the enabled states are set, so the listed items show their paths.
    show_recent_files(form);
}

}  // namespace rw
