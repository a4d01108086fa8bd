/*
 * Tests TZfile, a whole-file buffer that is filled by zf_reset (or zf_reset_from_bytes) or started
 * empty by zf_rewrite, after zf_assign has named a path. zf_read, zf_write, zf_seek, zf_pos and
 * zf_eof then work only on that buffer, and zf_close(f, true) stores the buffer back to the named
 * path. A file with the 12-byte "ZLIB" header (magic, packed length, unpacked length) is inflated
 * on reset and sets compressed, and a compressed stream is stored back in the same form. Storing
 * goes through a temporary file in the target's folder that replaces the target. It follows
 * symbolic links and keeps permissions and owner, and failures raise CompressionError or FileError
 * carrying the path.
 */
#include "levelfile/zfile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <filesystem>
#include <functional>
#include <numeric>

#include "byte_builder.h"
#include "levelfile/errors.h"
#include "temp_dir.h"

namespace rw {
namespace {

using test::ByteBuilder;
using test::read_file;
using test::TempDir;
using test::write_file;

// The i/251 term moves the values by one or two whenever i grows by 256, so bytes 256 apart never
// match and misplaced blocks can't compare equal by chance.
std::vector<uint8_t> counting_bytes(size_t n) {
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i)
        v[i] = static_cast<uint8_t>(i * 7 + i / 251);
    return v;
}

// The compress2 output is shrunk to the length it reports. Tests compare stored streams against
// this byte for byte, so the writer must produce the same deflate output as compress2 at level 9.
std::vector<uint8_t> zlib_stream(const std::vector<uint8_t>& data) {
    uLongf n = compressBound(static_cast<uLong>(data.size()));
    std::vector<uint8_t> out(n);
    compress2(out.data(), &n, data.data(), static_cast<uLong>(data.size()), 9);
    out.resize(n);
    return out;
}

// The two lengths follow the magic as little-endian u32 values, the same way the compressed-write
// test decodes them, and the claimed unpacked length can be set to anything.
std::vector<uint8_t> zlib_form(const std::vector<uint8_t>& data, uint32_t claimed_unpacked) {
    auto packed = zlib_stream(data);
    return ByteBuilder()
        .text("ZLIB")
        .u32(static_cast<uint32_t>(packed.size()))
        .u32(claimed_unpacked)
        .bytes(packed)
        .take();
}

TEST(BlockFileStream, ZlibFormLoadsTheTrueLengthWhateverTheHeaderClaims) {
    TempDir dir;
    const auto content = counting_bytes(5000);
    // Claims far below, just around and far above the true 5000 must all give exactly 5000 bytes
    // with no spare capacity, so the buffer is sized by what actually inflates.
    for (uint32_t claimed : {0u, 10u, 4999u, 5000u, 5001u, 1000000u}) {
        SCOPED_TRACE(claimed);
        write_file(dir.path("z.rmw"), zlib_form(content, claimed));
        TZfile f;
        zf_assign(f, dir.path("z.rmw"));
        zf_reset(f, 1);
        EXPECT_TRUE(f.compressed);
        ASSERT_EQ(zf_size(f), 5000);
        EXPECT_EQ(f.capacity, 5000);
        EXPECT_EQ(std::vector<uint8_t>(f.buffer, f.buffer + f.size), content);
        zf_close(f, false);
    }
}

TEST(BlockFileStream, PlainFilesUpToTwelveBytesAreNeverTakenForTheZlibForm) {
    TempDir dir;
    // The header alone is exactly 12 bytes with no stream after it, so the file must stay plain
    // and keep all its bytes in the buffer.
    const auto twelve = ByteBuilder().text("ZLIB").u32(4).u32(4).take();
    write_file(dir.path("p"), twelve);
    TZfile f;
    zf_assign(f, dir.path("p"));
    zf_reset(f, 1);
    EXPECT_FALSE(f.compressed);
    EXPECT_EQ(std::vector<uint8_t>(f.buffer, f.buffer + f.size), twelve);
}

TEST(BlockFileStream, ShortReadCopiesWhatIsLeftAndLeavesTheRestOfTheDestination) {
    TempDir dir;
    write_file(dir.path("p"), {1, 2, 3, 4, 5, 6, 7, 8});
    TZfile f;
    zf_assign(f, dir.path("p"));
    zf_reset(f, 1);
    zf_seek(f, 4);
    uint8_t dest[10];
    std::fill(std::begin(dest), std::end(dest), 0xAA);
    // After seeking to 4 in an 8-byte file, a 10-byte read copies 4 bytes and returns that count,
    // leaving the rest of the destination untouched.
    EXPECT_EQ(zf_read(f, dest, 10), 4);
    EXPECT_EQ(dest[0], 5);
    EXPECT_EQ(dest[3], 8);
    for (int i = 4; i < 10; ++i)
        EXPECT_EQ(dest[i], 0xAA);
    EXPECT_EQ(zf_pos(f), zf_size(f));
    EXPECT_TRUE(zf_eof(f));
}

TEST(BlockFileStream, SeekPastTheEndStopsAtTheEnd) {
    TZfile f;
    // No path was assigned, so this stream lives only in memory.
    zf_rewrite(f, 1);
    const uint8_t bytes[5] = {1, 2, 3, 4, 5};
    zf_write(f, bytes, 5);
    zf_seek(f, 2);
    EXPECT_FALSE(zf_eof(f));
    // The seek clamps to the size, 5, instead of moving the position past the end.
    zf_seek(f, 1000);
    EXPECT_EQ(zf_pos(f), 5);
    EXPECT_TRUE(zf_eof(f));
}

TEST(BlockFileStream, WritesGrowTheBufferWithSlackAndOverwriteInTheMiddle) {
    TZfile f;
    zf_rewrite(f, 1);
    // A fresh rewrite reserves 65536 bytes before anything is written.
    EXPECT_EQ(f.capacity, 65536);
    EXPECT_EQ(zf_size(f), 0);
    const auto big = counting_bytes(70000);
    zf_write(f, big.data(), 70000);
    // Outgrowing the buffer sizes it to the new length plus 65536 of slack: 70000 + 65536 =
    // 135536.
    EXPECT_EQ(f.capacity, 70000 + 65536);
    EXPECT_EQ(zf_size(f), 70000);

    TZfile g;
    zf_rewrite(g, 1);
    const auto hundred = counting_bytes(100);
    zf_write(g, hundred.data(), 100);
    zf_seek(g, 0);
    const uint8_t four[4] = {9, 9, 9, 9};
    // Writing four bytes over the start of 100 replaces them in place; the size stays 100 and the
    // position moves to 4.
    zf_write(g, four, 4);
    EXPECT_EQ(zf_size(g), 100);
    EXPECT_EQ(zf_pos(g), 4);
    EXPECT_EQ(g.buffer[3], 9);
    EXPECT_EQ(g.buffer[4], hundred[4]);
}

TEST(BlockFileStream, PlainWriteStoresExactlyTheBytesWritten) {
    TempDir dir;
    const auto content = counting_bytes(1234);
    TZfile f;
    zf_assign(f, dir.path("out.bin"));
    zf_rewrite(f, 1);
    zf_write(f, content.data(), 1234);
    // compressed was never set, so close stores the raw bytes with no header.
    zf_close(f, true);
    EXPECT_EQ(read_file(dir.path("out.bin")), content);
}

TEST(BlockFileStream, CompressedWriteStoresTheZlibFormHeaderAndOneStream) {
    TempDir dir;
    const auto content = counting_bytes(3000);
    TZfile f;
    zf_assign(f, dir.path("out.rmw"));
    zf_rewrite(f, 1);
    zf_write(f, content.data(), 3000);
    // Setting compressed before close selects the ZLIB form even though the buffer was started by
    // zf_rewrite.
    f.compressed = true;
    zf_close(f, true);

    const auto stored = read_file(dir.path("out.rmw"));
    ASSERT_GT(stored.size(), 12u);
    EXPECT_EQ(std::string(stored.begin(), stored.begin() + 4), "ZLIB");
    const uint32_t packed = stored[4] | stored[5] << 8 | stored[6] << 16 | stored[7] << 24;
    const uint32_t unpacked = stored[8] | stored[9] << 8 | stored[10] << 16 | stored[11] << 24;
    // The packed length counts only the stream, which is everything after the 12-byte header.
    EXPECT_EQ(packed, stored.size() - 12);
    EXPECT_EQ(unpacked, 3000u);
    EXPECT_EQ(std::vector<uint8_t>(stored.begin() + 12, stored.end()), zlib_stream(content));
}

TEST(BlockFileStream, ReopenedZlibFileKeepsItsFormOnWriteBackAndIsUntouchedWithout) {
    TempDir dir;
    const auto content = counting_bytes(800);
    const auto original = zlib_form(content, 800);
    write_file(dir.path("z"), original);
    {
        TZfile f;
        zf_assign(f, dir.path("z"));
        zf_reset(f, 1);
        // Closing with false must leave the file byte-identical to what was there.
        zf_close(f, false);
        EXPECT_EQ(read_file(dir.path("z")), original);
    }
    {
        TZfile f;
        zf_assign(f, dir.path("z"));
        zf_reset(f, 1);
        // The file was read as compressed, so writing it back stores the ZLIB form again, with a
        // freshly compressed stream.
        zf_close(f, true);
        const auto stored = read_file(dir.path("z"));
        EXPECT_EQ(std::string(stored.begin(), stored.begin() + 4), "ZLIB");
        EXPECT_EQ(std::vector<uint8_t>(stored.begin() + 12, stored.end()), zlib_stream(content));
    }
}

TEST(BlockFileStream, DamagedOrTruncatedZlibStreamsRaiseWithThePath) {
    TempDir dir;
    const auto good = zlib_form(counting_bytes(4000), 4000);
    auto flipped = good;
    // Flipping every third byte from 14 on leaves the 12-byte header and the first two stream
    // bytes intact, so the damage is found while inflating.
    for (size_t i = 14; i < flipped.size(); i += 3)
        flipped[i] ^= 0x5A;
    auto truncated = good;
    // Halving the file cuts the stream off partway, which inflating must also report.
    truncated.resize(good.size() / 2);
    for (const auto& bytes : {flipped, truncated}) {
        write_file(dir.path("bad.rmw"), bytes);
        TZfile f;
        zf_assign(f, dir.path("bad.rmw"));
        try {
            zf_reset(f, 1);
            FAIL() << "damaged stream was accepted";
        } catch (const CompressionError& e) {
            EXPECT_EQ(e.path(), dir.path("bad.rmw"));
        }
    }
}

TEST(BlockFileStream, PackedLengthBeyondTheFileReadsWhatIsThere) {
    auto bytes = zlib_form(counting_bytes(4000), 4000);
    // The packed length is stored little-endian in bytes 4 to 7, so byte 6 carries a weight of
    // 65536 and 0x7F there claims more than 8.3 million packed bytes. The reader must use the
    // bytes that are actually present.
    bytes[6] = 0x7F;  // C claims megabytes; the whole stream is still in the file
    TZfile f;
    zf_assign(f, "over.rmw");
    zf_reset_from_bytes(f, bytes.data(), static_cast<int32_t>(bytes.size()), 1);
    EXPECT_EQ(zf_size(f), 4000);
}

TEST(BlockFileStream, HugeClaimedLengthOnATinyFileIsRefusedCheaply) {
    // 20 bytes claiming 4 GB unpacked: the claim is only a hint, capped by what 8 bytes of
    // deflate data can ever produce.
    const auto bytes = ByteBuilder().text("ZLIB").u32(8).u32(0xFFFFFFFFu).fill(8, 0x78).take();
    TZfile f;
    zf_assign(f, "tiny.rmw");
    EXPECT_THROW(zf_reset_from_bytes(f, bytes.data(), static_cast<int32_t>(bytes.size()), 1),
                 CompressionError);
}

TEST(BlockFileStream, NamedPipeIsRefusedWithoutWaitingForAWriter) {
    TempDir dir;
    const std::string pipe = dir.path("pipe.rmw");
    // Opening a FIFO for reading with no writer would block, so the reset must refuse it as a
    // non-file with a FileError.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    TZfile f;
    zf_assign(f, pipe);
    try {
        zf_reset(f, 1);
        FAIL() << "a pipe was read as a file";
    } catch (const FileError& e) {
        EXPECT_EQ(e.path(), pipe);
    }
}

TEST(BlockFileStream, MissingFileRaisesWithThePath) {
    TempDir dir;
    TZfile f;
    zf_assign(f, dir.path("absent.rmw"));
    try {
        zf_reset(f, 1);
        FAIL();
    } catch (const FileError& e) {
        EXPECT_EQ(e.path(), dir.path("absent.rmw"));
    }
}

TEST(BlockFileStream, RewriteLeavesTheOldFileUntilTheNewContentIsStored) {
    TempDir dir;
    const auto old_content = counting_bytes(300);
    write_file(dir.path("keep.bin"), old_content);
    TZfile f;
    zf_assign(f, dir.path("keep.bin"));
    zf_rewrite(f, 1);
    const uint8_t b[3] = {1, 2, 3};
    zf_write(f, b, 3);
    EXPECT_EQ(read_file(dir.path("keep.bin")), old_content);  // nothing truncated yet
    // Only the close replaces the target, and the folder check below shows that no temporary file
    // was left behind.
    zf_close(f, true);
    EXPECT_EQ(read_file(dir.path("keep.bin")), (std::vector<uint8_t>{1, 2, 3}));
    // Only the target is left in the folder: the temporary file was renamed, not copied.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.root()),
                            std::filesystem::directory_iterator{}),
              1);
}

TEST(BlockFileStream, FileWhoseNameIsAsLongAsTheFileSystemAllowsIsReplaced) {
    TempDir dir;
    // With 251 + 4 = 255 bytes, any temporary name longer than the target's would exceed the
    // limit, so the store must still succeed with a name this long.
    const std::string name = std::string(251, 'n') + ".rmw";  // 255 bytes, the usual limit
    write_file(dir.path(name), counting_bytes(50));
    TZfile f;
    zf_assign(f, dir.path(name));
    zf_rewrite(f, 1);
    const uint8_t b[3] = {1, 2, 3};
    zf_write(f, b, 3);
    zf_close(f, true);
    EXPECT_EQ(read_file(dir.path(name)), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.root()),
                            std::filesystem::directory_iterator{}),
              1);
}

TEST(BlockFileStream, FailedStoreRaisesAndLeavesNoTemporaryFile) {
    TempDir dir;
    // A directory can't be replaced by a file, so the store fails; the directory must survive and
    // no temporary file may remain beside it.
    std::filesystem::create_directory(dir.path("target"));  // cannot be replaced by a file
    TZfile f;
    zf_assign(f, dir.path("target"));
    zf_rewrite(f, 1);
    const uint8_t b[3] = {1, 2, 3};
    zf_write(f, b, 3);
    EXPECT_THROW(zf_close(f, true), FileError);
    EXPECT_TRUE(std::filesystem::is_directory(dir.path("target")));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.root()),
                            std::filesystem::directory_iterator{}),
              1);
}

// Saves three bytes through the block file stream to `path`.
void save_bytes(const std::string& path) {
    TZfile f;
    zf_assign(f, path);
    zf_rewrite(f, 1);
    const uint8_t b[3] = {1, 2, 3};
    zf_write(f, b, 3);
    zf_close(f, true);
}

mode_t mode_of(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    // The 07777 mask keeps the permission bits together with the setuid, setgid and sticky bits
    // and drops the file-type bits.
    return st.st_mode & 07777;
}

TEST(BlockFileStream, SavingThroughASymbolicLinkWritesTheFileItPointsAtAndKeepsTheLink) {
    namespace fs = std::filesystem;
    // Each case makes links/level.rmw lead to projects/<target> in its own way.
    struct Case {
        const char* what;
        const char* target;
        bool target_exists;
        std::function<void(const TempDir&)> make_link;
    };
    const Case cases[] = {
        {"relative link into another folder", "level.rmw", true,
         [](const TempDir& d) {
             fs::create_symlink("../projects/level.rmw", d.path("links/level.rmw"));
         }},
        {"absolute link", "level.rmw", true,
         [](const TempDir& d) {
             fs::create_symlink(d.path("projects/level.rmw"), d.path("links/level.rmw"));
         }},
        {"link whose target does not exist yet", "new.rmw", false,
         [](const TempDir& d) {
             fs::create_symlink("../projects/new.rmw", d.path("links/level.rmw"));
         }},
        {"chain of two links", "level.rmw", true,
         [](const TempDir& d) {
             fs::create_symlink("../projects/level.rmw", d.path("links/hop.rmw"));
             fs::create_symlink("hop.rmw", d.path("links/level.rmw"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        fs::create_directories(dir.root() / "projects");
        fs::create_directories(dir.root() / "links");
        const std::string target = dir.path(std::string("projects/") + c.target);
        if (c.target_exists) write_file(target, counting_bytes(40));
        c.make_link(dir);
        const std::string link = dir.path("links/level.rmw");
        // The link's text is recorded before saving, so the test can check that saving leaves the
        // link itself unchanged.
        const fs::path link_text = fs::read_symlink(link);

        save_bytes(link);

        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(fs::read_symlink(link), link_text);
        // In the case where the target does not yet exist, saving creates it behind the link.
        EXPECT_EQ(read_file(target), (std::vector<uint8_t>{1, 2, 3}));
        // The content went to the target's folder, and no temporary file is left there.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.root() / "projects"),
                                fs::directory_iterator{}),
                  1);
    }
}

TEST(BlockFileStream, LinkThatLeadsBackToItselfIsRefusedAndLeftAlone) {
    namespace fs = std::filesystem;
    TempDir dir;
    fs::create_symlink("loop.rmw", dir.path("loop.rmw"));
    // Resolving a link that points at itself never ends, so saving must raise a FileError and
    // leave the link in place.
    EXPECT_THROW(save_bytes(dir.path("loop.rmw")), FileError);
    EXPECT_TRUE(fs::is_symlink(dir.path("loop.rmw")));
}

TEST(BlockFileStream, SavedFileKeepsThePermissionsOfTheFileItReplaces) {
    // 0444 checks that even a read-only file is replaced: replacing a file needs write permission
    // on the folder, not on the file itself.
    const mode_t modes[] = {0600, 0640, 0644, 0664, 0755, 0444};
    for (const mode_t mode : modes) {
        SCOPED_TRACE(mode);
        TempDir dir;
        const std::string path = dir.path("level.rmw");
        write_file(path, counting_bytes(40));
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        save_bytes(path);
        EXPECT_EQ(mode_of(path), mode);
        EXPECT_EQ(read_file(path), (std::vector<uint8_t>{1, 2, 3}));
    }
}

TEST(BlockFileStream, SavedFileBehindALinkKeepsTheTargetsPermissions) {
    TempDir dir;
    const std::string target = dir.path("level.rmw");
    write_file(target, counting_bytes(40));
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    std::filesystem::create_symlink("level.rmw", dir.path("link.rmw"));
    save_bytes(dir.path("link.rmw"));
    EXPECT_EQ(mode_of(target), 0640u);
}

TEST(BlockFileStream, SavedFileKeepsItsOwnerWhenTheSaverMayGiveIt) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
    TempDir dir;
    const std::string path = dir.path("level.rmw");
    write_file(path, counting_bytes(40));
    // The owner and group ids are arbitrary; the replacement must carry both, along with the mode.
    ASSERT_EQ(::chown(path.c_str(), 4321, 4322), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    save_bytes(path);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 4321u);
    EXPECT_EQ(st.st_gid, 4322u);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(BlockFileStream, NewFileGetsThePermissionsTheUmaskAllows) {
    TempDir dir;
    // 0666 masked by 027 leaves 0640, which the new file must get.
    const mode_t old_mask = ::umask(027);
    save_bytes(dir.path("new.rmw"));
    ::umask(old_mask);
    EXPECT_EQ(mode_of(dir.path("new.rmw")), 0640u);
}

}  // namespace
}  // namespace rw
