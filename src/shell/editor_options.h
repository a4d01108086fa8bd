#pragma once
// What the editor is asked to open from its command line:
//   roomyard [PROJECT.rmw] [--base LEVEL] [--room N] [--neighbour N] [--check-data]

#include <optional>
#include <string>
#include <vector>

namespace rw {

struct EditorOptions {
    std::string project_path;  // empty: start with an empty document
    std::string base_level;    // empty: the project's own base level
    int room = 0;              // 0: the project's current room
    int neighbour = 0;         // 0: none
    // Start, say where the files read from beside the program were found, and quit.
    bool check_data = false;
};

inline constexpr const char* kEditorUsage =
    "usage: roomyard [PROJECT.rmw] [--base LEVEL] [--room N] [--neighbour N]\n"
    "       roomyard --build PROJECT.rmw\n"
    "       roomyard --check-data | --help | --version";

inline constexpr const char* kEditorHelp =
    "roomyard: the Roomwright level editor for the classic Tomb Raider games.\n"
    "\n"
    "  PROJECT.rmw     the project to open\n"
    "  --base LEVEL    open LEVEL as the base level instead of the project's own\n"
    "  --room N        make room N the current room\n"
    "  --neighbour N   show room N as the neighbour\n"
    "  --build         build the project's level without a window; the build log goes to\n"
    "                  standard output, and the exit code is 0 when the level was written\n"
    "  --check-data    start, say where the files read from beside the program were found,\n"
    "                  and quit; the exit code is 1 when one is missing\n"
    "  --help          show this text\n"
    "  --version       show the version\n";

// The options, or nothing (with the reason in `error`) when the arguments make no sense.
std::optional<EditorOptions> parse_editor_options(const std::vector<std::string>& args,
                                                  std::string& error);

}  // namespace rw
