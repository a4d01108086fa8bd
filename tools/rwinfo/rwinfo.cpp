/*
 * Parses rwinfo's command line and hands the single file it names to the printer for that file's
 * kind, returning the printer's status. --help and --version count only when they are the sole
 * argument. Otherwise --full may appear once, and exactly one argument that does not start with
 * '-' names the file. Any std::exception a printer throws becomes one "rwinfo: " line on err and
 * the kFailed status.
 */
#include "rwinfo.h"

#include <exception>

#include "file_kind.h"
#include "level_info.h"
#include "mesh_info.h"
#include "project_info.h"
#include "roomwright_version.h"

namespace rw::info {

namespace {

constexpr const char* kUsageText = "usage: rwinfo [--full] FILE\n";
constexpr const char* kHelpText =
    "usage: rwinfo [--full] FILE\n"
    "       rwinfo --help | --version\n"
    "\n"
    "Prints a JSON description of a Roomwright project (.rmw), a game level (.phd, .tub,\n"
    ".tr2, .trg, .tr4, .trc) or a Polysmith mesh file (.msh).\n"
    "\n"
    "  --full      the whole content as well: every sector, portal view, ornament, item,\n"
    "              camera and floor-data word\n"
    "  --help      show this text\n"
    "  --version   show the version\n";

}  // namespace

int run_rwinfo(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() == 1 && args[0] == "--help") {
        out << kHelpText;
        return kPrinted;
    }
    if (args.size() == 1 && args[0] == "--version") {
        out << "rwinfo (Roomwright) " RW_VERSION "\n";
        return kPrinted;
    }
    bool full = false;
    std::string path;
    for (const std::string& arg : args) {
        // A second --full, any other dash argument, a second path or an empty argument all fall to
        // the usage error; for example "--full a.tr2 --full" fails on its third argument.
        if (arg == "--full" && !full) {
            full = true;
        } else if (path.empty() && !arg.empty() && arg[0] != '-') {
            path = arg;
        } else {
            err << kUsageText;
            return kUsage;
        }
    }
    // Reached with no arguments at all, or with --full alone.
    if (path.empty()) {
        err << kUsageText;
        return kUsage;
    }
    try {
        switch (file_kind_of(path)) {
            case FileKind::kProject:
                return print_project_info(path, full, out, err);
            case FileKind::kLevel:
                return print_level_info(path, full, out, err);
            case FileKind::kMeshFile:
                return print_mesh_info(path, full, out, err);
            case FileKind::kUnknown:
                break;
        }
        // Only kUnknown breaks out of the switch to get here; every known kind returns inside it.
        err << "rwinfo: " << path
            << ": unknown kind of file (known: .rmw, .phd, .tub, .tr2, .trg, .tr4, .trc, .msh)\n";
        return kUsage;
    } catch (const std::exception& e) {
        err << "rwinfo: " << e.what() << '\n';
        return kFailed;
    }
}

}  // namespace rw::info
