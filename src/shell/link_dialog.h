#pragma once
// "Automatic Room Linking": asks on which side of the current room the "Neighbor" room lies.

#include <QDialog>

#include "document/room_linking.h"

class QComboBox;
class QPushButton;

namespace rw {

class TFlink : public QDialog {
  public:
    explicit TFlink(QWidget* parent);

    // The chosen item, "At Front" .. "At Up".
    LinkSide side() const;

    QComboBox* ComboBox1;
    QPushButton* Button1;  // "LINK"
    QPushButton* Button2;  // "CANCEL"

  protected:
    void showEvent(QShowEvent* event) override;
};

}  // namespace rw
