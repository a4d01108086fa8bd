#pragma once
// The model records rwinfo --full prints for a game level: each moveable and each animation,
// decoded from the bytes the level stores them in. Field names are the record's own.

#include "json_writer.h"
#include "levelfile/trlevel.h"

namespace rw::info {

void write_moveables(JsonWriter& json, const Ttrlevel& level);
void write_animations(JsonWriter& json, const Ttrlevel& level);

}  // namespace rw::info
