#include "shell/recent_files.h"

#include <algorithm>

namespace rw {

void AddRecentFile(std::vector<std::string>& list, const std::string& path) {
    if (path.empty()) return;
    const auto listed = std::find(list.begin(), list.end(), path);
    if (listed != list.end()) {
        std::rotate(list.begin(), listed, listed + 1);
        return;
    }
    list.insert(list.begin(), path);
    if (list.size() > kRecentFileLimit) list.resize(kRecentFileLimit);
}

}  // namespace rw
