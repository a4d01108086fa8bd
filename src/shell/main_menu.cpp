#include "shell/main_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <map>
#include <string>

#include "document/undo.h"
#include "shell/main_form.h"

namespace rw {

namespace {

using K = QKeySequence;

// A command of the editing core on the document: the core changes it, the window shows the
// result.
template <EditResult (*Operation)(EditContext&)>
void edit(TForm1& form, bool) {
    EditContext ctx = form.edit_context();
    form.Apply(Operation(ctx));
}

// Commands owned by later work are listed with no handler: present and disabled.
const MenuCommand kCommands[] = {
    {"&File", "New1", "&New", {}, false, "", nullptr, [](TForm1& f, bool) { f.New1Click(); }},
    {"&File", "Open1", "&Open", K(Qt::Key_F3), false, "", nullptr,
     [](TForm1& f, bool) { f.Open1Click(); }},
    {"&File", "Save1", "&Save", K(Qt::CTRL | Qt::Key_S), false, "", nullptr,
     [](TForm1& f, bool) { f.Save1Click(); }},
    {"&File",
     "SaveAs1",
     "Save &As...",
     {},
     false,
     "",
     nullptr,
     [](TForm1& f, bool) { f.SaveAs1Click(); }},
    {"&File", "OpenBase1", "Open &Base", K(Qt::CTRL | Qt::Key_B), false, "", nullptr,
     [](TForm1& f, bool) { f.OpenBase1Click(); }},
    {"&File", "BuildLevel1", "Build &Level", K(Qt::Key_F10), false, "", nullptr,
     [](TForm1& f, bool) { f.BuildLevel1Click(); }},
    {"&File",
     "Config1",
     "&Config",
     {},
     false,
     "",
     nullptr,
     [](TForm1& f, bool) { f.Config1Click(); }},
    {"&File", "Exit1", "&Exit", {}, false, "", nullptr, [](TForm1& f, bool) { f.Exit1Click(); }},
    {"&File", "", "-"},
    {"&File", "None1", "None"},
    {"&File", "None2", "None"},
    {"&File", "None3", "None"},
    {"&File", "None4", "None"},
    {"&File", "None5", "None"},

    {"&View",
     "HideFloor2",
     "Hide &Floor",
     {},
     true,
     "",
     [](TForm1& f) { return f.scene().hide_floor; },
     [](TForm1& f, bool on) { f.SetSceneFlag(&tr_scene::hide_floor, on); }},
    {"&View",
     "HideCeiling2",
     "Hide &Ceiling",
     {},
     true,
     "",
     [](TForm1& f) { return f.scene().hide_ceiling; },
     [](TForm1& f, bool on) { f.SetSceneFlag(&tr_scene::hide_ceiling, on); }},
    {"&View",
     "HidestaticsMeshes1",
     "Hide &Static Meshes",
     {},
     true,
     "",
     [](TForm1& f) { return f.scene().hide_static_meshes; },
     [](TForm1& f, bool on) { f.SetSceneFlag(&tr_scene::hide_static_meshes, on); }},
    {"&View",
     "HideGrids1",
     "Hide &Grids",
     {},
     true,
     "",
     [](TForm1& f) { return f.scene().hide_grids; },
     [](TForm1& f, bool on) { f.SetSceneFlag(&tr_scene::hide_grids, on); }},
    {"&View", "EnablePerspectiveCorrect2", "&Enable Perspective Correct", K(Qt::Key_F2), true, "",
     [](TForm1& f) { return f.scene().perspective_correction; },
     [](TForm1& f, bool on) { f.SetSceneFlag(&tr_scene::perspective_correction, on); }},
    {"&View", "", "-"},
    {"&View", "Wireframe1", "Wireframe", K(Qt::Key_F5), true, "render",
     [](TForm1& f) { return f.scene().render_mode == kWireframe; },
     [](TForm1& f, bool) { f.SetRenderMode(kWireframe); }},
    {"&View", "Solid1", "Solid", K(Qt::Key_F6), true, "render",
     [](TForm1& f) { return f.scene().render_mode == kSolid; },
     [](TForm1& f, bool) { f.SetRenderMode(kSolid); }},
    {"&View", "Textured1", "Textured", K(Qt::Key_F7), true, "render",
     [](TForm1& f) { return f.scene().render_mode == kTextured; },
     [](TForm1& f, bool) { f.SetRenderMode(kTextured); }},
    {"&View", "", "-"},
    {"&View", "Default800x6001", "Default 800x600 layout"},
    {"&View", "Default640x400layout1", "Default 640x480 layout"},
    {"&View", "ShowMainToolbar1", "Show &MainToolbar"},

    {"&Edit", "Undo1", "&Undo", K(Qt::CTRL | Qt::Key_U), false, "", nullptr, edit<Undo>},
    {"&Edit", "Redo1", "&Redo", K(Qt::CTRL | Qt::Key_R), false, "", nullptr, edit<Redo>},
    {"&Edit", "", "-"},
    {"&Edit", "Copy1", "&Copy Room"},
    {"&Edit", "Paste1", "&Paste Room"},
    {"&Edit", "Showtoolbar1", "Paste Floor Block", K(Qt::CTRL | Qt::Key_F)},
    {"&Edit", "MergeRoom1", "Paste Ceiling Block", K(Qt::CTRL | Qt::Key_C)},
    {"&Edit", "", "-"},
    {"&Edit", "ResetFloor1", "Reset Floor"},
    {"&Edit", "ResetCeiling1", "Reset Ceiling"},
    {"&Edit", "Applystepsounds1", "Apply step sounds"},
    {"&Edit", "ApplyDeath1", "Apply Death"},

    {"&Rooms", "AddRoom1", "&Add Room", K(Qt::SHIFT | Qt::Key_Insert)},
    {"&Rooms", "EditProperties1", "&Edit Properties", K(Qt::CTRL | Qt::Key_Insert)},
    {"&Rooms", "DeleteRoom1", "&Delete Room", K(Qt::CTRL | Qt::Key_Delete)},
    {"&Rooms", "Clone1", "&Clone Room", K(Qt::CTRL | Qt::Key_L)},
    {"&Rooms", "", "-"},
    {"&Rooms", "SendtoFront1", "Send to &Front"},
    {"&Rooms", "SendtoBack1", "Send to &Back"},
    {"&Rooms", "SendtoLeft1", "Send to &Left"},
    {"&Rooms", "SendtoRight1", "Send to &Right"},
    {"&Rooms", "SendtoDown1", "Send to Do&wn"},
    {"&Rooms", "SendtoUp1", "Send to &Up"},
    {"&Rooms", "", "-"},
    {"&Rooms",
     "ShowTolbar1",
     "Automatic Room Linking",
     {},
     false,
     "",
     nullptr,
     [](TForm1& f, bool) { f.ShowTolbar1Click(); }},
    {"&Rooms", "", "-"},
    {"&Rooms",
     "Triangle1istheportal1",
     "Triangle#1 is the Portal",
     {},
     true,
     "portal",
     [](TForm1& f) { return f.tools().triangle1_is_portal; },
     [](TForm1& f, bool) { f.tools().triangle1_is_portal = true; }},
    {"&Rooms",
     "Triangle2istheportal1",
     "Triangle#2 is the Portal",
     {},
     true,
     "portal",
     [](TForm1& f) { return !f.tools().triangle1_is_portal; },
     [](TForm1& f, bool) { f.tools().triangle1_is_portal = false; }},
    {"&Rooms", "", "-"},
    {"&Rooms", "RenderLevel1", "Render Level"},

    {"&Textures",
     "ShowTextures1",
     "Texture Panel &1",
     {},
     false,
     "",
     nullptr,
     [](TForm1& f, bool) { f.ShowTextures1Click(); }},
    {"&Textures",
     "N7",
     "&Animated Textures",
     {},
     false,
     "",
     nullptr,
     [](TForm1& f, bool) { f.N7Click(); }},
    {"&Textures", "", "-"},
    {"&Textures", "RetextureRoom1", "Re-Texture Room", K(Qt::CTRL | Qt::Key_T)},
    {"&Textures", "ReTextureFloor2", "Re-Texture Floor"},
    {"&Textures", "ReTextureWall1", "Re-Texture Walls"},
    {"&Textures", "ReTextureCeilings2", "Re-Texture Ceilings"},
    {"&Textures", "", "-"},
    {"&Textures", "PutfloortextureTriangle21", "Put Floor Texture Triangle#1"},
    {"&Textures", "PutFloorTextureTriangle22", "Put Floor Texture Triangle#2"},
    {"&Textures", "PutCeilingTextureTriangle11", "Put Ceiling Texture Triangle#1"},
    {"&Textures", "PutCeilingTextureTriangle12", "Put Ceiling Texture Triangle#2"},
    {"&Textures", "", "-"},
    {"&Textures", "Front1", "Apply texture at Front", K(Qt::CTRL | Qt::Key_F1), true, "",
     [](TForm1& f) { return f.tools().apply_texture_at[kWallFront]; },
     [](TForm1& f, bool on) { f.tools().apply_texture_at[kWallFront] = on; }},
    {"&Textures", "ApplytextureatBack1", "Apply texture at Back", K(Qt::CTRL | Qt::Key_F2), true,
     "", [](TForm1& f) { return f.tools().apply_texture_at[kWallBack]; },
     [](TForm1& f, bool on) { f.tools().apply_texture_at[kWallBack] = on; }},
    {"&Textures", "ApplytextureatLeft1", "Apply texture at Left", K(Qt::CTRL | Qt::Key_F3), true,
     "", [](TForm1& f) { return f.tools().apply_texture_at[kWallLeft]; },
     [](TForm1& f, bool on) { f.tools().apply_texture_at[kWallLeft] = on; }},
    {"&Textures", "ApplytextureatRightFront1", "Apply texture at Right", K(Qt::CTRL | Qt::Key_F4),
     true, "", [](TForm1& f) { return f.tools().apply_texture_at[kWallRight]; },
     [](TForm1& f, bool on) { f.tools().apply_texture_at[kWallRight] = on; }},

    {"&Help", "keysGuide1", "&Readme File", K(Qt::Key_F1), false, "", nullptr,
     [](TForm1& f, bool) { f.keysGuide1Click(); }},
    {"&Help",
     "KeysGuide2",
     "Keys Guide",
     {},
     false,
     "",
     nullptr,
     [](TForm1& f, bool) { f.KeysGuide2Click(); }},
    {"&Help",
     "Credits1",
     "&About...",
     {},
     false,
     "",
     nullptr,
     [](TForm1& f, bool) { f.Credits1Click(); }},
    {"&Help", "Language1", "Language"},
};

const char* kCommandIndex = "command";

const MenuCommand* command_of(const QAction* action) {
    const QVariant index = action->property(kCommandIndex);
    if (!index.isValid()) return nullptr;
    return &kCommands[index.toInt()];
}

}  // namespace

std::span<const MenuCommand> MainMenuCommands() {
    return kCommands;
}

void BuildMainMenu(TForm1& form, QMenuBar& bar) {
    std::map<std::string, QMenu*> menus;
    std::map<std::string, QActionGroup*> groups;
    for (int i = 0; i < static_cast<int>(std::size(kCommands)); ++i) {
        const MenuCommand& c = kCommands[i];
        QMenu*& menu = menus[c.menu];
        if (menu == nullptr) menu = bar.addMenu(c.menu);
        if (std::string(c.caption) == "-") {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(c.caption);
        action->setObjectName(c.name);
        action->setProperty(kCommandIndex, i);
        action->setShortcut(c.shortcut);
        action->setCheckable(c.checkable);
        if (c.group[0] != '\0') {
            QActionGroup*& group = groups[c.group];
            if (group == nullptr) group = new QActionGroup(&bar);
            group->addAction(action);
        }
        if (c.handler == nullptr) {
            action->setEnabled(false);
            continue;
        }
        QObject::connect(action, &QAction::triggered, &form, [&form, &c](bool checked) {
            form.RunCommand([&] { c.handler(form, checked); });
        });
    }
    RefreshMainMenu(form);
}

void RefreshMainMenu(TForm1& form) {
    for (QAction* action : form.menuBar()->findChildren<QAction*>()) {
        const MenuCommand* c = command_of(action);
        if (c == nullptr) continue;
        action->setEnabled(c->handler != nullptr && (c->enabled == nullptr || c->enabled(form)));
        if (c->checked != nullptr) action->setChecked(c->checked(form));
    }
}

}  // namespace rw
