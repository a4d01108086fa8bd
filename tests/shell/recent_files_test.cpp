/*
 * Exercises AddRecentFile and RecentFileCaption on plain string lists. A new path goes to the
 * front, and a listed path moves to the front without growing the list. The list keeps at most
 * five paths, compared with letter case. An empty path is ignored, and a caption doubles each
 * ampersand.
 */
#include "shell/recent_files.h"

#include <gtest/gtest.h>

namespace rw {
namespace {

using List = std::vector<std::string>;

// Adds the paths in the given order, so the last path ends up first.
List added(std::initializer_list<const char*> paths) {
    List list;
    for (const char* path : paths)
        AddRecentFile(list, path);
    return list;
}

TEST(RecentFiles, NewestComesFirstAndTheSixthDistinctFileDropsTheOldest) {
    EXPECT_EQ(added({"/p/a.rmw", "/p/b.rmw", "/p/c.rmw"}),
              (List{"/p/c.rmw", "/p/b.rmw", "/p/a.rmw"}));
    // With six distinct paths, "/1" falls off the end and five remain.
    EXPECT_EQ(added({"/1", "/2", "/3", "/4", "/5", "/6"}), (List{"/6", "/5", "/4", "/3", "/2"}));
}

TEST(RecentFiles, ReopeningAListedFileMovesItToTheTopWithoutChangingTheCount) {
    List list = added({"/1", "/2", "/3", "/4", "/5"});  // /5 /4 /3 /2 /1
    AddRecentFile(list, "/3");
    EXPECT_EQ(list, (List{"/3", "/5", "/4", "/2", "/1"}));
    // Re-adding the path already on top leaves the list as it is.
    AddRecentFile(list, "/3");
    EXPECT_EQ(list, (List{"/3", "/5", "/4", "/2", "/1"}));
    AddRecentFile(list, "/1");
    EXPECT_EQ(list, (List{"/1", "/3", "/5", "/4", "/2"}));
}

TEST(RecentFiles, PathsThatDifferOnlyInLetterCaseAreDifferentFiles) {
    List list = added({"/p/Level.rmw", "/p/level.rmw", "/p/LEVEL.RMW"});
    EXPECT_EQ(list, (List{"/p/LEVEL.RMW", "/p/level.rmw", "/p/Level.rmw"}));
    AddRecentFile(list, "/p/Level.rmw");
    EXPECT_EQ(list, (List{"/p/Level.rmw", "/p/LEVEL.RMW", "/p/level.rmw"}));
}

TEST(RecentFiles, EmptyPathChangesNothing) {
    List list = added({"/a", ""});
    EXPECT_EQ(list, (List{"/a"}));
}

// Each ampersand is doubled on its own. For example, "&&x&" becomes "&&&&x&&": two become four and
// one becomes two.
TEST(RecentFiles, ACaptionIsThePathWithEveryAmpersandDoubled) {
    const struct {
        const char* path;
        const char* caption;
    } cases[] = {{"/p/a.rmw", "/p/a.rmw"},
                 {"/p/R&D/a.rmw", "/p/R&&D/a.rmw"},
                 {"/p/&&x&", "/p/&&&&x&&"},
                 {"", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(RecentFileCaption(c.path), c.caption);
    }
}

}  // namespace
}  // namespace rw
