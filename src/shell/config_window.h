#pragma once
// "Config options": the OpenGL driver's own description and the colour bits of the views.

#include <QDialog>

class QLabel;
class QRadioButton;

namespace rw {

class TForm1;

class TFconfig : public QDialog {
  public:
    explicit TFconfig(TForm1& form);

    // Ticks the radio button of `bits` (16, 24 or 32); none for another value.
    void ShowColourBits(int bits);

    // Handlers.
    void FormActivate();  // the driver strings of the context current now
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void Button1Click();

    QLabel* vendor() const { return values_[0]; }
    QLabel* renderer() const { return values_[1]; }
    QLabel* version() const { return values_[2]; }
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton3 = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    TForm1& form_;
    QLabel* values_[3] = {nullptr, nullptr, nullptr};
};

}  // namespace rw
