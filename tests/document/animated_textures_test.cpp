/*
 * Checks how the animated texture list is built from a level's animated-texture words, and how its
 * preview steps, clips and answers clicks. Each test loads words through build, which clears the
 * log before BuildAnimatedTextureList fills the list; it then reads back ranges, selection, frame
 * counter and log lines. The cases use this word layout: a range count, then for each range a word
 * holding its texture count minus one, followed by that many texture indices. Frame rectangles
 * come from the tile atlas, in which tile 1 sits 256 pixels below tile 0.
 */
#include "document/animated_textures.h"

#include <vector>

#include "edit_fixture.h"
#include "level_fixtures.h"
#include "levelfile/level_file.h"
#include "recording_sinks.h"

namespace rw {
namespace {

using test::quad_texture;

// A level of two tiles whose pixels tell their place, and six object textures; texture 5 lies
// on tile 3, which the level does not hold.
struct AnimatedTextures : test::EditFixture {
    // The constructor sets the level and atlas once, while build may run several times in one
    // test, each call rebuilding the list from new words.
    AnimatedTextures() {
        level.game_version = kTR4;
        // Each pixel records where it came from, with x/8 and y/8 in two channels and tile*16 in
        // the third. Tile 1 pixel (64,32), for example, is rgb555(8,4,16), so a copied picture can
        // be checked against its source.
        test::set_tiles16(level, 2,
                          [](int t, int x, int y) { return test::rgb555(x / 8, y / 8, t * 16); });
        test::set_object_textures(
            level, {quad_texture(0, 0, 0, 64, 64), quad_texture(1, 64, 32, 32, 16),
                    quad_texture(0, 64, 0, 64, 64, true), test::triangle_texture(0, 0, 0, 64, 64),
                    quad_texture(1, 0, 0, 16, 16), quad_texture(3, 0, 0, 64, 64)});
        // The atlas is built after the object textures are set, and the list is cut against it,
        // which is how texture 5 on tile 3 gets dropped.
        atlas = build_tile_atlas(level);
    }

    void build(const std::vector<uint16_t>& words) {
        // Keeps the level's declared count of words in step with the vector that holds them.
        level.set_num_animated_textures(static_cast<int32_t>(words.size()));
        level.animated_textures = words;
        // Clearing the log first means each case sees only the lines its own build wrote.
        log.lines.clear();
        BuildAnimatedTextureList(level, atlas, list, &log);
    }

    // Only the first count entries of each range hold kept textures, so entries past count are
    // left out of the comparison.
    std::vector<std::vector<uint16_t>> ranges() const {
        std::vector<std::vector<uint16_t>> out;
        for (int i = 0; i < list.range_count; ++i) {
            const AnimatedRange& r = list.ranges[static_cast<size_t>(i)];
            out.emplace_back(r.textures.begin(), r.textures.begin() + r.count);
        }
        return out;
    }

    Ttrlevel level;
    Bitmap atlas;
    AnimatedTextureList list;
    test::RecordingLog log;
};

using Ranges = std::vector<std::vector<uint16_t>>;

TEST_F(AnimatedTextures, ListsTheRangesOfTheLevelsWordsAndCutsWhatItCannotShow) {
    struct Case {
        const char* what;
        std::vector<uint16_t> words;
        Ranges ranges;
        const char* log;  // the one log line, or none
    };
    // In {2, 2, 0, 1, 2, 0, 3} the leading 2 is the range count, the next 2 says three textures
    // follow (0, 1, 2), and the 0 says one follows (3). A texture the level lacks, or one on a
    // tile outside the atlas, ends its range at that point: in 0, 9, 1 the valid 1 after 9 is lost
    // too. Any cut writes kAnimatedCutLog exactly once.
    const Case cases[] = {
        {"two ranges", {2, 2, 0, 1, 2, 0, 3}, {{0, 1, 2}, {3}}, nullptr},
        {"no words", {}, {}, nullptr},
        {"no ranges", {0}, {}, nullptr},
        {"a range running past the words",
         {2, 2, 0, 1, 2, 4, 3, 4},
         {{0, 1, 2}, {3, 4}},
         kAnimatedCutLog},
        {"fewer ranges than counted", {3, 0, 1}, {{1}}, kAnimatedCutLog},
        {"a count word missing", {2, 0, 1}, {{1}}, kAnimatedCutLog},
        {"a texture the level lacks", {2, 2, 0, 9, 1, 1, 2, 3}, {{0}, {2, 3}}, kAnimatedCutLog},
        {"a texture beyond the atlas", {1, 2, 4, 5, 0}, {{4}}, kAnimatedCutLog},
        {"a range cut to nothing keeps its line", {2, 0, 5, 0, 2}, {{}, {2}}, kAnimatedCutLog},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        build(c.words);
        EXPECT_EQ(ranges(), c.ranges);
        if (c.log == nullptr) {
            EXPECT_TRUE(log.lines.empty());
        } else {
            EXPECT_EQ(log.lines, std::vector<std::string>{c.log});
        }
        // After every build the first range is selected whenever one exists, even a range cut to
        // nothing, and the frame counter restarts at 1.
        EXPECT_EQ(list.selected, c.ranges.empty() ? -1 : 0) << "the first range is selected";
        EXPECT_EQ(list.frame, 1);
    }
    EXPECT_EQ(AnimatedListLine(7), "Animated Texture #7");
}

// `ranges` ranges of `textures` textures each, cycling through textures 0..4.
std::vector<uint16_t> many(int ranges, int textures) {
    // Uses the same layout as the builder expects: the count word is textures-1, so 65536 textures
    // are stored as 65535. The index (g+i)%5 keeps every texture among 0..4, each present and on a
    // held tile.
    std::vector<uint16_t> words{static_cast<uint16_t>(ranges)};
    for (int g = 0; g < ranges; ++g) {
        words.push_back(static_cast<uint16_t>(textures - 1));
        for (int i = 0; i < textures; ++i)
            words.push_back(static_cast<uint16_t>((g + i) % 5));
    }
    return words;
}

TEST_F(AnimatedTextures, KeepsWhatFitsTheTablesAndSaysSoOnce) {
    struct Case {
        int ranges, textures;
        int kept_ranges, kept_textures;
        bool logged;
    };
    // The tables hold 100 ranges of 99 textures. A list of exactly that size logs nothing, and
    // overflow in either dimension gives one kAnimatedOverCapacityLog line, not one line per cut.
    const Case cases[] = {{100, 99, 100, 99, false},
                          {120, 1, 100, 1, true},
                          {1, 150, 1, 99, true},
                          {101, 120, 100, 99, true},
                          {2, 65536, 2, 99, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ranges << " x " << c.textures);
        build(many(c.ranges, c.textures));
        ASSERT_EQ(list.range_count, c.kept_ranges);
        for (int g = 0; g < c.kept_ranges; ++g) {
            const AnimatedRange& r = list.ranges[static_cast<size_t>(g)];
            ASSERT_EQ(r.count, c.kept_textures);
            // With 120 textures per range and 99 kept, range 1 still starts at texture 1, which
            // proves the builder skips the 21 unkept words. The 65536 case also proves that count
            // word 65535 is read as 65536 textures without wrapping to 0.
            EXPECT_EQ(r.textures[0], g % 5) << "each range starts at its own first word";
            EXPECT_EQ(r.textures[static_cast<size_t>(r.count - 1)], (g + r.count - 1) % 5);
        }
        if (c.logged) {
            EXPECT_EQ(log.lines, std::vector<std::string>{kAnimatedOverCapacityLog});
        } else {
            EXPECT_TRUE(log.lines.empty());
        }
    }
}

TEST_F(AnimatedTextures, FrameRectangleIsTheAtlasAreaOfTheTexture) {
    struct Case {
        const char* what;
        int index;
        TextureBounds rect;
    };
    // Rectangles are inclusive atlas pixels. Quad 1 at (64,32), 32x16 on tile 1, gives left 64,
    // top 32+256=288, right 64+32-1=95 and bottom 288+16-1=303. Mirroring leaves the rectangle
    // unchanged, and the triangle yields its full 64x64 box.
    const Case cases[] = {
        {"quad on tile 0", 0, {0, 0, 63, 63}},
        {"quad on tile 1", 1, {64, 288, 95, 303}},
        {"mirrored quad", 2, {64, 0, 127, 63}},
        {"triangle sharing corner 1's x with corner 3", 3, {0, 0, 63, 63}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<TextureBounds> rect = AnimatedFrameRect(level, c.index);
        ASSERT_TRUE(rect);
        EXPECT_EQ(rect->left, c.rect.left);
        EXPECT_EQ(rect->top, c.rect.top);
        EXPECT_EQ(rect->right, c.rect.right);
        EXPECT_EQ(rect->bottom, c.rect.bottom);
    }
    // Index 6 is one past the last texture and -1 lies below the first, so neither gives a
    // rectangle.
    EXPECT_FALSE(AnimatedFrameRect(level, 6));
    EXPECT_FALSE(AnimatedFrameRect(level, -1));
}

TEST_F(AnimatedTextures, PreviewCyclesThroughTheSelectedRangeAndStartsAgainOnAClick) {
    // Range 0 is {0, 1, 2} and range 1 is {4, 1}.
    build({2, 2, 0, 1, 2, 1, 4, 1});
    const int tops[] = {0, 288, 0};  // textures 0, 1 and 2
    const int lefts[] = {0, 64, 64};
    // frame is the 1-based position of the next texture to show. Step 0 shows texture 0 and leaves
    // frame 2, step 2 shows texture 2 and wraps frame to 1, so the seven steps go round the range
    // more than twice.
    for (int step = 0; step < 7; ++step) {
        SCOPED_TRACE(step);
        const std::optional<TextureBounds> rect = AnimatedFrameStep(list, level);
        ASSERT_TRUE(rect);
        EXPECT_EQ(rect->top, tops[step % 3]);
        EXPECT_EQ(rect->left, lefts[step % 3]);
        EXPECT_EQ(list.frame, (step + 1) % 3 + 1);
    }
    // Clicking a line selects that range and restarts its frame at 1. The next step therefore
    // shows texture 4, at the top of tile 1, which is y 256.
    AnimatedListClick(list, 1);
    EXPECT_EQ(list.frame, 1);
    EXPECT_EQ(AnimatedFrameStep(list, level)->top, 256);  // texture 4
    EXPECT_EQ(AnimatedFrameStep(list, level)->top, 288);  // texture 1
    EXPECT_EQ(AnimatedFrameStep(list, level)->top, 256);
}

TEST_F(AnimatedTextures, PreviewStandsStillWithoutARangeThatHasTextures) {
    // Range 0 is selected after build but holds no texture, while range 1 holds texture 0.
    build({2, 0, 5, 0, 0});  // the first range is cut to nothing
    EXPECT_FALSE(AnimatedFrameStep(list, level));
    for (const int line : {-1, 2, 100, 5000}) {
        AnimatedListClick(list, line);
        EXPECT_EQ(list.selected, -1);
        EXPECT_FALSE(AnimatedFrameStep(list, level));
    }
    build({});
    EXPECT_FALSE(AnimatedFrameStep(list, level));
}

TEST_F(AnimatedTextures, AFrameCounterBeyondTheRangeStartsAgainAtItsFirstTexture) {
    build({1, 1, 1, 0});
    // Frame 9 is past the range's two textures, so the step falls back to the first one, texture 1
    // at top 288, and leaves frame 2 just as a normal first step would.
    list.frame = 9;
    EXPECT_EQ(AnimatedFrameStep(list, level)->top, 288);
    EXPECT_EQ(list.frame, 2);
}

TEST_F(AnimatedTextures, FramePictureHoldsTheAtlasPixelsOfTheRectangle) {
    // The picture is cut at texture 1's rectangle, 32x16 at (64,288). Its corner pixels therefore
    // come from tile 1 pixels (64,32) and (95,47), and it keeps the atlas's 15-bit format.
    const Bitmap picture = AnimatedFramePicture(atlas, *AnimatedFrameRect(level, 1));
    ASSERT_EQ(picture.width(), 32);
    ASSERT_EQ(picture.height(), 16);
    EXPECT_EQ(picture.format(), PixelFormat::k15);
    EXPECT_EQ(picture.word_at(0, 0), test::rgb555(64 / 8, 32 / 8, 16));
    EXPECT_EQ(picture.word_at(31, 15), test::rgb555(95 / 8, 47 / 8, 16));
}

TEST_F(AnimatedTextures, PreviewClickSendsTheRangesFirstTextureAsATextureNumber) {
    // Range 0 is {4, 0} and range 1 is {3}.
    build({2, 1, 4, 0, 0, 3});
    AnimatedListClick(list, 0);
    AnimatedFrameStep(list, level);  // the frame shown does not matter
    // A click sends the selected range's first texture, not the one on show, as a number one above
    // its index, so texture 4 becomes 5. The button and flag choose the tool field: right with
    // true fills wall_ceiling, and left with false fills top_floor.
    EXPECT_TRUE(
        AnimatedPreviewMouseDown(ctx, list, TextureClickButton::kRight, true).refresh_tools);
    EXPECT_EQ(tools.wall_ceiling, 5);
    AnimatedListClick(list, 1);
    AnimatedPreviewMouseDown(ctx, list, TextureClickButton::kLeft, false);
    EXPECT_EQ(tools.top_floor, 4);
}

TEST_F(AnimatedTextures, PreviewClickSendsNothingWithoutARangeThatHasTextures) {
    // The only range is cut to nothing, because texture 5 lies on a tile the level does not hold.
    build({1, 0, 5});
    tools.top_floor = 7;
    EXPECT_FALSE(
        AnimatedPreviewMouseDown(ctx, list, TextureClickButton::kLeft, false).refresh_tools);
    build({});
    EXPECT_FALSE(
        AnimatedPreviewMouseDown(ctx, list, TextureClickButton::kLeft, false).refresh_tools);
    // top_floor keeps its 7 through both clicks, as neither sends a texture.
    EXPECT_EQ(tools.top_floor, 7);
}

TEST(SampleAnimatedTextures, EverySampleBaseLevelListsItsTwoWaterRanges) {
    for (const char* name :
         {"sample.phd", "sample.tub", "sample.tr2", "sample.trg", "sample.tr4", "sample.trc"}) {
        SCOPED_TRACE(name);
        auto level = std::make_unique<Ttrlevel>();
        // The samples are read from the directory given by RW_SAMPLES_DIR, and a load result of 0
        // is required before the list is built.
        ASSERT_EQ(load_level(*level, std::string(RW_SAMPLES_DIR) + "/" + name), 0);
        const Bitmap atlas = build_tile_atlas(*level);
        auto list = std::make_unique<AnimatedTextureList>();
        test::RecordingLog log;
        BuildAnimatedTextureList(*level, atlas, *list, &log);
        // Every sample yields two ranges, four and three textures long. Each runs through
        // consecutive texture indices, and building them writes no log line.
        ASSERT_EQ(list->range_count, 2);
        EXPECT_EQ(list->ranges[0].count, 4);
        EXPECT_EQ(list->ranges[1].count, 3);
        for (const AnimatedRange& range : {list->ranges[0], list->ranges[1]}) {
            for (int i = 1; i < range.count; ++i)
                EXPECT_EQ(range.textures[static_cast<size_t>(i)], range.textures[0] + i);
        }
        EXPECT_TRUE(log.lines.empty());
    }
}

}  // namespace
}  // namespace rw
