#pragma once
// The base level's static meshes with a preview, and the current room's ornaments.

#include "shell/tool_window.h"
#include "view/gl_camera.h"
#include "view/gl_panel.h"
#include "view/gl_viewport.h"

class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace rw {

class Tfstatic_mesh : public ToolWindow {
  public:
    explicit Tfstatic_mesh(TForm1& form);
    ~Tfstatic_mesh() override;

    void refresh() override;
    void BaseLevelChanged() override;

    // Handlers.
    void CenterClick();    // "Center"
    void ListBox1Click();  // a line of the mesh list
    void PCorrectClick();  // "P. Correct"
    void EnabledClick();   // "Enabled"
    void ReplaceClick();
    void RotateClick();
    void DeleteClick();

    // The preview: its own panel and viewport, sharing textures and lists with the main view.
    TGLViewport& preview() { return viewport_; }
    TGLPanel& preview_panel() { return *Panel1; }

    QListWidget* mesh_list() const { return ListBox1; }
    QCheckBox* auto_box() const { return auto_; }
    QCheckBox* perspective_box() const { return perspective_; }
    QPushButton* enabled_button() const { return enabled_; }
    QSpinBox* high_spin() const { return SpinEdit1; }
    QSpinBox* colour_spin(int k) const;  // 0 red, 1 green, 2 blue
    QComboBox* alignment_list() const { return alignment_; }

  private:
    void create_controls();
    void connect_value_controls();
    // The preview's DrawProc: the selected static mesh, centred.
    void draw_selected_mesh();
    // The mesh list entry of the selected static mesh, or -1 when none is selected.
    int selected_entry();
    void keep_box_in_sight();

    TGLPanel* Panel1 = nullptr;  // owned by its window container
    TGLViewport viewport_;
    TGLCamera camera_;
    bool perspective_flag_ = false;

    QListWidget* ListBox1 = nullptr;
    QCheckBox* auto_ = nullptr;
    QCheckBox* perspective_ = nullptr;
    QPushButton* enabled_ = nullptr;
    QSpinBox* SpinEdit1 = nullptr;  // "High"
    QSpinBox* SpinEdit2 = nullptr;  // red
    QSpinBox* SpinEdit3 = nullptr;  // green
    QSpinBox* SpinEdit4 = nullptr;  // blue
    QComboBox* alignment_ = nullptr;
};

}  // namespace rw
