/*
 * Command-line tool that compiles a script file into a level, or reports a level's item and camera
 * counts. run_cuecomp answers --help and --version alone and passes everything else to run. run
 * checks the argument count and file existence, then loads the level. With one argument it prints
 * the counts; otherwise it compiles args[1] into the level and saves it as args[2]. Progress and
 * usage go to out, failure causes to err, and out is flushed before the exit code is returned.
 */
#include "cuecomp/cuecomp_program.h"

#include <filesystem>
#include <ostream>

#include "levelfile/errors.h"
#include "levelfile/level_file.h"
#include "levelfile/trlevel.h"
#include "roomwright_version.h"
#include "script/script_compiler.h"

namespace rw {

namespace {

// Printed at the start of every run and by --help, but not by --version.
constexpr const char* kBanner =
    "VO Viradudir Aridezuv. Version 2.03, Compile a SCP file to a TR level.\n\n";

void print_usage(std::ostream& out) {
    out << "Sintax: Cuecomp EmptyLevel Scriptfile Newlevel\n"
        << "\n"
        << "Example: Cuecomp empty.phd level2.scp level2.phd\n"
        << "\n"
        << "Type: Cuecomp LevelFile\n"
        << "for find out how much Items & Cameras the level has.\n";
}

// --help: the banner and the usage as the program prints them without arguments, then the
// two options.
void print_help(std::ostream& out) {
    out << kBanner;
    print_usage(out);
    out << "\n"
        << "  --help      show this text\n"
        << "  --version   show the version\n";
}

// The error_code overload makes a filesystem error count as "not found" instead of throwing.
bool file_exists(const std::string& name, std::ostream& out) {
    std::error_code ec;
    if (std::filesystem::exists(name, ec)) return true;
    out << "File " << name << " Not Found!.\n";
    return false;
}

// Failure comes either as a status code with a cause or as a thrown FileError; both end with the
// same line on out and the cause on err.
bool load(Ttrlevel& level, const std::string& name, std::ostream& out, std::ostream& err) {
    std::string cause;
    try {
        if (load_level(level, name, &cause) == kLoadOk) return true;
        cause = name + ": " + cause;
    } catch (const FileError& e) {
        cause = e.what();  // names its file already
    }
    out << "Error Opening the Level file!.\n\n";
    err << cause << "\n";
    return false;
}

// A level that cannot be written has no message of the program's own: only its cause is
// reported, on the error stream.
bool save(Ttrlevel& level, const std::string& name, std::ostream& err) {
    std::string cause;
    try {
        if (save_level(level, name, &cause) == kSaveOk) return true;
        cause = name + ": " + cause;
    } catch (const FileError& e) {
        cause = e.what();
    }
    err << cause << "\n";
    return false;
}

// 0 or 2 arguments give usage, 1 reports counts, and 3 or more compile; arguments past the third
// are ignored.
int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    out << kBanner;
    if (args.empty() || args.size() == 2) {
        print_usage(out);
        return kCuecompUsage;
    }
    // Checked before loading, so a missing file gets "Not Found" rather than the open error.
    if (!file_exists(args[0], out)) return kCuecompFailed;

    out << "Opening the file...\n";
    Ttrlevel level;
    if (!load(level, args[0], out, err)) return kCuecompFailed;
    if (args.size() == 1) {
        out << "Items used in this level:" << level.num_items << "\n"
            << "Cameras used in this level:" << level.num_cameras << "\n";
        return kCuecompOk;
    }
    if (!file_exists(args[1], out)) return kCuecompFailed;

    out << "Compiling the Commands scripts...\n";
    ScriptCompiler compiler;
    try {
        // A nonzero result means a script error: its line number and text go to out, and nothing
        // is saved.
        if (compiler.scp_compile(args[1], level) != 0) {
            out << "Error at line " << compiler.scp_line_number() << "\n"
                << compiler.scp_error() << "\n";
            return kCuecompFailed;
        }
    } catch (const FileError& e) {
        err << e.what() << "\n";
        return kCuecompFailed;
    }
    // Only a level that compiled without error reaches the save.
    if (!save(level, args[2], err)) return kCuecompFailed;
    out << "Done.\n";
    return kCuecompOk;
}

}  // namespace

int run_cuecomp(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // Either option alone; a level file of that name is reached as ./--help.
    if (args.size() == 1 && args[0] == "--help") {
        print_help(out);
        out.flush();
        return kCuecompOk;
    }
    if (args.size() == 1 && args[0] == "--version") {
        out << "cuecomp 2.03 (Roomwright " RW_VERSION ")\n";
        out.flush();
        return kCuecompOk;
    }
    const int code = run(args, out, err);
    out.flush();
    return code;
}

}  // namespace rw
