/*
 * Tests `inflate_block`, which unpacks a zlib stream into either a returned `RawBlock` or a vector
 * the caller passes in, and `inflate_start_capacity`, which chooses the first buffer size from the
 * expected length, the packed length and a limit. The expected length only sizes that first
 * buffer: the output is always the stream's true content, and memory grows only as bytes are
 * produced. An optional limit caps the output. A stream that fills the limit exactly is accepted,
 * while one byte more raises `InflateLimitExceeded`. Damaged, cut or empty input raises another
 * `CompressionError`, and both kinds of error carry the path given.
 */
#include "levelfile/zlib_block.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include "levelfile/errors.h"

namespace rw {
namespace {

// Repeats a 19-character phrase so the data packs small; a mebibyte of it packs under 8000 bytes,
// as a later test asserts.
std::vector<uint8_t> text_bytes(size_t n) {
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i)
        v[i] = static_cast<uint8_t>("room sector portal "[i % 19]);
    return v;
}

std::vector<uint8_t> packed(const std::vector<uint8_t>& data) {
    // `compressBound` gives the worst-case packed size; `compress2` writes the real size back into
    // n, and the vector is shrunk to it.
    uLongf n = compressBound(static_cast<uLong>(data.size()));
    std::vector<uint8_t> out(n);
    compress2(out.data(), &n, data.data(), static_cast<uLong>(data.size()), 9);
    out.resize(n);
    return out;
}

TEST(ZlibBlock, InflatesTheTrueBytesWhateverLengthIsExpected) {
    const auto data = text_bytes(100000);
    const auto z = packed(data);
    // The expected lengths run from zero, through just below, at and just above the true size, to
    // fifty times it. Each must yield the same 100000 bytes through both overloads.
    for (size_t expected :
         {size_t{0}, size_t{1}, size_t{99999}, size_t{100000}, size_t{100001}, size_t{5000000}}) {
        SCOPED_TRACE(expected);
        RawBlock block = inflate_block(z.data(), z.size(), expected, "x");
        EXPECT_EQ(std::vector<uint8_t>(block.data, block.data + block.size), data);
        std::vector<uint8_t> out;
        inflate_block(z.data(), z.size(), expected, "x", out);
        EXPECT_EQ(out, data);
    }
}

TEST(ZlibBlock, StreamThatExactlyFillsItsLimitIsAccepted) {
    const auto data = text_bytes(70000);
    const auto z = packed(data);
    // The stream holds exactly 70000 bytes, so it meets a limit of 70000 whether the caller
    // expects the right length or far too few.
    for (size_t expected : {size_t{70000}, size_t{100}}) {
        SCOPED_TRACE(expected);
        std::vector<uint8_t> out;
        inflate_block(z.data(), z.size(), expected, "x", out, 70000);
        EXPECT_EQ(out, data);
        RawBlock block = inflate_block(z.data(), z.size(), expected, "x", 70000);
        EXPECT_EQ(block.size, 70000u);
    }
}

TEST(ZlibBlock, StreamBeyondItsLimitOrDamagedRaisesWithThePath) {
    const auto data = text_bytes(70000);
    const auto z = packed(data);
    auto damaged = z;
    // Flipping a byte in the middle corrupts the deflate data itself.
    damaged[damaged.size() / 2] ^= 0xFF;
    damaged[damaged.size() - 1] ^= 0xFF;  // the checksum too
    // Keeps the first half of the packed bytes, so the stream ends before its last block.
    const std::vector<uint8_t> cut(z.begin(), z.begin() + static_cast<long>(z.size() / 2));
    struct Case {
        const char* fault;
        std::vector<uint8_t> bytes;
        size_t limit;
    };
    const Case cases[] = {
        {"one byte beyond the limit", z, 69999},
        {"damaged stream", damaged, SIZE_MAX},
        {"stream cut short", cut, SIZE_MAX},
        {"empty stream", {}, SIZE_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        try {
            std::vector<uint8_t> out;
            inflate_block(c.bytes.data(), c.bytes.size(), 70000, "level.tr4", out, c.limit);
            // Reached only if no exception was thrown, which makes acceptance of any case a
            // failure.
            ADD_FAILURE() << "accepted";
        } catch (const CompressionError& e) {
            EXPECT_EQ(e.path(), "level.tr4");
            EXPECT_EQ(dynamic_cast<const InflateLimitExceeded*>(&e) != nullptr,
                      c.limit != SIZE_MAX);
        }
    }
}

TEST(ZlibBlock, DeclaredLengthIsBelievedOnlyUpToSixteenTimesThePackedBytes) {
    struct Case {
        const char* what;
        size_t expected, packed, limit, start;
    };
    // Rule traced by the cases: the result is expected+1 when expected is at most 16 times the
    // packed size. Otherwise it is 16×packed + 65536, for example 2000×16 + 65536 = 97536. The
    // limit caps either value, and SIZE_MAX inputs must not wrap.
    const Case cases[] = {
        {"plausible length: one more byte for the trailer", 100000, 20000, SIZE_MAX, 100001},
        {"nothing expected", 0, 5000, SIZE_MAX, 1},
        {"gigabytes over a few kilobytes", size_t{1} << 31, 2000, SIZE_MAX, 2000 * 16 + 65536},
        {"gigabytes over two megabytes", size_t{1} << 31, 2 << 20, SIZE_MAX, (32 << 20) + 65536},
        {"the limit comes first", 5000000, 1000000, 70000, 70000},
        {"no overflow at the ends", SIZE_MAX, SIZE_MAX, SIZE_MAX, SIZE_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(inflate_start_capacity(c.expected, c.packed, c.limit), c.start);
    }
}

TEST(ZlibBlock, StreamThatClaimsGigabytesTakesMemoryOnlyAsItProduces) {
    const auto data = text_bytes(1 << 20);
    const auto z = packed(data);
    ASSERT_LT(z.size(), 8000u);  // a few kilobytes that claim two gigabytes
    std::vector<uint8_t> out;
    inflate_block(z.data(), z.size(), size_t{1} << 31, "x", out);
    EXPECT_EQ(out, data);
    // A capacity of at most twice the real output shows the buffer grew with what the stream
    // produced, not toward the two gigabytes claimed.
    EXPECT_LE(out.capacity(), 2 * data.size());
    RawBlock block = inflate_block(z.data(), z.size(), size_t{1} << 31, "x");
    EXPECT_EQ(block.size, data.size());

    // Garbage behind a zlib header is refused where it goes wrong, long before two gigabytes.
    std::vector<uint8_t> garbage = {0x78, 0xDA};
    // The filler follows a fixed arithmetic pattern, so the same garbage is tested on every run.
    for (size_t i = 0; i < 4000; ++i)
        garbage.push_back(static_cast<uint8_t>(i * 7919 >> 3));
    EXPECT_THROW(inflate_block(garbage.data(), garbage.size(), size_t{1} << 31, "x", out),
                 CompressionError);
}

}  // namespace
}  // namespace rw
