#pragma once
// Picture buttons that show the tool windows and build the level.

#include "shell/tool_window.h"

class QTabWidget;
class QToolButton;

namespace rw {

class TFMain_tools : public ToolWindow {
  public:
    explicit TFMain_tools(TForm1& form);

    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void SpeedButton7Click();
    // Builds at once when the project names both the base level and the new level; otherwise
    // opens the build window as "Build &Level" does.
    void SpeedButton8Click();
    void SpeedButton9Click();

    QTabWidget* PageControl1 = nullptr;  // "Tools-1" and "Tools-2"
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    QToolButton* SpeedButton4 = nullptr;
    QToolButton* SpeedButton5 = nullptr;
    QToolButton* SpeedButton6 = nullptr;
    QToolButton* SpeedButton7 = nullptr;
    QToolButton* SpeedButton8 = nullptr;
    QToolButton* SpeedButton9 = nullptr;

  private:
    void show_window(QWidget* window);
};

}  // namespace rw
