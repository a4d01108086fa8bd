/*
 * Uploads each object texture of a level into every viewport as a GL texture named by its index
 * plus one, cutting its picture out of the tile atlas, and deletes ranges of such names again.
 * load_view_textures builds the atlas and hands it to load_view_textures_from_atlas. That function
 * skips names in the editor's own solid and marker range, reports progress for each texture, and
 * logs how many textures were kept out and which ones were refused. The value it returns is the
 * number of textures the upload refused.
 */
#include "view/view_textures.h"

#include <algorithm>
#include <string>
#include <vector>

#include "levelfile/texture_table.h"
#include "view/editor_textures.h"
#include "view/texture_upload.h"

namespace rw {

namespace {

// Writes one line with the refused count and at most the first ten names; a longer list ends with
// an ellipsis. An empty list or a null log writes nothing.
void report_refused(const std::vector<int>& names, LogSink* log) {
    if (names.empty() || log == nullptr) return;
    constexpr size_t kNamed = 10;
    std::string line = "OpenGL refused " + std::to_string(names.size()) + " texture(s):";
    // Appended piece by piece: GCC 12 at -O3 takes `" " + std::to_string(...)` for an
    // overlapping copy (-Wrestrict).
    for (size_t i = 0; i < names.size() && i < kNamed; ++i) {
        line += ' ';
        line += std::to_string(names[i]);
    }
    if (names.size() > kNamed) line += " ...";
    log->add_line(line);
}

// Names from 4000 on hold the solid and marker textures, which solid mode and the selection
// markers need; a level with that many textures must not paint over them.
bool is_editor_texture_name(uint32_t name) {
    return name >= kSolidTexture && name < kFirstMarkerTexture + kMarkerCount;
}

}  // namespace

// The header's count is held within the loaded table, so a negative count gives zero and a count
// above the table's size gives that size.
int view_texture_count(const Ttrlevel& level) {
    return std::clamp<int>(level.num_object_textures, 0,
                           static_cast<int>(level.object_textures.size()));
}

int load_view_textures(const Ttrlevel& level, std::span<TGLViewport* const> viewports,
                       int colour_bits, LogSink* log) {
    return load_view_textures_from_atlas(level, build_tile_atlas(level), viewports, colour_bits,
                                         log);
}

int load_view_textures_from_atlas(const Ttrlevel& level, const Bitmap& atlas,
                                  std::span<TGLViewport* const> viewports, int colour_bits,
                                  LogSink* log) {
    const int count = view_texture_count(level);
    std::vector<int> refused;
    int kept_out = 0;
    Bitmap picture;
    for (int i = 0; i < count; ++i) {
        // Names start at 1, so texture 0 of the level becomes GL name 1 and the last name equals
        // count.
        const auto name = static_cast<uint32_t>(i + 1);
        if (is_editor_texture_name(name)) {
            ++kept_out;
        } else {
            const TextureBounds b = atlas_bounds(level, i);
            picture = Bitmap(b.width(), b.height(), PixelFormat::k24);
            copy_rect(atlas, b.left, b.top, b.right, b.bottom, picture);
            if (!UploadTexture(name, picture, colour_bits, viewports)) refused.push_back(i + 1);
        }
        // The 64-bit product keeps (i + 1) * 100 in range. count is at least 1 inside the loop, so
        // the division is defined; for example, texture 3 of 4 reports 75.
        level.report_progress(static_cast<int>(static_cast<int64_t>(i + 1) * 100 / count));
    }
    level.report_progress(0);
    if (kept_out != 0 && log != nullptr)
        log->add_line(std::to_string(kept_out) +
                      " texture(s) not shown: their names belong to the editor's own textures");
    report_refused(refused, log);
    return static_cast<int>(refused.size());
}

void delete_view_textures(uint32_t first, uint32_t last, std::span<TGLViewport* const> viewports) {
    for (TGLViewport* viewport : viewports) {
        MakeCurrent(*viewport);
        // The name >= first test stops the loop once name wraps past the largest uint32_t, which
        // happens when last is that largest value.
        for (uint32_t name = first; name <= last && name >= first; ++name)
            if (!is_editor_texture_name(name)) viewport->gl->delete_texture(name);
    }
}

}  // namespace rw
