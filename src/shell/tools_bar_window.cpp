/*
 * Builds the tools bar: a tab widget whose first page holds eight picture buttons in a four-column
 * grid and whose second page holds one. Each click shows and raises a tool window held in the main
 * form's windows() set, except the eighth button, which builds the level. The constructor's button
 * table fills the member pointers, grid cells, hints and click handlers from a single list, so a
 * new first-page button needs a member, a handler and a table row together.
 */
#include "shell/tools_bar_window.h"

#include <QGridLayout>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "document/project_paths.h"
#include "shell/main_form.h"
#include "shell/portal_manager_window.h"
#include "shell/primary_geometry_window.h"
#include "shell/render_options_window.h"
#include "shell/room_manager_window.h"
#include "shell/secondary_geometry_window.h"
#include "shell/sector_properties_window.h"
#include "shell/selected_textures_window.h"
#include "shell/static_mesh_window.h"
#include "shell/tools_bar_pictures.h"

namespace rw {

namespace {

// Leaves 3 pixels around the 24-pixel picture on each side.
constexpr int kButtonSize = 30;
// Button k goes to row k / 4 and column k % 4: the eighth button (k = 7) sits at row 1, column 3.
constexpr int kColumns = 4;

QToolButton* picture_button(QWidget* page, ToolsBarPicture picture, const char* name,
                            const char* hint) {
    auto* button = new QToolButton(page);
    button->setObjectName(name);
    button->setIcon(QIcon(DrawToolsBarPicture(picture)));
    button->setIconSize({kToolsBarPictureSize, kToolsBarPictureSize});
    button->setFixedSize(kButtonSize, kButtonSize);
    button->setAutoRaise(true);
    // Clicking a button leaves keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    // SpeedButton9 is made with a null hint and so gets no tool tip.
    if (hint != nullptr) set_hint(button, hint);
    return button;
}

QGridLayout* button_grid(QWidget* page) {
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setSpacing(1);
    // Keeps the buttons packed in the page's top-left corner instead of spread over the page.
    grid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return grid;
}

}  // namespace

TFMain_tools::TFMain_tools(TForm1& form)
    : ToolWindow(form, "fmain_tools", "Tools Bar", QRect(1, 422, 144, 124)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(1, 1, 1, 1);
    PageControl1 = new QTabWidget(this);
    PageControl1->setDocumentMode(true);
    column->addWidget(PageControl1);

    // The page has no parent until addTab takes it into the tab widget.
    auto* tools1 = new QWidget;
    QGridLayout* grid1 = button_grid(tools1);
    // Member pointers let the loop below store each new button in its field and call its handler
    // on this window.
    const struct {
        QToolButton* TFMain_tools::*button;
        ToolsBarPicture picture;
        const char* name;
        const char* hint;
        void (TFMain_tools::*click)();
    } buttons[] = {
        {&TFMain_tools::SpeedButton1, ToolsBarPicture::kRoomManager, "SpeedButton1",
         "Room manager. add, edit, delete, copy, clone rooms.", &TFMain_tools::SpeedButton1Click},
        {&TFMain_tools::SpeedButton2, ToolsBarPicture::kPrimaryGeometry, "SpeedButton2",
         "Primary room  geometry edit", &TFMain_tools::SpeedButton2Click},
        {&TFMain_tools::SpeedButton3, ToolsBarPicture::kSecondaryGeometry, "SpeedButton3",
         "Secoundary room geometry edit", &TFMain_tools::SpeedButton3Click},
        {&TFMain_tools::SpeedButton4, ToolsBarPicture::kPortals, "SpeedButton4",
         "Portals views manager, add, replace, delete, put.", &TFMain_tools::SpeedButton4Click},
        {&TFMain_tools::SpeedButton5, ToolsBarPicture::kTextures, "SpeedButton5",
         "Current Textures ", &TFMain_tools::SpeedButton5Click},
        {&TFMain_tools::SpeedButton6, ToolsBarPicture::kSectorProperties, "SpeedButton6",
         "Sector properties", &TFMain_tools::SpeedButton6Click},
        {&TFMain_tools::SpeedButton7, ToolsBarPicture::kRenderOptions, "SpeedButton7",
         "Render options", &TFMain_tools::SpeedButton7Click},
        {&TFMain_tools::SpeedButton8, ToolsBarPicture::kBuild, "SpeedButton8", "Build level",
         &TFMain_tools::SpeedButton8Click},
    };
    int k = 0;
    for (const auto& b : buttons) {
        QToolButton* button = picture_button(tools1, b.picture, b.name, b.hint);
        // Stores the new button in the member the row names, such as SpeedButton1.
        this->*b.button = button;
        grid1->addWidget(button, k / kColumns, k % kColumns);
        // The handler pointer is copied into the lambda; with this as the context, the connection
        // ends when the window is destroyed.
        connect(button, &QToolButton::clicked, this, [this, click = b.click] { (this->*click)(); });
        ++k;
    }
    PageControl1->addTab(tools1, "Tools-1");

    auto* tools2 = new QWidget;
    QGridLayout* grid2 = button_grid(tools2);
    SpeedButton9 = picture_button(tools2, ToolsBarPicture::kStaticMeshes, "SpeedButton9", nullptr);
    grid2->addWidget(SpeedButton9, 0, 0);
    connect(SpeedButton9, &QToolButton::clicked, this, [this] { SpeedButton9Click(); });
    PageControl1->addTab(tools2, "Tools-2");
}

// show alone does not bring an already visible window above the others, so raise follows it.
void TFMain_tools::show_window(QWidget* window) {
    window->show();
    window->raise();
}

void TFMain_tools::SpeedButton1Click() {
    show_window(form_.windows().room_manager);
}

void TFMain_tools::SpeedButton2Click() {
    show_window(form_.windows().primary_geometry);
}

void TFMain_tools::SpeedButton3Click() {
    show_window(form_.windows().secondary_geometry);
}

void TFMain_tools::SpeedButton4Click() {
    show_window(form_.windows().portal_manager);
}

void TFMain_tools::SpeedButton5Click() {
    show_window(form_.windows().textures);
}

void TFMain_tools::SpeedButton6Click() {
    show_window(form_.windows().sector_properties);
}

void TFMain_tools::SpeedButton7Click() {
    show_window(form_.windows().render_options);
}

void TFMain_tools::SpeedButton8Click() {
    const LevelDocument& doc = form_.document();
    // A path of only spaces counts as unnamed once trimmed.
    const bool both_levels_named =
        !trimmed(doc.base_level_path.view()).empty() && !trimmed(doc.new_level_path.view()).empty();
    // The choice is made before RunCommand runs the lambda, which captures it by reference.
    form_.RunCommand([&] {
        if (both_levels_named) {
            form_.BuildNow();
        } else {
            form_.BuildLevel1Click();
        }
    });
}

void TFMain_tools::SpeedButton9Click() {
    show_window(form_.windows().static_mesh);
}

}  // namespace rw
