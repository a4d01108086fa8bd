#pragma once
// How a project file keeps the paths of its build settings. Each is a short string of 100
// characters, and paths on this platform often run longer: a path that does not fit is kept
// relative to the project's folder when that makes it fit, and refused otherwise, never cut.
// A stored relative path names a file in the project's folder, wherever the program runs.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/level_document.h"
#include "levelfile/sinks.h"

namespace rw {

inline constexpr size_t kStoredPathCapacity = 100;

// The name without the blanks and control characters at either end.
inline std::string trimmed(std::string_view s) {
    size_t begin = 0, end = s.size();
    while (begin < end && static_cast<unsigned char>(s[begin]) <= ' ')
        ++begin;
    while (end > begin && static_cast<unsigned char>(s[end - 1]) <= ' ')
        --end;
    return std::string(s.substr(begin, end - begin));
}

// The text to store for `path` in the project file `project_file` (empty: not saved yet): the
// path itself when it fits, else the path relative to the project's folder when that fits;
// nothing when neither does.
std::optional<std::string> PathToStore(const std::string& path, const std::string& project_file);

// The file a stored path names, trimmed: a relative one is taken from the folder of
// `project_file` (from the working folder while the project has no file). Empty stays empty.
std::string ResolveStoredPath(std::string_view stored, const std::string& project_file);

// The message that refuses a path too long to store.
std::string PathTooLongMessage(const std::string& path);

// Stores `path` in `field`; when it cannot fit, shows the refusal naming it and leaves the
// field as it was.
bool StorePath(ShortString<kStoredPathCapacity>& field, const std::string& path,
               const std::string& project_file, MessageSink* messages);

// The document's stored paths, in the order of the project file.
std::vector<ShortString<kStoredPathCapacity>*> StoredPaths(LevelDocument& doc);

// The project moves from `from` to `to` (Save As): every stored path is stored again so that it
// names the same file from the new folder. A path that cannot be is refused as StorePath does
// and keeps its text. False when any was refused.
bool RebaseStoredPaths(LevelDocument& doc, const std::string& from, const std::string& to,
                       MessageSink* messages);

}  // namespace rw
