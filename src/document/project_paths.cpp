/*
 * Keeps build-setting paths inside fixed 100-character fields and turns them back into usable
 * paths. PathToStore tries the path as given, then relative to the project file's folder.
 * ResolveStoredPath reverses this by joining a relative entry onto that folder. StorePath adds the
 * refusal message. RebaseStoredPaths resolves each relative entry against the old project file and
 * stores it again for the new one.
 */
#include "document/project_paths.h"

#include <filesystem>

namespace rw {

namespace fs = std::filesystem;

namespace {

fs::path project_folder(const std::string& project_file) {
    std::error_code ec;
    // When absolute() fails, the path as given is used, so the folder is still derived without
    // throwing.
    const fs::path absolute = fs::absolute(fs::path(project_file), ec);
    return (ec ? fs::path(project_file) : absolute).lexically_normal().parent_path();
}

bool fits(const std::string& text) {
    return text.size() <= kStoredPathCapacity;
}

}  // namespace

std::optional<std::string> PathToStore(const std::string& path, const std::string& project_file) {
    if (fits(path)) return path;
    // A relative path that is too long cannot be shortened any further, and an unsaved project has
    // no folder to be relative to.
    if (project_file.empty() || !fs::path(path).is_absolute()) return std::nullopt;
    const fs::path relative =
        fs::path(path).lexically_normal().lexically_relative(project_folder(project_file));
    // lexically_relative gives an empty path when the two share no common root, for example
    // different root names.
    if (relative.empty() || !fits(relative.string())) return std::nullopt;
    return relative.string();
}

std::string ResolveStoredPath(std::string_view stored, const std::string& project_file) {
    const std::string name = trimmed(stored);
    if (name.empty() || project_file.empty() || fs::path(name).is_absolute()) return name;
    return (project_folder(project_file) / name).lexically_normal().string();
}

std::string PathTooLongMessage(const std::string& path) {
    return "The path " + path + " is too long to be kept in the project file (" +
           std::to_string(kStoredPathCapacity) +
           " characters at most, also relative to the project's folder)";
}

bool StorePath(ShortString<kStoredPathCapacity>& field, const std::string& path,
               const std::string& project_file, MessageSink* messages) {
    const auto text = PathToStore(path, project_file);
    if (!text) {
        if (messages != nullptr) messages->show_message(PathTooLongMessage(path));
        return false;
    }
    field.assign(*text);
    return true;
}

std::vector<ShortString<kStoredPathCapacity>*> StoredPaths(LevelDocument& doc) {
    return {&doc.base_level_path, &doc.items_table_path, &doc.mesh_file_path, &doc.script_path,
            &doc.new_level_path};
}

bool RebaseStoredPaths(LevelDocument& doc, const std::string& from, const std::string& to,
                       MessageSink* messages) {
    bool all_kept = true;
    for (ShortString<kStoredPathCapacity>* field : StoredPaths(doc)) {
        const std::string stored = trimmed(field->view());
        // Absolute entries name the same file from any folder, so only relative ones need
        // rebasing.
        if (stored.empty() || fs::path(stored).is_absolute()) continue;
        std::error_code ec;
        const fs::path file = fs::absolute(ResolveStoredPath(stored, from), ec);
        const std::string name = ec ? stored : file.lexically_normal().string();
        if (ResolveStoredPath(stored, to) == name) continue;
        // StorePath is called before the && so that every refused path shows its message, even
        // after an earlier refusal.
        all_kept = StorePath(*field, name, to, messages) && all_kept;
    }
    return all_kept;
}

}  // namespace rw
