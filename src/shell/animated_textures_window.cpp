/*
 * Lists the base level's animated texture ranges and cycles a preview of the chosen range's
 * frames. BaseLevelChanged rebuilds list_ from the base level and its texture atlas and refills
 * the list widget, so row i is range i+1. A 100 ms timer asks AnimatedFrameStep for where the next
 * frame sits in the atlas, cuts that picture into frame_, and show_frame paints it either at its
 * own size or fitted into the preview box. Presses on the preview go through PreviewPicture to
 * Image1MouseDown, whose result is applied as an edit.
 */
#include "shell/animated_textures_window.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include "shell/bitmap_image.h"
#include "shell/main_form.h"
#include "shell/mouse_buttons.h"

namespace rw {

namespace {

// The preview's box when "Original size" is off; show_frame fits frames inside it.
constexpr int kPreviewWidth = 151;
constexpr int kPreviewHeight = 140;
constexpr int kTimerInterval = 100;  // ms
constexpr int kTop = 20;             // the window's top when shown
constexpr int kRightOfMiddle = 30;   // beside the texture panel window, which sits in the middle

// The preview picture, passing its mouse presses on.
class PreviewPicture : public QLabel {
  public:
    // Parented to the window, so Qt deletes it with the window; the reference is used to deliver
    // presses back.
    explicit PreviewPicture(TFanimated& window) : QLabel(&window), window_(window) {}

  protected:
    // Qt's button is mapped by texture_click_button, and Shift is passed on as a flag.
    void mousePressEvent(QMouseEvent* event) override {
        window_.Image1MouseDown(texture_click_button(event->button()),
                                event->modifiers().testFlag(Qt::ShiftModifier));
    }

  private:
    TFanimated& window_;
};

}  // namespace

// The list takes the spare height (stretch 1), while the preview keeps a fixed box centred below
// it.
TFanimated::TFanimated(TForm1& form)
    : ToolWindow(form, "fanimated", "Animated Textures", QRect(330, kTop, 175, 330)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(3);
    ListBox1 = new QListWidget(this);
    ListBox1->setAccessibleName("Animated Texture List");
    column->addWidget(ListBox1, 1);
    Image1 = new PreviewPicture(*this);
    Image1->setFixedSize(kPreviewWidth, kPreviewHeight);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    column->addWidget(Image1, 0, Qt::AlignHCenter);
    original_size_ = new QCheckBox("Original size", this);
    column->addWidget(original_size_);
    auto* close_button = new QPushButton("CLOSE", this);
    column->addWidget(close_button, 0, Qt::AlignHCenter);

    connect(ListBox1, &QListWidget::itemClicked, this, [this] { ListBox1Click(); });
    connect(original_size_, &QCheckBox::clicked, this, [this] { OriginalSizeClick(); });
    connect(close_button, &QPushButton::clicked, this, [this] { CloseClick(); });

    // The timer starts here and runs for the window's whole life, shown or not; Timer1Timer itself
    // skips the ticks in which nothing should move.
    Timer1 = new QTimer(this);
    Timer1->setInterval(kTimerInterval);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    Timer1->start();
}

void TFanimated::showEvent(QShowEvent* event) {
    ToolWindow::showEvent(event);
    // Only shows the program asks for are placed; spontaneous ones come from the window system and
    // keep where the window already is.
    if (event->spontaneous() || screen() == nullptr) return;
    const QRect screen_area = screen()->geometry();
    // With a 1920-wide screen and a 185-wide frame: left = (1920 - 185) / 2 + 30 = 867 + 30 = 897,
    // top = 20.
    move(screen_area.left() + (screen_area.width() - frameGeometry().width()) / 2 + kRightOfMiddle,
         screen_area.top() + kTop);
}

void TFanimated::BaseLevelChanged() {
    // The ranges are rebuilt before the widget is refilled, so rows and list_ match one for one.
    BuildAnimatedTextureList(form_.base_level(), form_.base_view().texture_table.atlas, list_);
    {
        // Signals stay blocked while the list is cleared and refilled; the selection is handed on
        // once by the explicit ListBox1Click below.
        const QSignalBlocker block(ListBox1);
        ListBox1->clear();
        for (int i = 1; i <= list_.range_count; ++i)
            ListBox1->addItem(QString::fromStdString(AnimatedListLine(i)));
        // The first range is selected when there is one; with none the row is -1.
        ListBox1->setCurrentRow(list_.range_count > 0 ? 0 : -1);
    }
    // The old frame is dropped so the preview never shows a picture of the previous level.
    frame_ = Bitmap();
    Image1->clear();
    ListBox1Click();
}

void TFanimated::ListBox1Click() {
    // currentRow is zero-based and -1 when nothing is selected; AnimatedListClick receives it as
    // is.
    AnimatedListClick(list_, ListBox1->currentRow());
}

void TFanimated::Timer1Timer() {
    // Only for the user looking at it, and never while a load or build rebuilds the tables.
    if (form_.Busy() || ListBox1->count() == 0 || !isActiveWindow()) return;
    // No value means nothing new to show this tick, and the last picture stays.
    const std::optional<TextureBounds> rect = AnimatedFrameStep(list_, form_.base_level());
    if (!rect) return;
    frame_ = AnimatedFramePicture(form_.base_view().texture_table.atlas, *rect);
    show_frame();
}

void TFanimated::show_frame() {
    const QImage picture = to_qimage(frame_);
    // An empty frame gives a null image, which clears the preview.
    if (picture.isNull()) {
        Image1->clear();
        return;
    }
    if (original_size_->isChecked()) {
        // The control takes the picture's own size.
        Image1->setFixedSize(picture.size());
        Image1->setPixmap(QPixmap::fromImage(picture));
    } else {
        Image1->setFixedSize(kPreviewWidth, kPreviewHeight);
        // Fitted keeping its shape: a 64 by 32 frame becomes 151 by 75. FastTransformation takes
        // nearest pixels, with no smoothing.
        Image1->setPixmap(QPixmap::fromImage(picture.scaled(
            kPreviewWidth, kPreviewHeight, Qt::KeepAspectRatio, Qt::FastTransformation)));
    }
}

// Repaints the current frame in the new mode at once instead of waiting for a tick, which the
// timer skips while the window is not active.
void TFanimated::OriginalSizeClick() {
    show_frame();
}

void TFanimated::Image1MouseDown(TextureClickButton button, bool shift) {
    // With no ranges there is nothing for the press to act on.
    if (ListBox1->count() == 0) return;
    EditContext c = ctx();
    apply(AnimatedPreviewMouseDown(c, list_, button, shift));
}

}  // namespace rw
