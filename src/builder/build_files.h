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

}  // namespace rw
