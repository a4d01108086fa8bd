#include "shell/editor_app.h"

#include <QApplication>
#include <QMessageBox>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "shell/data_files.h"
#include "shell/editor_options.h"
#include "shell/jpeg_picture.h"
#include "shell/main_form.h"

namespace rw {

namespace {

// Window positions matter to the editor's layout, and Wayland ignores them: X11 (also through
// XWayland) comes first unless the user chose a platform.
void prefer_x11(const std::vector<std::string>& args) {
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) return;
    for (const std::string& a : args)
        if (a == "-platform" || a.rfind("-platform=", 0) == 0) return;
    qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}

// Each file the editor reads from beside itself, and where it was found; the about picture is
// decoded as the about box does.
int report_data_files(std::ostream& out) {
    int missing = 0;
    for (const char* name :
         {"solid.bmp", "readme.txt", "about.jpg", "en.lng", "fr.lng", "de.lng", "es.lng"}) {
        const std::string path = FindDataFile(name);
        Bitmap picture;
        std::string error;
        if (path.empty()) {
            out << name << ": not found\n";
            ++missing;
        } else if (std::string_view(name) == "about.jpg" && !load_jpeg_file(path, picture, error)) {
            out << name << ": " << error << '\n';
            ++missing;
        } else {
            out << name << ": " << path << '\n';
        }
    }
    if (missing > 0) {
        out << "searched:";
        for (const std::string& folder : DataFolders())
            out << ' ' << folder;
        out << '\n';
    }
    return missing > 0 ? 1 : 0;
}

}  // namespace

bool OpenGLUsable() {
    QOpenGLContext context;
    if (!context.create()) return false;
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface)) return false;
    const bool drawing = context.functions()->glGetString(GL_VERSION) != nullptr;
    context.doneCurrent();
    return drawing;
}

int run_editor(int argc, char** argv) {
    const std::vector<std::string> args(argv, argv + argc);
    std::string error;
    const auto options = parse_editor_options(args, error);
    if (!options) {
        std::cerr << "roomyard: " << error << '\n' << kEditorUsage << '\n';
        return 2;
    }
    prefer_x11(args);
    // The main view and the static mesh preview share their textures and display lists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    if (!OpenGLUsable()) {
        std::cerr << "roomyard: " << kNoOpenGLMessage << '\n';
        QMessageBox::critical(nullptr, kMainCaption, kNoOpenGLMessage);
        return 1;
    }
    TForm1 form(*options);
    if (options->check_data) return report_data_files(std::cout);
    form.show();
    form.ShowToolWindows();
    form.OfferRecovery();
    return QApplication::exec();
}

}  // namespace rw
