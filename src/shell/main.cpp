// roomyard: the level editor. With --build it builds a project's level without a window: no
// Qt application is made then, so the build needs no display.

#include <iostream>
#include <string>
#include <vector>

#include "roomwright_version.h"
#include "shell/editor_app.h"
#include "shell/editor_options.h"
#include "shell/headless_build.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv, argv + argc);
    if (args.size() == 2 && args[1] == "--help") {
        std::cout << rw::kEditorUsage << "\n\n" << rw::kEditorHelp;
        return 0;
    }
    if (args.size() == 2 && args[1] == "--version") {
        std::cout << "roomyard (Roomwright) " RW_VERSION "\n";
        return 0;
    }
    if (rw::wants_headless_build(args)) return rw::run_headless_build(args, std::cout, std::cerr);
    return rw::run_editor(argc, argv);
}
