#pragma once
// The base level's animated texture ranges with a cycling preview.

#include "document/animated_textures.h"
#include "shell/tool_window.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QTimer;

namespace rw {

class TFanimated : public ToolWindow {
  public:
    explicit TFanimated(TForm1& form);

    void BaseLevelChanged() override;

    // Handlers.
    void ListBox1Click();
    void Timer1Timer();  // every 100 ms, for the whole run
    void Image1MouseDown(TextureClickButton button, bool shift);
    void OriginalSizeClick();  // "Original size"
    void CloseClick() { close(); }

    QListWidget* range_list() const { return ListBox1; }
    QLabel* preview() const { return Image1; }
    QCheckBox* original_size_box() const { return original_size_; }
    QTimer* timer() const { return Timer1; }
    const AnimatedTextureList& ranges() const { return list_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void show_frame();

    AnimatedTextureList list_;
    Bitmap frame_;  // the picture of the frame shown
    QListWidget* ListBox1 = nullptr;
    QLabel* Image1 = nullptr;
    QCheckBox* original_size_ = nullptr;
    QTimer* Timer1 = nullptr;
};

}  // namespace rw
