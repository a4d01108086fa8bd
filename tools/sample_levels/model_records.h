#pragma once
// The sample models in a game version's tables: moveables, mesh trees, animations, state
// changes, dispatches and frames, each record laid out field by field as the version stores it.

#include "levelfile/trlevel.h"

namespace rw::samples {

// Fills the model tables for the level's game_version. The models' meshes are put by
// put_meshes.
void put_models(Ttrlevel& level);

}  // namespace rw::samples
