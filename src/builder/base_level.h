#pragma once
// Loading a base level: the one rule for the editor's "Open Base" and the build's reload.

#include <string>

#include "levelfile/trlevel.h"

namespace rw {

// Reads the game level file `path` into a spare level and, only when it was read whole, puts it
// in `level` in place of the level held there, without its rooms (the editor keeps none of
// them). Returns load_level's result; on any failure, a thrown one included, `level` keeps the
// level it held. The spare reports its reading on `level`'s gauge.
int load_base_level(Ttrlevel& level, const std::string& path, std::string* refusal = nullptr);

}  // namespace rw
