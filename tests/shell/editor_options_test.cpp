/*
 * Tests parse_editor_options on argument lists whose first entry is the program name. The accepted
 * forms are one positional project path, --base with a path, --room and --neighbour with numbers,
 * and --check-data as a flag.
 */
#include "shell/editor_options.h"

#include <gtest/gtest.h>

namespace rw {
namespace {

TEST(EditorOptions, ReadTheProjectTheBaseLevelAndTheRooms) {
    std::string error;
    const auto o = parse_editor_options(
        {"roomyard", "level.rmw", "--base", "/x/LEVEL1.PHD", "--room", "3", "--neighbour", "2"},
        error);
    ASSERT_TRUE(o.has_value());
    EXPECT_EQ(o->project_path, "level.rmw");
    EXPECT_EQ(o->base_level, "/x/LEVEL1.PHD");
    EXPECT_EQ(o->room, 3);
    EXPECT_EQ(o->neighbour, 2);

    EXPECT_FALSE(o->check_data);

    const auto empty = parse_editor_options({"roomyard"}, error);
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->project_path.empty());

    const auto check = parse_editor_options({"roomyard", "--check-data"}, error);
    ASSERT_TRUE(check.has_value());
    EXPECT_TRUE(check->check_data);
}

// Each case must both fail and set a message. The cases are a missing value, a word or a negative
// number for --room, a second project path, and an unknown option.
TEST(EditorOptions, RefuseWhatMakesNoSense) {
    const std::vector<std::vector<std::string>> cases = {
        {"roomyard", "--base"},         {"roomyard", "--room", "two"}, {"roomyard", "--room", "-1"},
        {"roomyard", "a.rmw", "b.rmw"}, {"roomyard", "--frobnicate"},
    };
    for (const auto& args : cases) {
        // The last argument names the case in a failure report.
        SCOPED_TRACE(args.back());
        std::string error;
        EXPECT_FALSE(parse_editor_options(args, error).has_value());
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
}  // namespace rw
