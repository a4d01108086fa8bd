#pragma once
// The files the editor reads from beside itself (solid.bmp, readme.txt, about.jpg): in the
// program's own folder, as the build tree has them, or in the share folder of an installed
// program (bin/../share/roomwright).

#include <string>
#include <vector>

namespace rw {

// The folders searched, in order.
std::vector<std::string> DataFolders();

// The path of `name` in the first folder that has it; empty when none does.
std::string FindDataFile(const std::string& name);

}  // namespace rw
