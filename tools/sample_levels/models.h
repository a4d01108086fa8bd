#pragma once
// The sample moveables' models and animations, independent of any game version's records:
// which meshes a model joins, how its mesh tree hangs them together and how its one animation
// poses them. models_records.h turns them into a version's tables.

#include <array>
#include <cstdint>
#include <vector>

namespace rw::samples {

// Angles count 4096 to a full turn, the finest the versions store.
inline constexpr int kFullTurn = 4096;

// How a frame stores a joint's rotation from code 3 on (codes 1-2 know only the first form).
enum class RotationForm { kThreeAxes, kYAxisOnly };

struct MeshTreeNode {
    int32_t flags;                  // 1: pop the parent from the stack; 2: push it first
    std::array<int32_t, 3> offset;  // from the parent's joint
};

// The sample's joints turn about their own vertical axes only, so a pose is one yaw per mesh.
struct Keyframe {
    std::array<int16_t, 3> offset;  // of the first mesh's joint
    std::vector<int> yaw;           // per mesh
};

struct DispatchPlan {
    int16_t low, high;  // frame numbers of this animation
    int16_t next_animation, next_frame;
};

struct StateChangePlan {
    uint16_t state_id;
    std::vector<DispatchPlan> dispatches;
};

struct AnimationPlan {
    uint16_t state_id;
    uint8_t frame_rate;
    uint16_t frame_start;
    std::vector<Keyframe> keyframes;  // every frame_rate-th frame from frame_start
    std::vector<StateChangePlan> state_changes;

    uint16_t frame_end() const {
        return static_cast<uint16_t>(frame_start + (keyframes.size() - 1) * frame_rate);
    }
};

struct ModelPlan {
    uint32_t object_id;
    int first_mesh;  // mesh pointer of the first mesh
    int mesh_count;
    std::vector<MeshTreeNode> tree;   // one node per mesh after the first
    std::vector<RotationForm> forms;  // per mesh
    AnimationPlan animation;          // animation i belongs to model i
};

// The three models in SampleMoveable order.
const std::vector<ModelPlan>& sample_models();

// The mesh each mesh of a model hangs from (-1 for the first), as the mesh tree's push and pop
// flags say.
std::vector<int> mesh_parents(const ModelPlan& model);

}  // namespace rw::samples
