/*
 * Reads the base level into a spare first, so a failed or throwing read leaves the caller's level
 * as it was, then drops the spare's rooms before moving it in.
 */
#include "builder/base_level.h"

#include <memory>

#include "levelfile/level_file.h"

namespace rw {

int load_base_level(Ttrlevel& level, const std::string& path, std::string* refusal) {
    auto spare = std::make_unique<Ttrlevel>();
    spare->gauge = level.gauge;
    const int result = load_level(*spare, path, refusal);
    if (result != kLoadOk) return result;
    spare->set_num_rooms(0);
    level = std::move(*spare);
    return kLoadOk;
}

}  // namespace rw
