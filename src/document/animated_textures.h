#pragma once
// The animated textures window: the base level's animated ranges as a list, and the preview that
// steps through the selected range's textures on a timer. What the window shows is made here;
// whether it is the active window is the window's own business.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "document/edit_context.h"
#include "document/texture_panel_window.h"
#include "levelfile/bitmap.h"
#include "levelfile/sinks.h"
#include "levelfile/texture_table.h"
#include "levelfile/trlevel.h"

namespace rw {

inline constexpr int kMaxAnimatedRanges = 100;
inline constexpr int kMaxAnimatedRangeTextures = 99;

inline constexpr const char* kAnimatedOverCapacityLog =
    "Animated textures: only the first 100 ranges and 99 textures of a range are listed";
inline constexpr const char* kAnimatedCutLog =
    "Animated textures: ranges that run past the level's data or name textures it lacks are cut "
    "there";

struct AnimatedRange {
    uint8_t count = 0;                                           // textures held
    std::array<uint16_t, kMaxAnimatedRangeTextures> textures{};  // object textures, from 0
};

struct AnimatedTextureList {
    int range_count = 0;
    std::array<AnimatedRange, kMaxAnimatedRanges> ranges{};
    int selected = -1;  // the selected list line, -1 none
    int frame = 1;      // the preview's frame counter: texture `frame` of the range shows next
};

// "Animated Texture #" i.
std::string AnimatedListLine(int i);

// Lists the level's animated ranges (its `animated_textures` words: the number of ranges, then
// per range its texture count - 1 and the textures) and selects the first. Ranges beyond the
// list's capacity are dropped and a range's textures beyond it left out, with one log line; a
// range is cut where the words end or where it names a texture that the level's object textures
// or the atlas do not hold, with one log line too.
void BuildAnimatedTextureList(const Ttrlevel& level, const Bitmap& atlas, AnimatedTextureList& list,
                              LogSink* log = nullptr);

// A click in the list: the range of that line is selected and the preview starts again at its
// first texture. A line beyond the list selects nothing.
void AnimatedListClick(AnimatedTextureList& list, int line);

// The pixels object texture `index` covers in the atlas, both ends included; none for a texture
// the level does not hold.
std::optional<TextureBounds> AnimatedFrameRect(const Ttrlevel& level, int index);

// One timer step: the atlas rectangle of the frame to show now; the counter moves on and comes
// back to 1 after the range's last texture. Nothing without a selected range that has textures.
std::optional<TextureBounds> AnimatedFrameStep(AnimatedTextureList& list, const Ttrlevel& level);

// The preview's picture of one frame: the atlas pixels of the rectangle, in 15-bit colour.
Bitmap AnimatedFramePicture(const Bitmap& atlas, const TextureBounds& rect);

// A click on the preview sends the selected range's first texture as a texture number, as the
// texture panel window does.
EditResult AnimatedPreviewMouseDown(EditContext& ctx, const AnimatedTextureList& list,
                                    TextureClickButton button, bool shift);

}  // namespace rw
