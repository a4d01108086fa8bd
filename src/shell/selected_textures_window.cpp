#include "shell/selected_textures_window.h"

#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "document/selected_textures.h"
#include "shell/bitmap_image.h"
#include "shell/main_form.h"
#include "shell/spin_range.h"

namespace rw {

namespace {

constexpr int kDesignedMaximum = 3000;  // until a base level gives the texture count
constexpr int kImageSize = 64;

constexpr const char* kCaptions[] = {"Top Floor", "Wall Floor", "Top Ceiling", "Wall Ceiling"};
constexpr const char* kHints[] = {
    "Select texture for top floor", "Select texture for Walls from floor",
    "Select texture for top ceiling", "Select texture for walls from ceiling"};

}  // namespace

TFtextures::TFtextures(TForm1& form)
    : ToolWindow(form, "ftextures", "Selected Textures", QRect(646, 0, 152, 229)) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(1);
    for (int k = 0; k < kTextureSlots; ++k) {
        auto* caption = new QLabel(kCaptions[k], this);
        auto* spin = new QSpinBox(this);
        spin->setRange(0, kDesignedMaximum);
        spin->setValue(1);
        set_hint(spin, kHints[k]);
        auto* image = new QLabel(this);
        image->setFrameShape(QFrame::Box);
        // A whole cell of 64 x 64 inside the frame, so it shows pixel for pixel.
        image->setFixedSize(kImageSize + 2 * image->frameWidth(),
                            kImageSize + 2 * image->frameWidth());
        image->setAlignment(Qt::AlignCenter);
        const int row = (k / 2) * 3, column = k % 2;
        grid->addWidget(caption, row, column);
        grid->addWidget(spin, row + 1, column);
        grid->addWidget(image, row + 2, column, Qt::AlignHCenter | Qt::AlignTop);
        spins_[static_cast<size_t>(k)] = spin;
        images_[static_cast<size_t>(k)] = image;
        connect(spin, &QSpinBox::valueChanged, this, [this, k] { texture_changed(k); });
    }
    grid->setRowStretch(2, 1);
    grid->setRowStretch(5, 1);
}

void TFtextures::texture_changed(int k) {
    selected_texture(tools(), static_cast<TextureSlot>(k)) = spin(k)->value();
    show_texture(k);
}

void TFtextures::show_texture(int k) {
    // Nothing to show before a base level is loaded.
    if (!form_.base_level().is_loaded()) return;
    QLabel* label = image(k);
    const int value = spin(k)->value();
    if (value <= 0) {
        label->clear();
        return;
    }
    const Bitmap& picture = texture_image(value - 1, form_.base_view().texture_table, true);
    QImage shown = to_qimage(picture);
    // A picture larger than the frame is scaled down to fit; any other shows at its own size.
    const QSize room = label->contentsRect().size();
    if (shown.width() > room.width() || shown.height() > room.height())
        shown = shown.scaled(room, Qt::KeepAspectRatio, Qt::FastTransformation);
    label->setPixmap(QPixmap::fromImage(shown));
}

void TFtextures::refresh() {
    // Texture numbers count from 1, so the last texture is texture_count itself.
    const int maximum = form_.base_level().is_loaded()
                            ? form_.base_view().texture_table.texture_count
                            : kDesignedMaximum;
    for (int k = 0; k < kTextureSlots; ++k) {
        const QSignalBlocker block(spin(k));
        show_in_range(spin(k), selected_texture(tools(), static_cast<TextureSlot>(k)), 0, maximum);
        show_texture(k);
    }
}

}  // namespace rw
