/*
 * Shows the base level's four texture panels, 64x64, 64x48, 64x32 and 64x16, side by side in
 * fixed-width scroll areas. Each panel picture reports pointer moves and presses in picture
 * pixels, together with its panel index. The window turns a move into a title caption and a
 * hovered texture number, and a press into an edit command through PanelMouseDown and apply.
 * BaseLevelChanged loads the panels' bitmaps and must run before the pictures show anything.
 */
#include "shell/texture_panel_window.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>

#include "document/texture_panel_window.h"
#include "shell/bitmap_image.h"
#include "shell/main_form.h"
#include "shell/mouse_buttons.h"

namespace rw {

// A panel's picture, reporting the pointer's moves and presses in picture pixels.
class PanelPicture : public QLabel {
  public:
    PanelPicture(TFpanel1& window, int k) : QLabel(&window), window_(window), k_(k) {
        // With tracking on, moves arrive without a button held, so hovering updates the caption.
        setMouseTracking(true);
        // The picture is anchored at the label's origin, so label coordinates are picture pixels.
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

  protected:
    void mouseMoveEvent(QMouseEvent* event) override {
        const QPoint p = event->position().toPoint();
        window_.ImageMouseMove(k_, p.x(), p.y());
    }
    void mousePressEvent(QMouseEvent* event) override {
        // The Qt button is translated into the editor's own click button.
        const TextureClickButton button = texture_click_button(event->button());
        const QPoint p = event->position().toPoint();
        window_.ImageMouseDown(k_, button, event->modifiers().testFlag(Qt::ShiftModifier), p.x(),
                               p.y());
    }

  private:
    TFpanel1& window_;
    int k_;
};

namespace {

constexpr const char* kPanelCaptions[] = {"64x64", "64x48", "64x32", "64x16"};
// kTop is both the initial top and the top that showEvent restores.
constexpr int kTop = 20;  // the window's top when shown

}  // namespace

TFpanel1::TFpanel1(TForm1& form)
    : ToolWindow(form, "fpanel1", "Texture Panel 1", QRect(200, kTop, 560, 600)) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    // The width of the always-visible vertical bar is added to each area's fixed width.
    const int scroll_bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (int k = 0; k < 4; ++k) {
        const PanelLayout& layout = kPanelLayouts[static_cast<size_t>(k)];
        auto* area = new QScrollArea(this);
        auto* picture = new PanelPicture(*this, k);
        area->setWidget(picture);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Cells are one pixel apart, with no gap after the last; for example, 4 columns of 64 give
        // 4 × 65 − 1 = 259.
        const int picture_width = layout.columns * (layout.cell_width + 1) - 1;
        area->setFixedWidth(picture_width + scroll_bar + 2 * area->frameWidth());
        grid->addWidget(new QLabel(kPanelCaptions[k], this), 0, k);
        grid->addWidget(area, 1, k);
        areas_[static_cast<size_t>(k)] = area;
        pictures_[static_cast<size_t>(k)] = picture;
    }
    auto* close_button = new QPushButton("CLOSE", this);
    connect(close_button, &QPushButton::clicked, this, [this] { CloseClick(); });
    // The button spans all four columns and sits centred under them.
    grid->addWidget(close_button, 2, 0, 1, 4, Qt::AlignHCenter);
    grid->setRowStretch(1, 1);
}

QLabel* TFpanel1::picture(int k) const {
    return pictures_[static_cast<size_t>(k)];
}

void TFpanel1::showEvent(QShowEvent* event) {
    ToolWindow::showEvent(event);
    // Only a show the program asked for repositions the window; a spontaneous show from the window
    // system keeps its place. For example, on a 1920-wide screen a 560-wide frame goes to x = 680,
    // y = 20.
    if (event->spontaneous() || screen() == nullptr) return;
    const QRect screen_area = screen()->geometry();
    move(screen_area.left() + (screen_area.width() - frameGeometry().width()) / 2,
         screen_area.top() + kTop);
}

void TFpanel1::BaseLevelChanged() {
    for (int k = 0; k < 4; ++k) {
        const tpanel_texture& panel = form_.base_view().panels[static_cast<size_t>(k)];
        PanelPicture* shown = pictures_[static_cast<size_t>(k)];
        shown->setPixmap(QPixmap::fromImage(to_qimage(panel.panel_bitmap)));
        // The label shrinks or grows to the bitmap, so its scroll area scrolls over exactly the
        // picture.
        shown->adjustSize();
    }
    // The hovered texture number is cleared, since it referred to the old level's panels.
    hovered_ = 0;
}

void TFpanel1::ImageMouseMove(int k, int x, int y) {
    const tpanel_texture& panel = form_.base_view().panels[static_cast<size_t>(k)];
    const std::optional<std::string> caption = PanelHoverCaption(panel, x, y);
    // When there is no caption, the previous title and hovered texture are kept.
    if (!caption) return;
    hovered_ = PanelTextureNumber(panel, x, y);
    setWindowTitle(QString::fromStdString(*caption));
}

void TFpanel1::ImageMouseDown(int k, TextureClickButton button, bool shift, int x, int y) {
    EditContext c = ctx();
    // The press is built into an edit command for panel k and applied like any other edit.
    apply(PanelMouseDown(c, form_.base_view().panels[static_cast<size_t>(k)], x, y, button, shift));
}

}  // namespace rw
