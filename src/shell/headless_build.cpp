/*
 * Builds a project's level with no window, writing the build's log lines to one stream and its
 * messages to another and giving the result as an exit code. run_headless_build checks the shape
 * of the arguments and passes the path to build_project. build_project reads the project, checks
 * that it names both levels, then runs build_level. A failure anywhere along the way, whether
 * returned or thrown, ends as kHeadlessNotWritten.
 */
#include "shell/headless_build.h"

#include <exception>
#include <memory>

#include "builder/build_files.h"
#include "builder/build_level.h"
#include "document/project_file.h"
#include "levelfile/errors.h"

namespace rw {

namespace {

class StreamLog : public LogSink {
  public:
    explicit StreamLog(std::ostream& out) : out_(out) {}
    // Flushing after each line lets whoever reads the output follow a long build while it runs.
    void add_line(const std::string& line) override { out_ << line << '\n' << std::flush; }

  private:
    std::ostream& out_;
};

class StreamMessages : public MessageSink {
  public:
    explicit StreamMessages(std::ostream& err) : err_(err) {}
    void show_message(const std::string& text) override { err_ << text << '\n' << std::flush; }

  private:
    std::ostream& err_;
};

// The build window only builds when both of its bold fields are filled in.
bool names_both_levels(const LevelDocument& doc, std::ostream& err) {
    // The path is trimmed first, so a path of only spaces counts as no level.
    if (trimmed(doc.base_level_path.view()).empty()) {
        err << "The project names no base level\n";
        return false;
    }
    if (trimmed(doc.new_level_path.view()).empty()) {
        err << "The project names no new level\n";
        return false;
    }
    return true;
}

}  // namespace

bool wants_headless_build(const std::vector<std::string>& args) {
    return args.size() >= 2 && args[1] == "--build";
}

int run_headless_build(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // Exactly three arguments are needed: the program, --build and the project; any other count
    // prints the usage.
    if (args.size() != 3 || args[1] != "--build") {
        err << kHeadlessUsageText << '\n';
        return kHeadlessUsage;
    }
    return build_project(args[2], out, err);
}

int build_project(const std::string& project_path, std::ostream& out, std::ostream& err) {
    StreamLog log(out);
    StreamMessages messages(err);
    try {
        auto doc = std::make_unique<LevelDocument>();
        // Any nonzero result from reading the project counts as failure.
        if (ReadProjectFile(*doc, project_path, &messages) != 0) return kHeadlessNotWritten;
        if (!names_both_levels(*doc, err)) return kHeadlessNotWritten;
        auto level = std::make_unique<Ttrlevel>();
        ScriptCompiler compiler;
        const bool written = build_level(*doc, *level, "", compiler,
                                         {&log, nullptr, &messages, nullptr}, project_path);
        return written ? kHeadlessWritten : kHeadlessNotWritten;
    } catch (const FileError& e) {
        err << e.what() << '\n';
    } catch (const std::exception& e) {
        err << project_path << ": " << e.what() << '\n';
    }
    return kHeadlessNotWritten;
}

}  // namespace rw
