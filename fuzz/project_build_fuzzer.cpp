// Any project the reader accepts is drawn by the 3D view and built into a sample base level
// without a crash, hang or out-of-bounds access: the build either makes a level that can be
// written or stops with its refusal.
//
// The base level is the sample level whose file name ends the document's base level path (see
// sample_bases.h).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "fuzzed_project.h"
#include "levelfile/mesh_list.h"
#include "sample_bases.h"
#include "view/tr_scene.h"

namespace {

// Draws nowhere.
class NullGl : public rw::GlCalls {
  public:
    void setup_context() override {}
    void clear(rw::Rgb) override {}
    void flush() override {}
    void viewport(int, int, int, int) override {}
    std::array<int, 4> get_viewport() override { return {0, 0, 800, 600}; }
    void matrix_mode(rw::GlMatrixMode) override {}
    void push_matrix() override {}
    void pop_matrix() override {}
    void load_identity() override {}
    void translate(double, double, double) override {}
    void rotate(double, double, double, double) override {}
    void scale(double, double, double) override {}
    void perspective(double, double, double, double) override {}
    void pick_matrix(double, double, double, double, const std::array<int, 4>&) override {}
    void new_list(uint32_t) override {}
    void end_list() override {}
    void call_list(uint32_t) override {}
    void init_names() override {}
    void push_name(uint32_t) override {}
    void load_name(uint32_t) override {}
    void select_buffer(std::span<uint32_t>) override {}
    void render_mode_select() override {}
    int render_mode_render() override { return 0; }
    void polygon_mode_fill(bool) override {}
    void set_texturing(bool) override {}
    void shade_flat() override {}
    void color(rw::Rgb) override {}
    void bind_texture(uint32_t) override {}
    void texture_filters(bool, bool) override {}
    void begin(rw::GlPrimitive) override {}
    void end() override {}
    void tex_coord(double, double) override {}
    void vertex(double, double, double) override {}
    void texture_upload_state() override {}
    bool tex_image_2d(int, int, int, const uint8_t*) override { return true; }
    void delete_texture(uint32_t) override {}
};

// The view's copy of one sample base level, loaded once with its mesh list; it keeps no rooms
// of its base level (as the editor).
struct ViewBase {
    std::unique_ptr<rw::Ttrlevel> level;
    rw::Tmesh_list meshes;
};

const ViewBase& view_base_for(const rw::fuzz::SampleBase& base) {
    static std::vector<ViewBase>* all = [] {
        const auto& bases = rw::fuzz::sample_bases();
        auto* out = new std::vector<ViewBase>(bases.size());
        for (size_t i = 0; i < bases.size(); ++i) {
            ViewBase& v = (*out)[i];
            v.level = rw::fuzz::load_sample_base(bases[i]);
            rw::build_mesh_list(v.meshes, *v.level);
        }
        return out;
    }();
    return (*all)[static_cast<size_t>(&base - rw::fuzz::sample_bases().data())];
}

// Every room in textured mode, then the current room with the next one as its neighbour in each
// render mode, with the selection marks and the static mesh mode's current ornament.
void draw(const rw::LevelDocument& doc, const ViewBase& base) {
    static NullGl gl;
    rw::tr_scene scene;
    scene.gl = &gl;
    scene.document = &doc;
    scene.base_level = base.level.get();
    scene.mesh_list = &base.meshes;
    scene.render_mode = rw::kTextured;
    scene.DrawRange(1, doc.room_count);
    scene.scene_room = doc.current_room;
    scene.neighbour_room = doc.current_room + 1;
    scene.hide_grids = false;
    struct Look {
        uint8_t render_mode;
        int32_t edit_mode, marked_side, marked_triangle;
    };
    for (const Look look :
         {Look{rw::kWireframe, 1, 1, 0}, Look{rw::kSolid, 1, 0, 2}, Look{rw::kTextured, 2, 0, 0}}) {
        scene.render_mode = look.render_mode;
        scene.edit_mode = look.edit_mode;
        scene.marked_side = look.marked_side;
        scene.marked_triangle = look.marked_triangle;
        scene.Draw();
    }
    scene.CenterOnCurrentRoom();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A blank document per input, as a freshly started editor has, so each input reproduces
    // alone.
    static const auto* blank = new rw::LevelDocument{};
    static auto* doc = new rw::LevelDocument{};
    *doc = *blank;
    if (!rw::fuzz::read_fuzzed_project(*doc, data, size)) return 0;

    draw(*doc, view_base_for(rw::fuzz::sample_base_for(*doc)));
    rw::fuzz::build_into_sample_base(*doc);
    return 0;
}
