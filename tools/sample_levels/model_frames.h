#pragma once
// The sample models' keyframes in each game version's frame form: the posed model's box, the
// first joint's offset, then one rotation per mesh.

#include <cstdint>
#include <vector>

#include "mesh_shapes.h"
#include "models.h"

namespace rw::samples {

// 16-bit words of one keyframe of a model: its frame size in the version.
int frame_words(const ModelPlan& model, int32_t game_version);

// One keyframe as stored by the version; `shapes` is indexed by mesh pointer.
std::vector<int16_t> encode_keyframe(const ModelPlan& model, const Keyframe& frame,
                                     const std::vector<MeshShape>& shapes, int32_t game_version);

}  // namespace rw::samples
