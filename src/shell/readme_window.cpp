#include "shell/readme_window.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "shell/data_files.h"
#include "shell/main_form.h"

namespace rw {

namespace {

// A guide is a few hundred kilobytes at most; a larger file is shown up to here.
constexpr qint64 kLargestReadme = 4 << 20;

}  // namespace

std::string ReadmeText(const std::vector<std::string>& folders) {
    for (const std::string& folder : folders) {
        const QString path = QDir(QString::fromStdString(folder)).filePath(kReadmeFileName);
        if (!QFileInfo(path).isFile()) continue;  // never a pipe or a device
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) return file.read(kLargestReadme).toStdString();
    }
    std::string text = std::string("The user's guide, ") + kReadmeFileName +
                       ", was not found. Roomwright looked for it in:\n\n";
    for (const std::string& folder : folders)
        text += "    " + folder + "\n";
    text += "\nReinstalling Roomwright puts it back. The keys are listed under Help, Keys Guide.\n";
    return text;
}

Tfreadme::Tfreadme(TForm1& form) : QDialog(&form) {
    setObjectName("freadme");
    setWindowTitle("freadme");
    resize(780, 560);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setReadOnly(true);
    // Fixed pitch, so that the guide's columns line up as the text file has them.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(13);
    Memo1->setFont(font);
    layout->addWidget(Memo1);
    FormCreate();
}

void Tfreadme::FormCreate() {
    Memo1->setPlainText(QString::fromStdString(ReadmeText(DataFolders())));
}

}  // namespace rw
