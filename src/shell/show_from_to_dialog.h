#pragma once
// "Enter the room range to render": the first and the last room that Render Level draws.

#include <QDialog>

class QPushButton;
class QSpinBox;

namespace rw {

class Tshowfromto : public QDialog {
  public:
    explicit Tshowfromto(QWidget* parent);

    QSpinBox* SpinEdit1 = nullptr;   // first room, 1..255, 1 at start
    QSpinBox* SpinEdit2 = nullptr;   // last room, 1..255, 255 at start
    QPushButton* Button1 = nullptr;  // "OK"
    QPushButton* Button2 = nullptr;  // "Cancel"
};

}  // namespace rw
