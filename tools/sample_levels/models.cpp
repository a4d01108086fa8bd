#include "models.h"

#include <cstddef>

#include "sample_contents.h"

namespace rw::samples {

namespace {

constexpr int kPush = 2;
constexpr int kPop = 1;

// Lara stands on the floor: legs 320 long below hips 80 high.
constexpr int16_t kLaraHipsHeight = -360;

// Left, back, right and back: the torso by 1/64 turn, the head by 1/16.
std::vector<Keyframe> lara_keyframes() {
    std::vector<Keyframe> frames;
    for (const int side : {0, 1, 0, -1}) {
        frames.push_back(
            {{0, kLaraHipsHeight, 0}, {0, side * kFullTurn / 64, side * kFullTurn / 16, 0}});
    }
    return frames;
}

ModelPlan lara() {
    ModelPlan m;
    m.object_id = kSampleObjectIds[kLaraMoveable];
    m.first_mesh = kLaraHipsMesh;
    m.mesh_count = kLaraMeshCount;
    m.tree = {{kPush, {0, -40, 0}},  // torso on top of the hips
              {0, {0, -256, 0}},     // head on top of the torso
              {kPop, {0, 40, 0}}};   // legs below the hips
    m.forms = {RotationForm::kThreeAxes, RotationForm::kThreeAxes, RotationForm::kYAxisOnly,
               RotationForm::kThreeAxes};
    m.animation.state_id = 2;  // standing
    m.animation.frame_rate = 2;
    m.animation.frame_start = 0;
    m.animation.keyframes = lara_keyframes();
    const auto end = static_cast<int16_t>(m.animation.frame_end());
    m.animation.state_changes = {{1, {{0, end, kLaraMoveable, 0}}}};
    return m;
}

// A model of one mesh standing still: one keyframe, looping to itself.
ModelPlan still(SampleMoveable which, int mesh) {
    ModelPlan m;
    m.object_id = kSampleObjectIds[which];
    m.first_mesh = mesh;
    m.mesh_count = 1;
    m.forms = {RotationForm::kThreeAxes};
    m.animation.state_id = 0;
    m.animation.frame_rate = 1;
    m.animation.frame_start = 0;
    m.animation.keyframes = {{{0, 0, 0}, {0}}};
    return m;
}

}  // namespace

const std::vector<ModelPlan>& sample_models() {
    static const std::vector<ModelPlan> models = {lara(), still(kDoorMoveable, kDoorMesh),
                                                  still(kPickupMoveable, kPickupMesh)};
    return models;
}

std::vector<int> mesh_parents(const ModelPlan& model) {
    std::vector<int> parents{-1};
    std::vector<int> stack;
    int parent = 0;
    for (std::size_t i = 0; i < model.tree.size(); ++i) {
        const MeshTreeNode& node = model.tree[i];
        if ((node.flags & kPop) != 0 && !stack.empty()) {
            parent = stack.back();
            stack.pop_back();
        }
        if ((node.flags & kPush) != 0) stack.push_back(parent);
        parents.push_back(parent);
        parent = static_cast<int>(i) + 1;
    }
    return parents;
}

}  // namespace rw::samples
