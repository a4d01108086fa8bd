/*
 * Builds the about dialog: a label with the decoded picture found by FindDataFile, or a text
 * saying why it is missing, then the name, a one-line purpose and an OK button. Every widget is
 * created with the dialog as parent, so Qt deletes them with it.
 */
#include "shell/about_window.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <string>

#include "localisation/window_texts.h"
#include "shell/data_files.h"
#include "shell/jpeg_picture.h"
#include "shell/main_form.h"

namespace rw {

namespace {

QImage image_of(const Bitmap& picture) {
    // Copies the bitmap pixel by pixel into three-byte RGB888 rows in r, g, b order. Writes go
    // through scanLine because a row may be padded beyond width*3 bytes.
    QImage image(picture.width(), picture.height(), QImage::Format_RGB888);
    for (int y = 0; y < picture.height(); ++y) {
        uchar* row = image.scanLine(y);
        for (int x = 0; x < picture.width(); ++x) {
            const Rgb c = picture.pixel(x, y);
            row[x * 3] = c.r, row[x * 3 + 1] = c.g, row[x * 3 + 2] = c.b;
        }
    }
    return image;
}

}  // namespace

TAboutBox::TAboutBox(TForm1& form) : QDialog(&form) {
    setObjectName("AboutBox");
    setWindowTitle("About Roomwright");
    auto* layout = new QVBoxLayout(this);
    Image1 = new QLabel(this);
    Image1->setAlignment(Qt::AlignCenter);
    keep_untranslated(*Image1);  // the picture, or why it is missing
    const std::string path = FindDataFile(kAboutPictureName);
    Bitmap picture;
    // The preset text is what the label shows when FindDataFile gives an empty path and
    // load_jpeg_file is never called.
    std::string error = std::string(kAboutPictureName) + " is missing";
    if (!path.empty() && load_jpeg_file(path, picture, error)) {
        Image1->setPixmap(QPixmap::fromImage(image_of(picture)));
    } else {
        Image1->setText(QString::fromStdString("(no picture: " + error + ")"));
    }
    layout->addWidget(Image1);
    auto* name = new QLabel("<b>Roomwright</b> version 2.0", this);
    name->setAlignment(Qt::AlignCenter);
    layout->addWidget(name);
    auto* purpose = new QLabel("A level editor for the classic Tomb Raider games.", this);
    purpose->setAlignment(Qt::AlignCenter);
    layout->addWidget(purpose);
    OKButton = new QPushButton("OK.", this);
    // OK only accepts the dialog; it carries no result.
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(OKButton, 0, Qt::AlignHCenter);
}

}  // namespace rw
