/*
 * Builds the animated textures window's list from the level's animated_textures words and drives
 * its timer preview. BuildAnimatedTextureList parses the words and keeps only textures that the
 * level holds and the atlas can show. AnimatedListClick sets the selected line and restarts the
 * frame counter. AnimatedFrameStep then reads and advances that counter on each tick, returning
 * the frame's rectangle from AnimatedFrameRect for AnimatedFramePicture to copy.
 */
#include "document/animated_textures.h"

#include <algorithm>

namespace rw {
namespace {

// An index must be below both num_object_textures (a negative count counts as 0) and the vector's
// size.
const tr_object_texture* held_texture(const Ttrlevel& level, int index) {
    const size_t held = std::min(static_cast<size_t>(std::max(level.num_object_textures, 0)),
                                 level.object_textures.size());
    if (index < 0 || static_cast<size_t>(index) >= held) return nullptr;
    return &level.object_textures[static_cast<size_t>(index)];
}

// Only the low 12 bits name the atlas tile.
int tile_of(const tr_object_texture& t) {
    return t.tile & 0x0FFF;
}

// A texture the preview can show: the level holds it and its tile is in the atlas.
bool showable(const Ttrlevel& level, const Bitmap& atlas, int index) {
    const tr_object_texture* t = held_texture(level, index);
    // Tiles are stacked vertically, so an atlas four tiles high accepts tiles 0 to 3.
    return t != nullptr && tile_of(*t) < atlas.height() / kTileSize;
}

// Where a reading of the words stopped short.
struct ListFaults {
    // Ranges or textures beyond the fixed arrays were dropped.
    bool over_capacity = false;
    // The words ran out, or a range named a texture that cannot be shown.
    bool cut = false;
};

// Reads one range's `textures` words from `words[at]` on into `range`.
void read_range(const std::vector<uint16_t>& words, size_t at, size_t textures,
                const Ttrlevel& level, const Bitmap& atlas, AnimatedRange& range,
                ListFaults& faults) {
    // Cleared first, so a cut range keeps only the textures before the first bad one.
    range = AnimatedRange{};
    for (size_t i = 0; i < textures; ++i) {
        const uint16_t index = words[at + i];
        // The first unshowable texture ends the range, and valid ones after it are dropped too.
        if (!showable(level, atlas, index)) {
            faults.cut = true;
            return;
        }
        // Tested before storing, so 99 textures are kept and the flag is raised only when a 100th
        // arrives.
        if (range.count == kMaxAnimatedRangeTextures) {
            faults.over_capacity = true;
            return;
        }
        range.textures[range.count++] = index;
    }
}

}  // namespace

std::string AnimatedListLine(int i) {
    return "Animated Texture #" + std::to_string(i);
}

void BuildAnimatedTextureList(const Ttrlevel& level, const Bitmap& atlas, AnimatedTextureList& list,
                              LogSink* log) {
    list = AnimatedTextureList{};
    const std::vector<uint16_t>& words = level.animated_textures;
    ListFaults faults;
    if (!words.empty()) {
        // The first word is the number of ranges.
        const int ranges = words[0];
        size_t at = 1;
        for (int g = 0; g < ranges; ++g) {
            if (g == kMaxAnimatedRanges) {
                faults.over_capacity = true;
                break;
            }
            if (at >= words.size()) {
                faults.cut = true;
                break;
            }
            // Each range stores its count minus 1. With words {1, 2, 5, 6}, the range wants 3
            // textures, only 2 remain, so it is marked cut and reads 5 and 6.
            const size_t wanted = size_t{words[at++]} + 1;
            const size_t present = std::min(wanted, words.size() - at);
            if (present < wanted) faults.cut = true;
            read_range(words, at, present, level, atlas, list.ranges[static_cast<size_t>(g)],
                       faults);
            // Set even when the range kept no textures, so such a range still gets a line.
            list.range_count = g + 1;
            // Advances by the words present, not by what read_range kept, so the next range starts
            // in step even after an unshowable texture.
            at += present;
        }
    }
    if (log != nullptr && faults.over_capacity) log->add_line(kAnimatedOverCapacityLog);
    if (log != nullptr && faults.cut) log->add_line(kAnimatedCutLog);
    // Selects the first line, or none (-1) when there are no ranges.
    AnimatedListClick(list, 0);
}

void AnimatedListClick(AnimatedTextureList& list, int line) {
    list.selected = line >= 0 && line < list.range_count ? line : -1;
    list.frame = 1;
}

std::optional<TextureBounds> AnimatedFrameRect(const Ttrlevel& level, int index) {
    const tr_object_texture* t = held_texture(level, index);
    if (t == nullptr) return std::nullopt;
    const tr_texture_corner& c1 = t->corners[0];
    const tr_texture_corner& c2 = t->corners[1];
    const tr_texture_corner& c3 = t->corners[2];
    // Corners 1 and 3 are opposite on a quad; on a triangle they may share a side, and then
    // corner 2 gives the other end.
    const int x_end = c3.x_pixel != c1.x_pixel ? c3.x_pixel : c2.x_pixel;
    const int y_end = c3.y_pixel != c1.y_pixel ? c3.y_pixel : c2.y_pixel;
    // Tiles stack down the atlas, so the tile offsets only y.
    const int tile_top = tile_of(*t) * kTileSize;
    TextureBounds r;
    // min and max order the bounds whichever corner comes first.
    r.left = std::min<int>(c1.x_pixel, x_end);
    r.right = std::max<int>(c1.x_pixel, x_end);
    r.top = tile_top + std::min<int>(c1.y_pixel, y_end);
    r.bottom = tile_top + std::max<int>(c1.y_pixel, y_end);
    return r;
}

std::optional<TextureBounds> AnimatedFrameStep(AnimatedTextureList& list, const Ttrlevel& level) {
    if (list.selected < 0 || list.selected >= list.range_count) return std::nullopt;
    const AnimatedRange& range = list.ranges[static_cast<size_t>(list.selected)];
    if (range.count == 0) return std::nullopt;
    // A counter left out of range, for instance by a shorter range, restarts at 1.
    if (list.frame < 1 || list.frame > range.count) list.frame = 1;
    const int index = range.textures[static_cast<size_t>(list.frame - 1)];
    // With 3 textures, the frames shown are 1, 2, 3, 1, and so on.
    list.frame = list.frame == range.count ? 1 : list.frame + 1;
    return AnimatedFrameRect(level, index);
}

Bitmap AnimatedFramePicture(const Bitmap& atlas, const TextureBounds& rect) {
    Bitmap picture(rect.width(), rect.height(), PixelFormat::k15);
    copy_rect(atlas, rect.left, rect.top, rect.right, rect.bottom, picture);
    return picture;
}

EditResult AnimatedPreviewMouseDown(EditContext& ctx, const AnimatedTextureList& list,
                                    TextureClickButton button, bool shift) {
    if (list.selected < 0 || list.selected >= list.range_count) return {};
    const AnimatedRange& range = list.ranges[static_cast<size_t>(list.selected)];
    if (range.count == 0) return {};
    // Texture numbers are sent counting from 1, so index 0 becomes 1.
    return SendTextureNumber(ctx, range.textures[0] + 1, button, shift);
}

}  // namespace rw
