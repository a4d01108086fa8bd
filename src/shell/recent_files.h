#pragma once
// The recent-file list: up to five project paths, most recent first.

#include <string>
#include <vector>

namespace rw {

inline constexpr size_t kRecentFileLimit = 5;

// Puts `path` at the top of the list: a path already listed moves there, a new one is inserted
// and the oldest beyond five falls off. Paths are compared exactly, letter case included, since
// two files may differ only in case. An empty path changes nothing.
void AddRecentFile(std::vector<std::string>& list, const std::string& path);

// The caption of a recent file's menu item: the path as it stands, with every `&` doubled so
// that none of its letters is taken for an accelerator.
std::string RecentFileCaption(const std::string& path);

}  // namespace rw
