#pragma once
// Selection mode and the tools that act on the selected sectors: adjusters, random shapes, triangle
// pairs.

#include <array>
#include <functional>

#include "shell/tool_window.h"

class QPushButton;
class QRadioButton;
class QToolButton;

namespace rw {

// An up-down pair of arrows: the up arrow reports +1, the down arrow -1.
class UpDown : public QWidget {
  public:
    UpDown(QWidget* parent, const char* name, std::function<void(int)> clicked);
    QToolButton* up() const { return up_; }
    QToolButton* down() const { return down_; }

  private:
    QToolButton* up_;
    QToolButton* down_;
};

class TFsecoundary_Geometry : public ToolWindow {
  public:
    explicit TFsecoundary_Geometry(TForm1& form);

    void refresh() override;

    // Handlers.
    void SpeedButton1Click();  // "Select Mode"
    void SpeedButton2Click();  // "Reset All"
    void SideClick(AdjustSide side);
    void UpDown1Click(int d);  // "Floor-->"
    void UpDown2Click(int d);  // "<--Ceiling"
    void Button1Click();       // "Random" floor
    void Button2Click();       // "Random" ceiling
    void SurfaceClick(bool ceiling);
    void SpeedButton3Click();  // triangle pairs of split kind 1
    void SpeedButton4Click();  // ... of split kind 2
    void TriangleClick(AdjustTriangle triangle);

  private:
    void create_controls();

    QPushButton* SpeedButton1 = nullptr;
    std::array<QRadioButton*, 5> sides_{};      // indexed by AdjustSide
    std::array<QRadioButton*, 3> triangles_{};  // indexed by AdjustTriangle
    QRadioButton* RadioButton6 = nullptr;       // "Floor"
    QRadioButton* RadioButton7 = nullptr;       // "Ceiling"
};

}  // namespace rw
