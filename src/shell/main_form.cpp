/*
 * TForm1 is the editor's main window. It owns the level document, the editor state, the scene and
 * the viewport, creates the tool windows, and turns menu commands, view clicks and keys into edit
 * functions whose EditResult it applies through Apply. Long work runs inside a BusyScope; while
 * busy, commands, clicks, keys and closing are refused. The modified flag compares the state's
 * modification counter with the value recorded at the last save or load. File, base level and
 * build failures are shown as the text made by failure_text.
 */
#include "shell/main_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <cstring>
#include <exception>
#include <iostream>
#include <new>

#include <QCheckBox>
#include "builder/base_level.h"
#include "builder/build_level.h"
#include "document/project_file.h"
#include "document/project_paths.h"
#include "document/room_selection.h"
#include "document/selected_textures.h"
#include "document/view_clicks.h"
#include "document/view_keys.h"
#include "levelfile/errors.h"
#include "levelfile/level_file.h"
#include "shell/animated_textures_window.h"

#include "shell/build_window.h"
#include "shell/building_window.h"
#include "shell/crash_recovery.h"
#include "shell/data_files.h"
#include "shell/editor_settings.h"
#include "shell/link_dialog.h"
#include "shell/main_menu.h"
#include "shell/open_base_window.h"
#include "shell/portal_manager_window.h"
#include "shell/primary_geometry_window.h"
#include "shell/render_options_window.h"
#include "shell/room_manager_window.h"
#include "shell/secondary_geometry_window.h"
#include "shell/sector_properties_window.h"
#include "shell/selected_textures_window.h"
#include "shell/static_mesh_window.h"
#include "shell/texture_panel_window.h"
#include "shell/tool_window.h"
#include "shell/tools_bar_window.h"
#include "shell/virtual_keys.h"
#include "view/editor_textures.h"

namespace rw {

namespace {

// The designed rectangle of the main window.
const QRect kMainRect(219, 18, 426, 475);

// A picture file turned into a 24-bit bitmap.
Bitmap bitmap_from_image(const QImage& source) {
    // RGB888 gives three bytes per pixel in red, green, blue order. Scanlines may be padded, so
    // each row is read through its own scanline pointer.
    const QImage image = source.convertToFormat(QImage::Format_RGB888);
    Bitmap bitmap(image.width(), image.height(), PixelFormat::k24);
    for (int y = 0; y < image.height(); ++y) {
        const uchar* row = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x)
            bitmap.set_pixel(x, y, {row[x * 3], row[x * 3 + 1], row[x * 3 + 2]});
    }
    return bitmap;
}

// A status bar panel of a given width that, like the panels of a narrow window, is cut rather
// than making the window wider.
class StatusPanel : public QLabel {
  public:
    // With a Preferred policy and a minimum width of 0, the status bar can shrink the panel to
    // nothing, while sizeHint still asks for width_.
    StatusPanel(int width, QWidget* parent) : QLabel(parent), width_(width) {
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    }
    QSize sizeHint() const override { return {width_, QLabel::sizeHint().height()}; }
    QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }

  private:
    int width_;
};

// What a failed file operation says: its cause with the path.
std::string failure_text(const std::string& path, const std::exception& e) {
    // FileError texts are returned as they are. Any other exception gets the path in front; for
    // example, "a.rmw" with a runtime_error "bad header" gives "a.rmw: bad header".
    if (dynamic_cast<const FileError*>(&e) != nullptr) return e.what();
    if (dynamic_cast<const std::bad_alloc*>(&e) != nullptr)
        return path + ": not enough memory (the file may be damaged)";
    return path + ": " + e.what();
}

// The climb masks the build recomputes and Lara's room, which it may correct: the parts of the
// document a build changes.
std::vector<uint8_t> build_written_fields(const LevelDocument& doc) {
    // This is a byte snapshot taken before and after a build to decide whether the document
    // changed. It holds room_count × kGridSize × kGridSize climb masks in room, column, row order,
    // all counted from 1, followed by the raw bytes of lara_room.
    std::vector<uint8_t> bytes;
    for (int n = 1; n <= doc.room_count; ++n)
        for (int c = 1; c <= kGridSize; ++c)
            for (int r = 1; r <= kGridSize; ++r)
                bytes.push_back(doc.room(n).sector(c, r).climb_mask);
    const auto* lara = reinterpret_cast<const uint8_t*>(&doc.lara_room);
    bytes.insert(bytes.end(), lara, lara + sizeof doc.lara_room);
    return bytes;
}

// The document's build settings as the project file stores them.
std::vector<uint8_t> build_settings(const LevelDocument& doc) {
    // Each field is copied as raw bytes, so any change in its stored bytes counts, not only a
    // change in the text it shows. BuildLevel1Click compares two of these snapshots.
    std::vector<uint8_t> bytes;
    auto add = [&](const auto& field) {
        const auto* at = reinterpret_cast<const uint8_t*>(&field);
        bytes.insert(bytes.end(), at, at + sizeof field);
    };
    add(doc.level_description);
    add(doc.comments);
    add(doc.base_level_path);
    add(doc.items_table_path);
    add(doc.mesh_file_path);
    add(doc.script_path);
    add(doc.new_level_path);
    add(doc.tr5_weather);
    return bytes;
}

// Tells the editor when the build loads another base level.
class BuildBaseLevel : public BaseLevelListener {
  public:
    explicit BuildBaseLevel(TForm1& form) : form_(form) {}
    // Keeps the editor state's base level path in step with the level the build loaded, then
    // rebuilds the views through BaseLevelChanged.
    void base_level_loaded(const std::string& path) override {
        form_.editor_state().base_level_file = path;
        form_.BaseLevelChanged();
    }
    // Only the path is cleared; the views are not rebuilt here.
    void base_level_lost() override { form_.editor_state().base_level_file.clear(); }

  private:
    TForm1& form_;
};

}  // namespace

// Scopes nest: each one raises busy_ and pushes a wait cursor, and each destructor pops one. The
// cursor therefore stays until the outermost scope ends.
BusyScope::BusyScope(TForm1& form) : form_(form) {
    ++form_.busy_;
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyScope::~BusyScope() {
    QApplication::restoreOverrideCursor();
    --form_.busy_;
}

// Without injected dialogs, Qt dialogs owned by this window are used.
TForm1::TForm1(const EditorOptions& options, std::unique_ptr<ShellDialogs> dialogs)
    : document_(std::make_unique<LevelDocument>()),
      editor_state_(std::make_unique<EditorState>()),
      dialogs_(dialogs ? std::move(dialogs) : std::make_unique<QtShellDialogs>(this)) {
    // FormCreate makes the view and the document before the tool windows that show them. Crash
    // recovery starts only after the project named by the options has been opened.
    FormCreate();
    create_tool_windows();
    create_localisation();
    LoadSettings();  // every window exists now
    route_hints_to_status_bar();
    preview_keys();
    OpenFromOptions(options);
    StartCrashRecovery();
}

// Every window except the build window goes into windows_.all. refresh() and BaseLevelChanged()
// reach all the others but never the build dialog, which BuildLevel1Click fills and stores itself.
void TForm1::create_tool_windows() {
    auto add = [this](auto* window) {
        windows_.all.push_back(window);
        return window;
    };
    windows_.tools_bar = add(new TFMain_tools(*this));
    windows_.room_manager = add(new TFroom_manager(*this));
    windows_.primary_geometry = add(new TFPrimary_Geometry(*this));
    windows_.portal_manager = add(new TFportal_Manager(*this));
    windows_.textures = add(new TFtextures(*this));
    windows_.render_options = add(new TFrender_options(*this));
    windows_.sector_properties = add(new TFsector_properties(*this));
    windows_.secondary_geometry = add(new TFsecoundary_Geometry(*this));
    windows_.open_base = add(new TFopen_Base(*this));
    windows_.texture_panel = add(new TFpanel1(*this));
    windows_.build = new Tfbuild(*this);
    windows_.building = add(new Tfbuilding(*this));
    windows_.animated = add(new TFanimated(*this));
    windows_.static_mesh = add(new Tfstatic_mesh(*this));
}

void TForm1::ShowToolWindows() {
    // The open base, texture panel, build, building and animated windows are not listed; they stay
    // hidden until their commands show them.
    ToolWindow* const order[] = {
        windows_.static_mesh,        windows_.portal_manager,    windows_.tools_bar,
        windows_.secondary_geometry, windows_.primary_geometry,  windows_.render_options,
        windows_.room_manager,       windows_.sector_properties, windows_.textures};
    for (ToolWindow* w : order)
        w->show();
}

// Hints of the controls of every window of the editor show in the first status panel.
void TForm1::route_hints_to_status_bar() {
    class HintRouter : public QObject {
      public:
        explicit HintRouter(TForm1& form) : QObject(&form), form_(form) {}
        bool eventFilter(QObject* watched, QEvent* event) override {
            // Only tips from widgets in other top-level windows whose parent is the main window
            // are taken and consumed. Tips from the main window's own widgets go on to Qt's normal
            // handling.
            if (event->type() == QEvent::StatusTip && watched->isWidgetType()) {
                auto* widget = static_cast<QWidget*>(watched);
                if (widget->window() != &form_ && widget->window()->parentWidget() == &form_) {
                    form_.set_status(0, static_cast<QStatusTipEvent*>(event)->tip());
                    return true;
                }
            }
            return false;
        }

      private:
        TForm1& form_;
    };
    // The filter is owned by the form, so it is deleted with it. Installed on the application, it
    // sees the events of every object.
    qApp->installEventFilter(new HintRouter(*this));
}

EditContext TForm1::edit_context() {
    // The context refers to the form's members, so it is built fresh for each edit and must not
    // outlive the form.
    return {*document_, *editor_state_, scene_, tools_, *dialogs_};
}

void TForm1::Apply(const EditResult& result) {
    // There are two status panels. A set optional replaces that panel's text; an empty one leaves
    // the text as it is.
    for (int i = 0; i < 2; ++i)
        if (result.status[static_cast<size_t>(i)])
            set_status(i, QString::fromStdString(*result.status[static_cast<size_t>(i)]));
    if (result.refill_room_list) windows_.room_manager->FillRoomList();
    if (result.refill_portal_list) windows_.portal_manager->FillPortalList();
    if (result.refresh_tools)
        for (ToolWindow* window : windows_.all)
            window->refresh();
    if (result.rotate != std::array<double, 3>{}) {
        viewport_.RotateBy(result.rotate[0], result.rotate[1], result.rotate[2]);
    }
    if (result.zoom != 0) viewport_.ZoomBy(result.zoom, result.zoom, result.zoom);
    // Centring the camera redraws by itself, so the plain redraw, which also follows a rotation or
    // zoom, runs only otherwise.
    if (result.center_camera) {
        CenterCamera();
    } else if (result.redraw || result.rotate != std::array<double, 3>{} || result.zoom != 0) {
        viewport_.Redraw();
    }
    if (result.focus_main) {
        activateWindow();
        // Panel1 is a QWindow inside a container widget, so it needs its own activation besides
        // the main window's.
        Panel1->requestActivate();
    }
    // Any result may change the modified flag or which commands are enabled, so the caption and
    // the menu follow every result.
    UpdateCaption();
    RefreshMainMenu(*this);
}

TForm1::~TForm1() {
    // The GL context is released while the viewport and its panel still exist.
    DiscardRecovery();  // an orderly end, not a crash
    viewport_.ReleaseContext();
}

void TForm1::FormCreate() {
    setGeometry(kMainRect);

    Panel1 = new TGLPanel;
    // The GL panel is a QWindow, so it is wrapped in a container to serve as the central widget.
    // StrongFocus lets the container take the focus by click and by Tab.
    QWidget* container = QWidget::createWindowContainer(Panel1, this);
    container->setFocusPolicy(Qt::StrongFocus);
    container->setMinimumSize(64, 64);
    setCentralWidget(container);
    Panel1->resize(kMainRect.width(), kMainRect.height() - 60);
    Panel1->OnMouseDown = [this](MouseButton b, ShiftState s, int x, int y) {
        Panel1MouseDown(b, s, x, y);
    };

    for (int i = 0; i < 2; ++i) {
        // Panel 0 is 275 pixels wide and shows hints; panel 1 is 300 pixels wide and shows the
        // base level path (see BaseLevelChanged). The maximum width stops each panel from growing
        // past its size.
        status_panels_[i] = new StatusPanel(i == 0 ? 275 : 300, this);
        status_panels_[i]->setMaximumWidth(i == 0 ? 275 : 300);
        statusBar()->addWidget(status_panels_[i]);
    }

    // Before any context exists: the colour bits choose the views' surface format.
    colour_bits_ = usable_colour_bits(ReadColorBits());
    viewport_.ColorBits = colour_bits_;
    viewport_.AttachPanel(*Panel1);
    scene_.render_mode = kWireframe;
    viewport_.SetCamera(&camera_);
    viewport_.NoClickPick = true;  // Panel1MouseDown picks itself
    viewport_.SetTextureFilter(2);
    viewport_.DrawProc = [this] { scene_.Render(); };

    scene_.base_level = &base_level_;
    upload_solid_and_markers();

    // The document is reset before the scene is pointed at it and at the base level's tables.
    ResetDocument(*document_, *editor_state_, scene_, true);
    scene_.document = document_.get();
    scene_.texture_table = &base_view_.texture_table;
    scene_.mesh_list = &base_view_.mesh_list;
    scene_.solid_texture = static_cast<int32_t>(kSolidTexture);

    BuildMainMenu(*this, *menuBar());
    // Lay the window out now, so the view has its size before the first frame, shown or not.
    layout()->activate();
    // The fresh document's count is recorded as saved, so the editor starts unmodified.
    mark_saved();
}

void TForm1::upload_solid_and_markers() {
    // The image is null when the file is missing or unreadable. The built-in picture is then kept,
    // and the user is told on stderr and in status panel 0.
    const QImage image(QString::fromStdString(FindDataFile("solid.bmp")));
    Bitmap solid = solid_picture();
    if (image.isNull()) {
        std::cerr << "solid.bmp not found beside the program; using the built-in picture\n";
        set_status(0, "solid.bmp was not found: solid mode shows a plain texture");
    } else {
        solid = bitmap_from_image(image);
    }
    upload_editor_textures(viewport_, std::move(solid), colour_bits_);
}

// ---- The modified flag and the caption ----

bool TForm1::IsModified() const {
    // Every edit raises modification_count, and a save or load records it. For example, saved at 5
    // with two edits since gives 7 ≠ 5, so the document is modified.
    return editor_state_->modification_count != saved_modification_count_;
}

void TForm1::mark_saved() {
    saved_modification_count_ = editor_state_->modification_count;
    DiscardRecovery();
    UpdateCaption();
}

void TForm1::UpdateCaption() {
    const std::string& path = editor_state_->project_path;
    const QString caption =
        path.empty() ? QString(kMainCaption) : QString(kMainCaption) + " - " + path.c_str();
    // Qt shows an asterisk in place of "[*]" while windowModified is true, and nothing otherwise.
    setWindowTitle(caption + "[*]");
    setWindowModified(IsModified());
}

bool TForm1::ConfirmDiscardChanges() {
    if (!IsModified()) return true;
    // Yes returns whether the save succeeded, so a failed or cancelled save also keeps the
    // changes. Cancel falls through to false.
    switch (dialogs_->ask_save_changes(kSaveChangesQuestion)) {
        case SaveAnswer::kYes:
            return Save1Click();
        case SaveAnswer::kNo:
            return true;
        case SaveAnswer::kCancel:
            break;
    }
    return false;
}

// ---- Commands ----

void TForm1::RunCommand(const std::function<void()>& command) {
    // A command given while busy is dropped without notice. An exception becomes an error message
    // naming the project path, and the caption and menu are still refreshed afterwards.
    if (Busy()) return;
    try {
        command();
    } catch (const std::exception& e) {
        dialogs_->show_error(failure_text(editor_state_->project_path, e));
    }
    UpdateCaption();
    RefreshMainMenu(*this);
}

void TForm1::KeepPainted() {
    // Pending events other than user input are processed so that progress windows paint during
    // long work. pumping_ blocks re-entry, and BaseLevelChanged sets it to block this while
    // textures are uploaded.
    if (!Busy() || pumping_) return;
    pumping_ = true;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    pumping_ = false;
}

void TForm1::New1Click() {
    // A modified document gets the save question; an unmodified one still asks for confirmation.
    if (IsModified()) {
        if (!ConfirmDiscardChanges()) return;
    } else if (!dialogs_->confirm(kAreYouSure)) {
        return;
    }
    // The kept base level path now stands without a project folder.
    RebaseStoredPaths(*document_, editor_state_->project_path, "", nullptr);
    ResetDocument(*document_, *editor_state_, scene_);
    mark_saved();
    EditResult result;
    // A new document changes every list and tool window.
    result.refill_room_list = result.refill_portal_list = result.refresh_tools = true;
    result.redraw = true;
    Apply(result);
}

void TForm1::Open1Click() {
    if (!ConfirmDiscardChanges()) return;
    const std::string file = dialogs_->open_file("Open", kProjectFilter);
    if (file.empty()) return;
    OpenProject(file);
}

bool TForm1::Save1Click() {
    // A project that was never saved goes through Save As.
    if (editor_state_->project_path.empty()) return SaveAs1Click();
    return write_project(editor_state_->project_path);
}

bool TForm1::SaveAs1Click() {
    const std::string file = dialogs_->save_file("Save As", kProjectFilter, "rmw");
    if (file.empty()) return false;
    // The stored paths as they were, should the file not be written.
    std::vector<ShortString<kStoredPathCapacity>> before;
    for (const auto* path : StoredPaths(*document_))
        before.push_back(*path);
    // The stored paths are restated for the new file before it is written. On failure they are
    // restored one by one, which relies on StoredPaths giving the same fields in the same order
    // both times.
    RebaseStoredPaths(*document_, editor_state_->project_path, file, dialogs_.get());
    // Without a base level loaded the project keeps the one it names.
    if (!editor_state_->base_level_file.empty())
        StorePath(document_->base_level_path, editor_state_->base_level_file, file, dialogs_.get());
    if (!write_project(file)) {
        auto paths = StoredPaths(*document_);
        for (size_t i = 0; i < paths.size(); ++i)
            *paths[i] = before[i];
        return false;
    }
    // The project path and the recent files change only after a successful write.
    editor_state_->project_path = file;
    UpdateCaption();
    AddRecentFile(file);
    return true;
}

bool TForm1::write_project(const std::string& path) {
    try {
        // The scope lives inside the try block, so the wait cursor is restored before the error
        // dialog appears.
        BusyScope busy(*this);
        WriteProjectFile(*document_, path);
    } catch (const std::exception& e) {
        dialogs_->show_error(failure_text(path, e));
        return false;
    }
    mark_saved();
    return true;
}

void TForm1::Exit1Click() {
    close();
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Closing is refused while busy, when the user cancels the save question, or when the save
    // fails.
    if (Busy() || !ConfirmDiscardChanges()) {
        event->ignore();
        return;
    }
    FormClose();
    QMainWindow::closeEvent(event);
}

void TForm1::ShowTolbar1Click() {
    // The dialog is made on first use and kept, so the chosen side stays between uses.
    if (windows_.link == nullptr) windows_.link = new TFlink(this);
    if (!dialogs_->run_modal(*windows_.link)) return;
    EditContext ctx = edit_context();
    Apply(LinkRooms(ctx, windows_.link->side()));
}

void TForm1::ShowTextures1Click() {
    windows_.texture_panel->show();
    windows_.texture_panel->raise();
}

void TForm1::N7Click() {
    windows_.animated->show();
    windows_.animated->raise();
}

// The pointer to member chooses which bool of the scene is set.
void TForm1::SetSceneFlag(bool tr_scene::*flag, bool on) {
    scene_.*flag = on;
    viewport_.Redraw();
}

void TForm1::SetRenderMode(uint8_t mode) {
    scene_.render_mode = mode;
    EditResult result;
    result.redraw = true;
    result.refresh_tools = true;  // the render options show the mode
    Apply(result);
}

// ---- Projects ----

void TForm1::OpenFromOptions(const EditorOptions& options) {
    // The override is kept for AfterProjectLoad, where it replaces the project's own base level.
    base_override_ = options.base_level;
    if (!options.project_path.empty()) {
        // If the project fails to open, the room options are ignored and the camera is not
        // centred.
        if (!OpenProject(options.project_path)) return;
    } else if (!base_override_.empty()) {
        editor_state_->base_level_file = base_override_;
        LoadBaseLevel();
    }
    EditContext ctx = edit_context();
    EditResult result;
    // Each option is used only when it names a live room. `|=` merges the current-room result into
    // the one applied below.
    if (is_live_room(*document_, options.room)) result |= MakeRoomCurrent(ctx, options.room);
    if (is_live_room(*document_, options.neighbour)) {
        scene_.neighbour_room = options.neighbour;
        result.refresh_tools = true;
    }
    result.center_camera = true;
    Apply(result);
}

bool TForm1::OpenProject(const std::string& path) {
    try {
        BusyScope busy(*this);
        // A nonzero result means the project was not read, and no message is shown here. catch
        // (...) covers throws that are not std::exception.
        if (ReadProjectFile(*document_, path, dialogs_.get()) != 0) return false;
    } catch (const std::exception& e) {
        dialogs_->show_error(failure_text(path, e));
        return false;
    } catch (...) {
        dialogs_->show_error(path + ": the project could not be read");
        return false;
    }
    editor_state_->project_path = path;
    mark_saved();
    AfterProjectLoad();
    AddRecentFile(path);
    return true;
}

void TForm1::AfterProjectLoad() {
    EditContext ctx = edit_context();
    // The old neighbour number does not belong to the newly loaded project.
    scene_.neighbour_room = 0;
    EditResult result = MakeRoomCurrent(ctx, document_->current_room);
    result.refill_room_list = result.refill_portal_list = result.refresh_tools = true;
    result.center_camera = true;
    Apply(result);
    UpdateCaption();
    // While the build window's CheckBox1 is checked, no base level is loaded after a project load.
    if (windows_.build->CheckBox1->isChecked()) return;
    // A base level named on the command line stands in for the project's own.
    const std::string wanted =
        base_override_.empty()
            ? ResolveStoredPath(document_->base_level_path.view(), editor_state_->project_path)
            : trimmed(base_override_);
    // The level is loaded only when the wanted path differs from the one held, after trimming.
    // Reopening with the same base level therefore does not reload it.
    if (!wanted.empty() && wanted != trimmed(editor_state_->base_level_file)) {
        editor_state_->base_level_file = wanted;
        LoadBaseLevel();
    }
}

// ---- Base levels ----

int TForm1::LoadBaseLevel() {
    // This is a copy, because a failed load clears base_level_file.
    const std::string path = editor_state_->base_level_file;
    viewport_.Redraw();
    TFopen_Base& progress = *windows_.open_base;
    int result = kLoadNoFile;
    std::string cause;
    {
        BusyScope busy(*this);
        progress.clear();
        progress.show();
        progress.raise();
        KeepPainted();
        progress.add_line("Loading Tr base file " + path + "...");
        // The gauge points at the progress window only during the load. Every exception is caught,
        // so it is always reset.
        base_level_.gauge = &progress;
        try {
            result = load_base_level(base_level_, path, &cause);
        } catch (const std::exception& e) {
            cause = failure_text(path, e);
        } catch (...) {
            cause = path + ": the level could not be read";
        }
        base_level_.gauge = nullptr;
        // The views are rebuilt only on success, while the progress window is still visible, so
        // BaseLevelChanged logs into it.
        if (result == kLoadOk) BaseLevelChanged();
        progress.hide();
    }
    if (result != kLoadOk) {
        // The windows keep showing the level held before.
        dialogs_->show_error(std::string(kOpenBaseFailedMessage) + "\n" +
                             (cause.rfind(path, 0) == 0 ? cause : path + ": " + cause));
        editor_state_->base_level_file.clear();
        viewport_.Redraw();
    }
    RefreshMainMenu(*this);
    return result;
}

void TForm1::BaseLevelChanged() {
    // Lines are logged only while the progress window is visible.
    LogSink* log =
        windows_.open_base->isVisible() ? static_cast<LogSink*>(windows_.open_base) : nullptr;
    {
        // The textures go to OpenGL with no paint in between.
        const bool was_pumping = pumping_;
        // The old value is saved and restored, so a call made during LoadBaseLevel leaves pumping_
        // as it was.
        pumping_ = true;
        TGLViewport* const viewports[] = {&viewport_};
        build_base_level_view(base_level_, base_view_, viewports, colour_bits_, log);
        pumping_ = was_pumping;
    }
    if (log != nullptr) log->add_line("Building Animated texture panel...");
    EditContext ctx = edit_context();
    // Default textures are chosen first, then every tool window is told, then status panel 1 shows
    // the path.
    EditResult result = SelectDefaultTextures(ctx);
    for (ToolWindow* window : windows_.all)
        window->BaseLevelChanged();
    set_status(1, QString::fromStdString(editor_state_->base_level_file));
    Apply(result);
}

void TForm1::OpenBase1Click() {
    const std::string file = dialogs_->open_file("Open &Base", kBaseLevelFilter);
    if (file.empty()) return;
    editor_state_->base_level_file = file;
    LoadBaseLevel();
    // The project names the chosen level, also when it could not be read.
    const auto before = document_->base_level_path;
    if (StorePath(document_->base_level_path, file, editor_state_->project_path, dialogs_.get()) &&
        std::memcmp(&before, &document_->base_level_path, sizeof before) != 0) {
        ++editor_state_->modification_count;
    }
    UpdateCaption();
}

// ---- Building ----

void TForm1::BuildLevel1Click() {
    Tfbuild& window = *windows_.build;
    const std::string& project = editor_state_->project_path;
    // Thanks to short-circuiting, StoreInto runs only when the dialog is accepted, and the build
    // runs only when both succeed. The snapshot marks the document modified only if the settings
    // changed.
    const auto before = build_settings(*document_);
    window.FillFrom(*document_, project);
    const bool build = dialogs_->run_modal(window) && window.StoreInto(*document_, project);
    if (build_settings(*document_) != before) ++editor_state_->modification_count;
    UpdateCaption();
    if (build) run_build();
}

void TForm1::run_build() {
    Tfbuilding& progress = *windows_.building;
    // The listener keeps the editor state in step if the build loads another base level.
    BuildBaseLevel listener(*this);
    ScriptCompiler compiler;
    const auto before = build_written_fields(*document_);
    viewport_.Redraw();
    {
        BusyScope busy(*this);
        progress.clear();
        progress.show();
        progress.raise();
        KeepPainted();
        try {
            // An exception is written to the progress window and also shown as an error. The
            // modification check below still runs.
            build_level(*document_, base_level_, editor_state_->base_level_file, compiler,
                        {&progress, &progress, dialogs_.get(), &listener},
                        editor_state_->project_path);
        } catch (const std::exception& e) {
            const std::string cause = failure_text(editor_state_->project_path, e);
            progress.add_line(cause);
            progress.add_line(kLevelNotBuiltLine);
            dialogs_->show_error(cause);
        }
    }
    // Climb masks or Lara's room changed by the build, even by a failed one, mark the document
    // modified.
    if (build_written_fields(*document_) != before) ++editor_state_->modification_count;
    viewport_.Redraw();
    UpdateCaption();
}

// ---- The view ----

void TForm1::CenterCamera() {
    // Order matters: the scene centres first, the bounds are then taken from it, and the view is
    // fitted to those bounds.
    scene_.CenterOnCurrentRoom();
    viewport_.SetBoundsFromFigure(scene_);
    viewport_.FitToBounds();
    viewport_.Redraw();
}

void TForm1::Panel1MouseDown(MouseButton button, ShiftState shift, int x, int y) {
    // Only the left button edits; the others turn, pan and zoom the view.
    if (button != MouseButton::kLeft || Busy() || document_->room_count == 0) return;
    // Pick where the button went down, even when no move was reported before it.
    viewport_.set_last_mouse(x, y);
    viewport_.Pick();
    EditContext ctx = edit_context();
    Apply(ViewClick(ctx, viewport_.PickedName, true, {shift.shift, shift.ctrl, shift.alt}));
}

bool TForm1::FormKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    // Keys without a virtual code return false so Qt handles them. While busy, recognised keys are
    // swallowed without effect.
    const int code = VirtualKey(key, modifiers);
    if (code == 0) return false;
    if (Busy()) return true;
    EditContext ctx = edit_context();
    const Modifiers held{modifiers.testFlag(Qt::ShiftModifier),
                         modifiers.testFlag(Qt::ControlModifier),
                         modifiers.testFlag(Qt::AltModifier)};
    Apply(ViewKeyDown(ctx, code, held));
    return true;
}

bool TForm1::trigger_menu_shortcut(QKeyEvent* event) {
    // The typed combination is compared with the primary shortcut of each enabled menu action, and
    // only the first match is triggered.
    const QKeySequence typed(event->keyCombination());
    for (QAction* action : menuBar()->findChildren<QAction*>()) {
        if (action->isEnabled() && action->shortcut() == typed) {
            action->trigger();
            return true;
        }
    }
    return false;
}

// The main window sees the keys typed while it or its view has the focus, before the control
// that has it; the tool windows keep theirs. Menu shortcuts come first: Qt resolves them before
// a widget of the window sees the key, but not for the view, which is a window of its own.
void TForm1::preview_keys() {
    class KeyPreview : public QObject {
      public:
        explicit KeyPreview(TForm1& form) : QObject(&form), form_(form) {}
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() != QEvent::KeyPress) return false;
            auto* key = static_cast<QKeyEvent*>(event);
            // For the view, menu shortcuts are tried first, then the editor keys. For other
            // widgets of the main window only the editor keys are tried. Keys in tool windows pass
            // on, and a true return consumes the key.
            if (watched == form_.Panel1) {
                return form_.trigger_menu_shortcut(key) ||
                       form_.FormKeyDown(key->key(), key->modifiers());
            }
            if (watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == &form_)
                return form_.FormKeyDown(key->key(), key->modifiers());
            return false;
        }

      private:
        TForm1& form_;
    };
    qApp->installEventFilter(new KeyPreview(*this));
}

QString TForm1::status_text(int panel) const {
    // panel must be 0 or 1; it is not checked.
    return status_panels_[panel]->text();
}

void TForm1::set_status(int panel, const QString& text) {
    status_panels_[panel]->setText(text);
}

}  // namespace rw
