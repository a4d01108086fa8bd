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
    // Added at the end and turned to the front: GCC 12 at -O3 sees a null pointer in an
    // insert at the front of a vector that may be empty.
    list.push_back(path);
    std::rotate(list.begin(), list.end() - 1, list.end());
    if (list.size() > kRecentFileLimit) list.resize(kRecentFileLimit);
}

std::string RecentFileCaption(const std::string& path) {
    std::string caption;
    caption.reserve(path.size());
    for (const char c : path) {
        caption += c;
        if (c == '&') caption += '&';
    }
    return caption;
}

}  // namespace rw
