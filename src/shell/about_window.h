#pragma once
// The about box: the program's picture (about.jpg beside the program, decoded with libjpeg),
// its name and version, and "OK.".

#include <QDialog>

class QLabel;
class QPushButton;

namespace rw {

class TForm1;

inline constexpr const char* kAboutPictureName = "about.jpg";

class TAboutBox : public QDialog {
  public:
    explicit TAboutBox(TForm1& form);

    QLabel* Image1 = nullptr;  // the picture, or why there is none
    QPushButton* OKButton = nullptr;
};

}  // namespace rw
