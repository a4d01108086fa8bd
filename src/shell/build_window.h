#pragma once
// "Building new playable level": the build settings of the document, with "Build Level" (OK
// result, build), "OK" (store without building) and "Cancel" (store nothing).

#include <QDialog>
#include <string>

#include "document/level_document.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace rw {

class TForm1;

class Tfbuild : public QDialog {
  public:
    explicit Tfbuild(TForm1& form);

    // Shows the document's settings; stored relative paths appear as the files they name.
    void FillFrom(const LevelDocument& doc, const std::string& project_file);
    // Copies every control into the document (texts cut to their widths, paths by the project
    // file's path rules). A path that cannot be stored is named in a message and nothing is
    // changed: false.
    bool StoreInto(LevelDocument& doc, const std::string& project_file);

    void Button3Click();  // "Build Level"
    void Button8Click();  // "OK"
    void Button4Click();  // "Cancel"
    void Button1Click();  // "Browse" base level
    void Button2Click();  // "Browse" new level
    void Button5Click();  // "Browse" items table
    void Button6Click();  // "Browse" meshes file
    void Button7Click();  // "Browse" scripting file

    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7;
    QPushButton *Button1, *Button2, *Button3, *Button4, *Button5, *Button6, *Button7, *Button8;
    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3;
    QCheckBox* CheckBox1;  // "Do not Open Base " / "when open RMW file"

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    // Every path field can be stored; the first one that cannot is named in a message.
    bool paths_fit(const std::string& project_file);
    void browse(QLineEdit* field, const char* filter, bool new_file = false);

    TForm1& form_;
};

inline constexpr const char* kMeshFileFilter = "Polysmith Mesh file (*.msh)";
inline constexpr const char* kScriptFileFilter = "Scripting languaje program (*.scp)";
inline constexpr const char* kNewLevelFilter =
    "All Tomb Raider Files (*.phd,*.tub,*.tr2,*.tr4,*.trc) (*.phd *.tub *.tr2 *.tr4 *.trc)";
inline constexpr const char* kItemsTableFilter = "Items table (*.itm)";

}  // namespace rw
