/*
 * Checks the JPEG reading and writing used by the shell. A picture made by the build is decoded
 * from disk, and a generated picture is encoded and decoded again. Damaged, cut-short and
 * oversized byte streams are also fed to the decoder. Round trips compare pixels within a
 * tolerance because JPEG is lossy, and every refusal must leave a reason in the error string.
 */
#include "shell/jpeg_picture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "temp_dir.h"

namespace rw {
namespace {

// A picture with a colour of its own in each quarter, so that a swap of channels or of rows
// shows.
Bitmap quarters(int width, int height) {
    Bitmap picture(width, height, PixelFormat::k24);
    const Rgb colours[4] = {{220, 30, 30}, {30, 200, 40}, {30, 40, 210}, {230, 220, 40}};
    // The index (y*2/height)*2 + x*2/width picks the quarter. For 64x48, pixel (56,40) gives
    // (80/48)*2 + 112/64 = 1*2 + 1 = 3, the yellow colour at the bottom right.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.set_pixel(x, y, colours[(y * 2 / height) * 2 + x * 2 / width]);
    return picture;
}

// Sum of the absolute channel differences, so a limit of 30 bounds the total drift over red, green
// and blue together.
int difference(Rgb a, Rgb b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

std::vector<uint8_t> bytes_of(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // Reads the whole file into bytes. A file that cannot be opened gives an empty vector, which
    // the callers' checks then catch.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(JpegPicture, TheAboutPictureTheBuildMadeDecodesThroughLibjpegToItsSize) {
    const std::string path = std::string(RW_PROGRAM_DIR) + "/about.jpg";
    const std::vector<uint8_t> bytes = bytes_of(path);
    // ASSERT ends the test here, so bytes[0] and bytes[1] are never read from a short or empty
    // vector.
    ASSERT_GT(bytes.size(), 4u) << path;
    EXPECT_EQ(bytes[0], 0xFF);  // a JPEG start-of-image marker
    EXPECT_EQ(bytes[1], 0xD8);
    Bitmap picture;
    std::string error;
    ASSERT_TRUE(load_jpeg_file(path, picture, error)) << error;
    EXPECT_EQ(picture.width(), 320);
    EXPECT_EQ(picture.height(), 240);
    EXPECT_EQ(picture.format(), PixelFormat::k24);
    // Sky at the top, a dark doorway in the middle below the horizon.
    const Rgb top = picture.pixel(160, 2);
    // Blue above green marks the sky colour at the top centre.
    EXPECT_GT(top.b, top.g);
    const Rgb door = picture.pixel(160, 120);
    EXPECT_LT(door.r + door.g + door.b, 90);
}

TEST(JpegPicture, ColoursAndRowsComeBackInTheirPlaces) {
    const Bitmap original = quarters(64, 48);
    Bitmap decoded;
    std::string error;
    ASSERT_TRUE(decode_jpeg(encode_jpeg(original, 95), decoded, error)) << error;
    ASSERT_EQ(decoded.width(), 64);
    ASSERT_EQ(decoded.height(), 48);
    // Each sample point lies 8 pixels in from the picture's edge and 24 from the quarter borders,
    // away from where JPEG blocks mix neighbouring colours.
    for (const auto& [x, y] : {std::pair{8, 8}, {56, 8}, {8, 40}, {56, 40}}) {
        SCOPED_TRACE(testing::Message() << x << "," << y);
        EXPECT_LT(difference(decoded.pixel(x, y), original.pixel(x, y)), 30);
    }
}

TEST(JpegPicture, BytesLibjpegCannotDecodeAreRefusedWithItsReason) {
    const std::vector<uint8_t> good = encode_jpeg(quarters(32, 32), 90);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    // The last case keeps only the first 40 bytes of a valid encoding, expected to end before the
    // headers are complete.
    std::vector<Case> cases = {
        {"empty", {}},
        {"not a JPEG", {'B', 'M', 0, 0, 0, 0, 1, 2, 3, 4}},
        {"start of image only", {0xFF, 0xD8}},
        {"cut inside the header", std::vector<uint8_t>(good.begin(), good.begin() + 40)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The picture starts at 5 by 5, so the empty check proves that a refused decode clears the
        // output rather than leaving its old contents.
        Bitmap picture(5, 5, PixelFormat::k24);
        std::string error;
        EXPECT_FALSE(decode_jpeg(c.bytes, picture, error));
        EXPECT_FALSE(error.empty());
        EXPECT_TRUE(picture.empty());
    }
}

TEST(JpegPicture, PictureCutShortInItsDataDecodesToItsFullSize) {
    // Busy pixels, so that most of the file is picture data rather than tables.
    Bitmap busy(64, 64, PixelFormat::k24);
    // The colours are mixed from x and y with xor, product and sum, so neighbouring pixels differ
    // and compress poorly.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            busy.set_pixel(x, y,
                           {static_cast<uint8_t>(x * 37 ^ y * 91), static_cast<uint8_t>(x * y),
                            static_cast<uint8_t>(x + y * 5)});
    const std::vector<uint8_t> good = encode_jpeg(busy, 90);
    // Three quarters of the bytes are kept. decode_jpeg must still succeed and report the full
    // 64x64 size.
    const std::vector<uint8_t> cut(good.begin(),
                                   good.begin() + static_cast<long>(good.size() * 3 / 4));
    Bitmap picture;
    std::string error;
    EXPECT_TRUE(decode_jpeg(cut, picture, error)) << error;
    EXPECT_EQ(picture.width(), 64);
    EXPECT_EQ(picture.height(), 64);
}

TEST(JpegPicture, PictureClaimingMorePixelsThanTheLimitIsRefusedBeforeDecoding) {
    std::vector<uint8_t> bytes = encode_jpeg(quarters(16, 16), 90);
    // The start-of-frame segment (FF C0) holds height and width as big-endian words.
    for (size_t i = 0; i + 8 < bytes.size(); ++i) {
        if (bytes[i] == 0xFF && bytes[i + 1] == 0xC0) {
            bytes[i + 5] = 0x4E, bytes[i + 6] = 0x20;  // 20000 rows
            bytes[i + 7] = 0x4E, bytes[i + 8] = 0x20;  // 20000 columns
            break;
        }
    }
    Bitmap picture;
    std::string error;
    EXPECT_FALSE(decode_jpeg(bytes, picture, error));
    EXPECT_NE(error.find("too large"), std::string::npos) << error;
}

TEST(JpegPicture, MissingFileIsRefusedNamingIt) {
    test::TempDir dir;
    Bitmap picture;
    std::string error;
    EXPECT_FALSE(load_jpeg_file(dir.path("absent.jpg"), picture, error));
    EXPECT_NE(error.find("absent.jpg"), std::string::npos);
}

}  // namespace
}  // namespace rw
