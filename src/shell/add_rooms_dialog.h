#pragma once
// The room dialog of "Add" and "Properties": a room's size, name, position, flags, ambient light
// and default textures. It shows and takes back the editing core's dialog values, which keep what
// was last entered between uses.

#include <QDialog>

#include "document/tool_values.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace rw {

class TFadd_rooms : public QDialog {
  public:
    explicit TFadd_rooms(QWidget* parent);

    // Shows the values; `properties` gives the caption "Room Properties" and shows "ReBuild",
    // otherwise the caption is "Add New Room" and "ReBuild" is hidden.
    void FillFrom(const RoomDialogValues& values, bool properties);
    // The values as the controls hold them.
    void StoreInto(RoomDialogValues& values) const;

    QSpinBox *SpinEdit1, *SpinEdit2, *SpinEdit4;    // "Long", "Width", "Heigth "
    QLineEdit* Edit1;                               // "Room's Name"
    QSpinBox *SpinEdit10, *SpinEdit3, *SpinEdit11;  // X, Y, Z
    QCheckBox *CheckBox6, *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4;
    QSpinBox* SpinEdit5;  // "Ambient Ligtht"
    QSpinBox *SpinEdit6, *SpinEdit8, *SpinEdit7,
        *SpinEdit9;        // floor top, walls; ceiling top, walls
    QCheckBox* CheckBox5;  // "ReBuild"
    QPushButton *OkButton, *CancelButton;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void create_controls();
};

}  // namespace rw
