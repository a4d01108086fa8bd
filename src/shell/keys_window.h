/*
 * Keeps the guide as a fixed table of display lines and declares the window that shows it. The
 * window's constructor joins the table, in order, into a single text.
 */
#pragma once
// "Keys Guide.": the mouse and key commands of the view, the geometry modes and the texture
// panels, as a read-only text that stays above the main window.

#include <QWidget>
#include <array>

class QPlainTextEdit;

namespace rw {

class TForm1;

// The count 35 must equal the number of lines. More initialisers than the count do not compile,
// and fewer leave null entries at the end that would still be joined. The last line is two
// adjacent literals that make one entry. The runs of spaces inside each line pad the key away from
// its action.
inline constexpr std::array<const char*, 35> kKeysGuideLines = {
    "     ******   ROOMWRIGHT V 2.00 'S KEYS GUIDE. ********",
    "",
    "- Right Mouse Button                                Rotate de Room.",
    "- Shift + Right Mouse Button                     PAN the Room.",
    "- Ctrl + Right Mouse Button                       Zoom In/Out the room.",
    "",
    "In Primary Geometry edit mode:",
    "=========================",
    "- Click                                                Put curent selected shape at Floor",
    "- Shift + Click                                     Put curent selected shape at Ceiling",
    "- CTRL + Click                                   Get sector  properties and select/copy.",
    "- ALT + Click                                      Paste current Copied floor sector.",
    "- Shift + ALT + Click                           Paste current Copied Ceiling sector.",
    "- Shift + Ctrl + Click                             Put Portal View position.",
    "- Shift + Ctrl + Alt + Click                     Put Lara's Start Position. ",
    "",
    "In Secoundary Geometry edit mode:",
    "============================",
    "- Click                                                Select/Unselect sector",
    "- Shift + Click                                     Mark begin/end block.",
    "",
    "At Textures Panels",
    "================",
    "- Click                                   Select Floor Top Texture",
    "- Right click                          Select Floor-wall Texture ",
    "- Shift+click                          Select Ceiling Top Texture",
    "- Shift+right click                  Select Ceiling-wall texture.",
    "",
    "When Render Windows is focused:",
    "============================",
    "- Cursor key UP            Increase  heigh selector floor at current sector.",
    "- Cursor key DOWN     Decrease heigh selector  floor at current sector.",
    "- Shift+ Cursor key UP            Decrease  heigh selector ceiling at current sector.",
    "- Shift+ Cursor key DOWN     Increase heigh selector  ceiling at current sector.",
    "------------------------------------ END TEXT "
    "-----------------------------------------------------------",
};

// A tool window whose parent is the main form, so it is destroyed with it and, being a Qt::Tool,
// floats above it.
class Tfkeys : public QWidget {
  public:
    explicit Tfkeys(TForm1& form);
    // Created by the constructor and owned by the window, so it is never null afterwards.
    QPlainTextEdit* Memo1 = nullptr;
};

}  // namespace rw
