#pragma once
// How the build treats the file names of its settings.

#include <filesystem>
#include <string>
#include <string_view>

#include "document/project_paths.h"  // trimmed

namespace rw {

// A regular file of that name exists; a folder or nothing does not count.
inline bool file_exists(const std::string& name) {
    std::error_code ec;
    return !name.empty() && std::filesystem::is_regular_file(name, ec);
}

// How the log names a stored path: as the project stores it, unless it is relative and names a
// file of the project's folder, which the log then names in full.
inline std::string logged_path(std::string_view stored, const std::string& resolved) {
    return resolved == trimmed(stored) ? std::string(stored) : resolved;
}

}  // namespace rw
