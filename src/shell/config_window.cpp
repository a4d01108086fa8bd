/*
 * Builds the "Config options" dialog: three labels show the OpenGL vendor, renderer and version
 * each time the dialog is shown, and three radio buttons pass 16, 24 or 32 colour bits to the main
 * form as soon as one is clicked. ShowColourBits ticks the button of a stored value; setChecked
 * sends no clicked signal, so that call never reaches the form. OK closes with accept.
 */
#include "shell/config_window.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "localisation/window_texts.h"
#include "shell/main_form.h"
#include "view/driver_info.h"

namespace rw {

TFconfig::TFconfig(TForm1& form) : QDialog(&form), form_(form) {
    setObjectName("Fconfig");
    setWindowTitle("Config options");
    resize(380, 300);
    auto* layout = new QVBoxLayout(this);

    auto* driver = new QGroupBox("Opengl driver info", this);
    auto* grid = new QGridLayout(driver);
    const char* captions[] = {"Vendor:", "Render:", "Version:"};
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(new QLabel(captions[i], driver), i, 0, Qt::AlignTop);
        // Each reads "None." until the first show fills it from current_driver_info.
        values_[i] = new QLabel("None.", driver);
        values_[i]->setWordWrap(true);
        values_[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        keep_untranslated(*values_[i]);  // the driver's own words
        grid->addWidget(values_[i], i, 1);
    }
    grid->setColumnStretch(1, 1);
    layout->addWidget(driver);

    auto* bits = new QGroupBox("Opengl Color Bits buffer Size", this);
    auto* radios = new QVBoxLayout(bits);
    RadioButton1 = new QRadioButton("16 Bits", bits);
    RadioButton2 = new QRadioButton("24 Bits", bits);
    RadioButton3 = new QRadioButton("32 Bits", bits);
    // 16 bits is ticked until ShowColourBits says otherwise.
    RadioButton1->setChecked(true);
    for (QRadioButton* radio : {RadioButton1, RadioButton2, RadioButton3})
        radios->addWidget(radio);
    connect(RadioButton1, &QRadioButton::clicked, this, [this] { RadioButton1Click(); });
    connect(RadioButton2, &QRadioButton::clicked, this, [this] { RadioButton2Click(); });
    connect(RadioButton3, &QRadioButton::clicked, this, [this] { RadioButton3Click(); });
    layout->addWidget(bits);

    layout->addWidget(new QLabel("Any changes will take effect next", this));
    layout->addWidget(new QLabel("time that you run Roomwright.", this));
    auto* ok = new QPushButton("OK", this);
    connect(ok, &QPushButton::clicked, this, [this] { Button1Click(); });
    layout->addWidget(ok, 0, Qt::AlignHCenter);
}

void TFconfig::ShowColourBits(int bits) {
    // Radio buttons of one parent are exclusive: none ticked needs exclusivity off a moment.
    for (QRadioButton* radio : {RadioButton1, RadioButton2, RadioButton3})
        radio->setAutoExclusive(false);
    // bits 24 ticks only "24 Bits"; 15 leaves all three unticked.
    RadioButton1->setChecked(bits == 16);
    RadioButton2->setChecked(bits == 24);
    RadioButton3->setChecked(bits == 32);
    for (QRadioButton* radio : {RadioButton1, RadioButton2, RadioButton3})
        radio->setAutoExclusive(true);
}

void TFconfig::showEvent(QShowEvent* event) {
    // Refreshed before the base class shows the dialog, so the labels never appear with older
    // text.
    FormActivate();
    QDialog::showEvent(event);
}

void TFconfig::FormActivate() {
    const GlDriverInfo info = current_driver_info();
    values_[0]->setText(QString::fromStdString(info.vendor));
    values_[1]->setText(QString::fromStdString(info.renderer));
    values_[2]->setText(QString::fromStdString(info.version));
}

// The views take the new depth at the next start; textures uploaded from now on already do.
void TFconfig::RadioButton1Click() {
    form_.set_colour_bits(16);
}

void TFconfig::RadioButton2Click() {
    form_.set_colour_bits(24);
}

void TFconfig::RadioButton3Click() {
    form_.set_colour_bits(32);
}

void TFconfig::Button1Click() {
    accept();
}

}  // namespace rw
