#include "model_frames.h"

#include <algorithm>
#include <cmath>

#include "levelfile/trlevel.h"

namespace rw::samples {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr uint16_t kYAxisOnlyBits = 0x8000;

// A joint's place in the model: where it is and which way it faces.
struct PlacedJoint {
    double x, y, z;
    int yaw;
};

// Turning by a yaw moves x and z; which way is positive does not change the box of the
// sample's models, whose meshes are symmetric about their joints' vertical axes.
void turn(double& x, double& z, int yaw) {
    const double a = yaw * 2.0 * kPi / kFullTurn;
    const double c = std::cos(a), s = std::sin(a);
    const double tx = x * c + z * s;
    z = -x * s + z * c;
    x = tx;
}

std::vector<PlacedJoint> place_joints(const ModelPlan& model, const Keyframe& frame) {
    const std::vector<int> parents = mesh_parents(model);
    std::vector<PlacedJoint> joints;
    joints.push_back({static_cast<double>(frame.offset[0]), static_cast<double>(frame.offset[1]),
                      static_cast<double>(frame.offset[2]), frame.yaw[0]});
    for (size_t i = 1; i < parents.size(); ++i) {
        const PlacedJoint& parent = joints[static_cast<size_t>(parents[i])];
        const auto& offset = model.tree[i - 1].offset;
        double x = offset[0], z = offset[2];
        turn(x, z, parent.yaw);
        joints.push_back(
            {parent.x + x, parent.y + offset[1], parent.z + z, parent.yaw + frame.yaw[i]});
    }
    return joints;
}

// Minimum x, maximum x, minimum y, maximum y, minimum z, maximum z of the posed meshes.
std::array<int16_t, 6> posed_box(const ModelPlan& model, const Keyframe& frame,
                                 const std::vector<MeshShape>& shapes) {
    double lo[3] = {1e9, 1e9, 1e9}, hi[3] = {-1e9, -1e9, -1e9};
    const std::vector<PlacedJoint> joints = place_joints(model, frame);
    for (size_t i = 0; i < joints.size(); ++i) {
        const MeshShape& shape = shapes[static_cast<size_t>(model.first_mesh) + i];
        for (const MeshVertex& v : shape.vertices) {
            double x = v.x, z = v.z;
            turn(x, z, joints[i].yaw);
            const double p[3] = {joints[i].x + x, joints[i].y + v.y, joints[i].z + z};
            for (size_t k = 0; k < 3; ++k) {
                lo[k] = std::min(lo[k], p[k]);
                hi[k] = std::max(hi[k], p[k]);
            }
        }
    }
    std::array<int16_t, 6> box{};
    for (size_t k = 0; k < 3; ++k) {
        box[k * 2] = static_cast<int16_t>(std::floor(lo[k] + 1e-6));
        box[k * 2 + 1] = static_cast<int16_t>(std::ceil(hi[k] - 1e-6));
    }
    return box;
}

int whole_turn(int angle) {
    return ((angle % kFullTurn) + kFullTurn) % kFullTurn;
}

// x in bits 20-29, y in bits 10-19, z in bits 0-9, 1024 to a turn.
uint32_t three_axes(int yaw) {
    return static_cast<uint32_t>(whole_turn(yaw) * 1024 / kFullTurn) << 10;
}

uint16_t y_axis_only(int yaw, int32_t game_version) {
    const int steps = game_version >= kTR4 ? kFullTurn : 1024;
    return static_cast<uint16_t>(kYAxisOnlyBits | whole_turn(yaw) * steps / kFullTurn);
}

void append_rotations(std::vector<int16_t>& out, const ModelPlan& model, const Keyframe& frame,
                      int32_t game_version) {
    const bool tr1 = game_version <= kTUB;
    if (tr1) out.push_back(static_cast<int16_t>(model.mesh_count));
    for (int i = 0; i < model.mesh_count; ++i) {
        const auto k = static_cast<size_t>(i);
        if (!tr1 && model.forms[k] == RotationForm::kYAxisOnly) {
            out.push_back(static_cast<int16_t>(y_axis_only(frame.yaw[k], game_version)));
            continue;
        }
        const uint32_t packed = three_axes(frame.yaw[k]);
        const auto high = static_cast<int16_t>(packed >> 16);
        const auto low = static_cast<int16_t>(packed & 0xFFFF);
        // Codes 1-2 read the value as a 32-bit little-endian number, later codes word by word.
        if (tr1) {
            out.insert(out.end(), {low, high});
        } else {
            out.insert(out.end(), {high, low});
        }
    }
}

}  // namespace

int frame_words(const ModelPlan& model, int32_t game_version) {
    if (game_version <= kTUB) return 10 + 2 * model.mesh_count;
    int words = 9;
    for (const RotationForm form : model.forms)
        words += form == RotationForm::kYAxisOnly ? 1 : 2;
    return words;
}

std::vector<int16_t> encode_keyframe(const ModelPlan& model, const Keyframe& frame,
                                     const std::vector<MeshShape>& shapes, int32_t game_version) {
    const std::array<int16_t, 6> box = posed_box(model, frame, shapes);
    std::vector<int16_t> out(box.begin(), box.end());
    out.insert(out.end(), frame.offset.begin(), frame.offset.end());
    append_rotations(out, model, frame, game_version);
    return out;
}

}  // namespace rw::samples
