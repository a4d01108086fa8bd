#pragma once
// The editor's main window: the 3D view of the level document on Panel1, the status bar and
// the menus. It owns the objects that live for the whole run: the document and its editing
// state, the base level with what is built from it, the scene, the viewport and its camera.

#include <QMainWindow>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "document/edit_context.h"
#include "document/editor_state.h"
#include "document/level_document.h"
#include "document/tool_values.h"
#include "levelfile/trlevel.h"
#include "shell/editor_options.h"
#include "shell/shell_dialogs.h"
#include "shell/window_layouts.h"
#include "view/base_level_view.h"
#include "view/gl_camera.h"
#include "view/gl_panel.h"
#include "view/gl_viewport.h"
#include "view/tr_scene.h"

class QAction;
class QCloseEvent;
class QLabel;
class QKeyEvent;

namespace rw {

class ToolWindow;
class TFroom_manager;
class TFportal_Manager;
class TFPrimary_Geometry;
class TFsecoundary_Geometry;
class TFsector_properties;
class TFrender_options;
class TFtextures;
class Tfstatic_mesh;
class TFMain_tools;
class TFpanel1;
class TFanimated;
class TFopen_Base;
class Tfbuilding;
class Tfbuild;
class TFconfig;
class TAboutBox;
class Tfkeys;
class Tfreadme;
class TFlanguage;
class Localiser;
class TFlink;
class Tshowfromto;
class CrashRecovery;
struct RecoveryEntry;

// The windows the main window creates and keeps for the whole run.
struct EditorWindows {
    TFMain_tools* tools_bar = nullptr;
    TFroom_manager* room_manager = nullptr;
    TFPrimary_Geometry* primary_geometry = nullptr;
    TFportal_Manager* portal_manager = nullptr;
    TFtextures* textures = nullptr;
    TFrender_options* render_options = nullptr;
    TFsector_properties* sector_properties = nullptr;
    TFsecoundary_Geometry* secondary_geometry = nullptr;
    TFopen_Base* open_base = nullptr;
    TFpanel1* texture_panel = nullptr;
    Tfbuilding* building = nullptr;
    TFanimated* animated = nullptr;
    Tfstatic_mesh* static_mesh = nullptr;
    Tfbuild* build = nullptr;  // a modal dialog, not a tool window
    TFlanguage* language = nullptr;

    // Every tool window, in the order they were created.
    std::vector<ToolWindow*> all;

    // The Help and Config windows, made when first asked for.
    TFconfig* config = nullptr;
    TAboutBox* about = nullptr;
    Tfkeys* keys = nullptr;
    Tfreadme* readme = nullptr;
    TFlink* link = nullptr;  // "Automatic Room Linking"
    Tshowfromto* show_from_to = nullptr;  // "Render Level"'s range
};

inline constexpr const char* kMainCaption = "Roomforge";
inline constexpr const char* kOpenBaseFailedMessage = " ERROR...Unable to Open TR file! ";
inline constexpr const char* kBaseLevelFilter =
    "All Tomb Raider Files (*.phd *.tub *.tr2 *.tr4 *.trc)";
inline constexpr const char* kProjectFilter = "Roomwright's RMW file format (*.rmw)";
inline constexpr const char* kAreYouSure = "Are you sure?";
inline constexpr const char* kSaveChangesQuestion =
    "The level has changes that are not saved. Save them first?";
// Followed at once by the path of the recent file that is no longer there.
inline constexpr const char* kFileNotFoundMessage = "File not found!!!";
// "English (UK)", the second of the language window's list, until one is chosen.
inline constexpr int kEnglishLanguageIndex = 1;

class TForm1 : public QMainWindow {
  public:
    // `dialogs` answers the window's questions; null shows Qt's dialogs.
    explicit TForm1(const EditorOptions& options = {},
                    std::unique_ptr<ShellDialogs> dialogs = nullptr);
    ~TForm1() override;

    // Opens what the command line names: the project, its (or the given) base level, the room
    // and the neighbour, as if chosen in the room manager and the render options.
    void OpenFromOptions(const EditorOptions& options);
    // Reads a project file into the document; false when it was refused or could not be read,
    // with the document and the windows left as they were.
    bool OpenProject(const std::string& path);
    void AfterProjectLoad();
    // Loads base_level_file into a spare level and, when it reads whole, shows it everywhere
    // (BaseLevelChanged); otherwise every window keeps the level it showed. 0 when loaded.
    int LoadBaseLevel();
    // Rebuilds every table and window from the base level now held: the texture table, panels,
    // mesh list and OpenGL textures, the selected textures, then each tool window's
    // ToolWindow::BaseLevelChanged(). Runs after every load that succeeded, the build's own
    // included, and never after one that failed.
    void BaseLevelChanged();

    // Menu handlers.
    void New1Click();
    void Open1Click();
    bool Save1Click();    // false when nothing was saved
    bool SaveAs1Click();  // false when nothing was saved
    void OpenBase1Click();
    void BuildLevel1Click();
    void Exit1Click();
    void ShowTolbar1Click();  // "Automatic Room Linking"
    void ShowTextures1Click();
    void N7Click();
    void SetSceneFlag(bool tr_scene::*flag, bool on);
    // The View menu's layouts (main_form_layouts.cpp): the main window and the tool windows
    // to the layout's places, then the view drawn again.
    void SetLayout(DefaultLayout layout);
    void Default800x6001Click();
    void Default640x400layout1Click();
    // The tools bar's commands (main_form_tools.cpp).
    void ShowMainToolbar1Click();
    // Builds with the build settings the document holds, without the build window.
    void BuildNow();
    // Draws the rooms of the range asked for together, until the next Redraw.
    void RenderLevel1Click();

    // Crash recovery (main_form_recovery.cpp): every RecoveryIntervalMs() a document with
    // unsaved changes is written to this session's recovery file; saving, loading, New and
    // closing remove it. OfferRecovery asks about the files of sessions that ended otherwise,
    // newest first, and restores the first one accepted; true when one was restored.
    void StartCrashRecovery();
    void AutosaveTick();
    void DiscardRecovery();
    bool OfferRecovery();
    bool RestoreRecovery(const RecoveryEntry& entry);
    CrashRecovery* recovery() { return recovery_.get(); }
    void SetRenderMode(uint8_t mode);

    // Languages (main_form_language.cpp): every window shown at once in the language of an
    // entry of the language window's list, which becomes language_index() (English for an
    // index beyond the list); false when the language has no file and English shows.
    // "Language" and Shift+F2 open the language window.
    bool apply_language(int index);
    Localiser& localiser() { return *localiser_; }
    void Language1Click();

    // Handlers of the window and its view.
    void FormCreate();
    // A key of the main window (Qt's key code, the modifiers held): the key table's keys edit,
    // turn or zoom; true when the key is one of them.
    bool FormKeyDown(int key, Qt::KeyboardModifiers modifiers);
    void Panel1MouseDown(MouseButton button, ShiftState shift, int x, int y);
    void CenterCamera();  // the room manager's "Center Camera"

    // Runs a command unless a load or a build is under way; a failure it throws is shown and
    // the document kept. The menu is refreshed afterwards.
    void RunCommand(const std::function<void()>& command);
    // True while a base level loads or a level builds: the event loop then runs only to paint,
    // and timers and previews must leave the base level alone.
    bool Busy() const { return busy_ > 0; }
    // Paints the progress windows (and anything else waiting to be painted) while busy,
    // without taking user input.
    void KeepPainted();

    // Unsaved edits: the document's modification count differs from the one at the last save
    // or load.
    bool IsModified() const;
    // Asks whether to save unsaved edits and does what the answer says; false when the command
    // that asked must not go on (Cancel, or the save did not happen).
    bool ConfirmDiscardChanges();
    // "Roomforge" or "Roomforge - " and the project path, with the modified marker.
    void UpdateCaption();

    // What the editing operations work on, and the one place their results are shown.
    EditContext edit_context();
    void Apply(const EditResult& result);

    // Shows the tool windows in their start-up order.
    void ShowToolWindows();

    // Settings kept between runs (main_form_settings.cpp): window places, language, colour
    // bits and recent files. FormClose saves them.
    void LoadSettings();
    void SaveSettings();
    void FormClose();
    // Puts a project at the top of the recent files, as an absolute path.
    void AddRecentFile(const std::string& path);
    // The click of recent-file item `index` + 1: opens that project as "&Open" does, after
    // asking about unsaved changes; a file no longer there is only named in a message.
    void OpenRecentFile(size_t index);
    const std::vector<std::string>& recent_files() const { return recent_files_; }
    // The chosen entry of the language list.
    int language_index() const { return language_index_; }
    void set_language_index(int index) { language_index_ = index; }

    // The Help menu and "&Config" (main_form_help.cpp).
    void Config1Click();
    void Credits1Click();
    void KeysGuide2Click();
    void keysGuide1Click();

    // The objects the window owns.
    ToolValues& tools() { return tools_; }
    ShellDialogs& dialogs() { return *dialogs_; }
    const EditorWindows& windows() const { return windows_; }
    LevelDocument& document() { return *document_; }
    EditorState& editor_state() { return *editor_state_; }
    Ttrlevel& base_level() { return base_level_; }
    BaseLevelView& base_view() { return base_view_; }
    tr_scene& scene() { return scene_; }
    TGLViewport& viewport() { return viewport_; }
    TGLCamera& camera() { return camera_; }
    TGLPanel& panel() { return *Panel1; }
    QString status_text(int panel) const;
    // The pixel depth of both views and of uploaded textures; a change takes effect in the
    // views at the next start and in textures uploaded from now on.
    int colour_bits() const { return colour_bits_; }
    void set_colour_bits(int bits) { colour_bits_ = bits; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    friend class BusyScope;
    void create_tool_windows();
    void create_localisation();
    void route_hints_to_status_bar();
    bool write_project(const std::string& path);
    void mark_saved();
    void run_build();
    void preview_keys();
    // Triggers the enabled menu item whose shortcut the key is; false when none.
    bool trigger_menu_shortcut(QKeyEvent* event);
    void upload_solid_and_markers();
    void set_status(int panel, const QString& text);

    std::unique_ptr<LevelDocument> document_;
    std::unique_ptr<EditorState> editor_state_;
    ToolValues tools_;
    std::unique_ptr<ShellDialogs> dialogs_;
    EditorWindows windows_;
    Ttrlevel base_level_;
    BaseLevelView base_view_;
    tr_scene scene_;
    TGLViewport viewport_;
    TGLCamera camera_;
    TGLPanel* Panel1 = nullptr;  // owned by its window container
    QLabel* status_panels_[2] = {nullptr, nullptr};
    int colour_bits_ = 16;
    std::vector<std::string> recent_files_;
    int language_index_ = kEnglishLanguageIndex;
    Localiser* localiser_ = nullptr;  // a child of the window
    std::string base_override_;       // the base level the command line names
    uint64_t saved_modification_count_ = 0;
    int busy_ = 0;
    bool pumping_ = false;  // inside KeepPainted
    std::unique_ptr<CrashRecovery> recovery_;
    uint64_t autosaved_count_ = UINT64_MAX;  // modification count of the last recovery copy
    std::string autosaved_project_;
};

// Marks the window busy, with the busy cursor, for as long as it lives.
class BusyScope {
  public:
    explicit BusyScope(TForm1& form);
    ~BusyScope();
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

  private:
    TForm1& form_;
};

}  // namespace rw
