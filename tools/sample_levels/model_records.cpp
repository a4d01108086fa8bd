/*
 * Builds the level's model tables for the sample moveables: the mesh tree, keyframes, state
 * changes, dispatches, animations and moveable records. model_tables walks sample_models in order.
 * For each model, put_tree, put_frames and put_state_changes append to the growing tables and note
 * in ModelPlaces where that model's entries begin. Only then are the animation and moveable
 * records packed, since they hold those starting points. Each model has one animation, whose index
 * equals the model's. put_models then copies each table into the level after setting its count.
 */
#include "model_records.h"

#include <stdexcept>

#include "levelfile/little_endian.h"
#include "model_frames.h"
#include "models.h"

namespace rw::samples {

namespace {

// TR5 ends each moveable with this filler word.
constexpr uint16_t kTr5MoveableFiller = 0xFFEF;

// Fills a fixed-size record in field order; finishing short or long is a mistake of this code.
template <size_t N>
class RecordBytes {
  public:
    // Each writer narrows the value to its field's width, stores it little-endian, and returns the
    // builder so fields chain in record order.
    RecordBytes& u8(uint32_t v) { return put(static_cast<uint8_t>(v)); }
    RecordBytes& u16(uint32_t v) { return put(static_cast<uint16_t>(v)); }
    RecordBytes& i16(int32_t v) { return put(static_cast<int16_t>(v)); }
    RecordBytes& u32(uint32_t v) { return put(v); }
    RecordBytes& i32(int32_t v) { return put(v); }
    std::array<uint8_t, N> done() const {
        // The record is returned only when every byte has been written.
        if (at_ != N) throw std::logic_error("a sample model record was not filled exactly");
        return bytes_;
    }

  private:
    template <class T>
    RecordBytes& put(T v) {
        // The check comes before the store, so no write goes past the end of the array.
        if (at_ + sizeof v > N) throw std::logic_error("a sample model record overflowed");
        store_le<T>(bytes_.data() + at_, v);
        at_ += sizeof v;
        return *this;
    }
    std::array<uint8_t, N> bytes_{};
    size_t at_ = 0;
};

// Where each model's records begin in the level's tables.
struct ModelPlaces {
    uint32_t mesh_tree;     // index into mesh_hierarchy
    uint32_t frame_offset;  // bytes into frames
    uint16_t state_change;  // index into state_changes
};

// The tables as they grow, model by model; they reach the level through its set-count
// operations at the end.
struct ModelTables {
    std::vector<int32_t> mesh_hierarchy;
    std::vector<int16_t> frames;
    std::vector<tr_state_change> state_changes;
    std::vector<tr_anim_dispatch> anim_dispatches;
    std::vector<tr_animation> animations;
    std::vector<tr4_animation> animations4;
    std::vector<tr_moveable> moveables;
    std::vector<tr5_moveable> moveables5;
};

template <class Record>
Record animation_record(const AnimationPlan& a, int index, const ModelPlaces& at, int frame_size) {
    RecordBytes<sizeof(Record)> r;
    // Frame offset in bytes, frame rate, frame size in words, then state id.
    r.u32(at.frame_offset).u8(a.frame_rate).u8(static_cast<uint32_t>(frame_size)).u16(a.state_id);
    r.i32(0).i32(0);                                                         // speed, acceleration
    // The record types are told apart by size: only the TR4 form gets the two extra zero fields.
    if constexpr (sizeof(Record) == sizeof(tr4_animation)) r.i32(0).i32(0);  // lateral ones
    r.u16(a.frame_start).u16(a.frame_end());
    // The next animation is this same one and the next frame is its first frame.
    r.u16(static_cast<uint32_t>(index)).u16(a.frame_start);  // loops to itself
    // The number of state changes, then the index of the model's first one.
    r.u16(static_cast<uint32_t>(a.state_changes.size())).u16(at.state_change);
    r.u16(0).u16(0);  // no commands
    return r.done();
}

template <class Record>
Record moveable_record(const ModelPlan& m, int index, const ModelPlaces& at) {
    RecordBytes<sizeof(Record)> r;
    // Object id, mesh count, first mesh pointer index, tree index, frame offset in bytes, then the
    // animation index, which is the model's own index.
    r.u32(m.object_id).u16(static_cast<uint32_t>(m.mesh_count));
    r.u16(static_cast<uint32_t>(m.first_mesh));
    r.u32(at.mesh_tree).u32(at.frame_offset).u16(static_cast<uint32_t>(index));
    if constexpr (sizeof(Record) == sizeof(tr5_moveable)) r.u16(kTr5MoveableFiller);
    return r.done();
}

// A model of one mesh has no nodes; its index is then 0.
void put_tree(ModelTables& t, const ModelPlan& m, ModelPlaces& at) {
    // The index counts int32 entries, and each node takes four: its flags and then its three
    // offsets. After one model with 3 nodes, the next model's tree starts at 12.
    at.mesh_tree = m.tree.empty() ? 0 : static_cast<uint32_t>(t.mesh_hierarchy.size());
    for (const MeshTreeNode& node : m.tree) {
        t.mesh_hierarchy.push_back(node.flags);
        t.mesh_hierarchy.insert(t.mesh_hierarchy.end(), node.offset.begin(), node.offset.end());
    }
}

void put_frames(ModelTables& t, const ModelPlan& m, ModelPlaces& at,
                const std::vector<MeshShape>& shapes, int32_t game_version) {
    // A byte offset: twice the number of words already in frames.
    at.frame_offset = static_cast<uint32_t>(t.frames.size() * 2);
    for (const Keyframe& k : m.animation.keyframes) {
        // Keyframes are stored back to back, each frame_words long.
        const std::vector<int16_t> words = encode_keyframe(m, k, shapes, game_version);
        t.frames.insert(t.frames.end(), words.begin(), words.end());
    }
}

// An animation without state changes points at index 0.
void put_state_changes(ModelTables& t, const AnimationPlan& a, ModelPlaces& at) {
    // Each state change records the dispatch count before its own dispatches are pushed, so it
    // points at the start of its own run.
    at.state_change = a.state_changes.empty() ? 0 : static_cast<uint16_t>(t.state_changes.size());
    for (const StateChangePlan& change : a.state_changes) {
        t.state_changes.push_back(RecordBytes<sizeof(tr_state_change)>()
                                      .u16(change.state_id)
                                      .u16(static_cast<uint32_t>(change.dispatches.size()))
                                      .u16(static_cast<uint32_t>(t.anim_dispatches.size()))
                                      .done());
        for (const DispatchPlan& d : change.dispatches) {
            t.anim_dispatches.push_back(RecordBytes<sizeof(tr_anim_dispatch)>()
                                            .i16(d.low)
                                            .i16(d.high)
                                            .i16(d.next_animation)
                                            .i16(d.next_frame)
                                            .done());
        }
    }
}

ModelTables model_tables(int32_t game_version) {
    // The shapes are needed because each keyframe's box is measured from the posed meshes.
    const std::vector<MeshShape> shapes = sample_mesh_shapes();
    const std::vector<ModelPlan>& models = sample_models();
    ModelTables t;
    for (size_t i = 0; i < models.size(); ++i) {
        const ModelPlan& m = models[i];
        const int index = static_cast<int>(i);
        ModelPlaces at{};
        put_tree(t, m, at);
        put_frames(t, m, at, shapes, game_version);
        put_state_changes(t, m.animation, at);
        const int size = frame_words(m, game_version);
        // Both animation forms and both moveable forms are built for every model; put_models
        // decides which ones the level keeps.
        t.animations.push_back(animation_record<tr_animation>(m.animation, index, at, size));
        t.animations4.push_back(animation_record<tr4_animation>(m.animation, index, at, size));
        t.moveables.push_back(moveable_record<tr_moveable>(m, index, at));
        t.moveables5.push_back(moveable_record<tr5_moveable>(m, index, at));
    }
    return t;
}

template <class T>
int32_t count_of(const std::vector<T>& table) {
    return static_cast<int32_t>(table.size());
}

}  // namespace

void put_models(Ttrlevel& level) {
    ModelTables t = model_tables(level.game_version);
    level.set_num_mesh_hierarchy(count_of(t.mesh_hierarchy));
    level.mesh_hierarchy = t.mesh_hierarchy;
    level.set_num_frames(count_of(t.frames));
    level.frames = t.frames;
    level.set_num_state_changes(count_of(t.state_changes));
    level.state_changes = t.state_changes;
    level.set_num_anim_dispatches(count_of(t.anim_dispatches));
    level.anim_dispatches = t.anim_dispatches;
    // No commands, matching the zero command count in every animation record.
    level.set_num_anim_commands(0);
    // The version's own animation form; set_num_animations sizes that one.
    level.set_num_animations(count_of(t.animations));
    // Only the vector for the version's form is replaced, since set_num_animations sizes that one.
    if (level.game_version >= kTR4) {
        level.animations4 = t.animations4;
    } else {
        level.animations = t.animations;
    }
    // Both moveable forms, as set_num_moveables keeps both; the version stores one.
    level.set_num_moveables(count_of(t.moveables));
    level.moveables = t.moveables;
    level.moveables5 = t.moveables5;
}

}  // namespace rw::samples
