#include "shell/jpeg_picture.h"

// libjpeg's header needs FILE and size_t first.
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include <jpeglib.h>

namespace rw {

namespace {

// libjpeg reports a fatal error by calling error_exit, whose default ends the program: ours
// jumps back to the call instead, keeping libjpeg's message.
struct JumpingErrors {
    jpeg_error_mgr manager{};
    std::jmp_buf back{};
    char message[JMSG_LENGTH_MAX] = {};
};

void jump_back(j_common_ptr info) {
    auto* errors = reinterpret_cast<JumpingErrors*>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->back, 1);
}

void keep_quiet(j_common_ptr) {}

enum class Decoded { kWhole, kTooLarge, kFailed };

// Everything that can jump back, below the jump point of decode_rows. The rows are allocated
// here, after it, but only the bitmap owns them and it outlives the jump.
Decoded decode_into(jpeg_decompress_struct& info, std::span<const uint8_t> bytes, Bitmap& picture) {
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    if (int64_t{info.image_width} * info.image_height > kJpegMaxPixels) return Decoded::kTooLarge;
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    picture.set_size(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = picture.scan_line(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    return Decoded::kWhole;
}

// The jump point alone: no object with a destructor lives in this frame, so none is skipped by
// a jump and the compiler has nothing a jump could clobber. `info` is to be destroyed after.
Decoded decode_rows(jpeg_decompress_struct& info, JumpingErrors& errors,
                    std::span<const uint8_t> bytes, Bitmap& picture) {
    if (setjmp(errors.back) != 0) return Decoded::kFailed;
    return decode_into(info, bytes, picture);
}

// Turns the rows libjpeg wrote as red, green, blue into the bitmap's blue, green, red.
void swap_red_and_blue(Bitmap& picture) {
    for (int y = 0; y < picture.height(); ++y) {
        uint8_t* row = picture.scan_line(y);
        for (int x = 0; x < picture.width(); ++x)
            std::swap(row[x * 3], row[x * 3 + 2]);
    }
}

}  // namespace

bool decode_jpeg(std::span<const uint8_t> bytes, Bitmap& picture, std::string& error) {
    picture = Bitmap(0, 0, PixelFormat::k24);
    if (bytes.empty()) {
        error = "empty file";
        return false;
    }
    jpeg_decompress_struct info{};
    JumpingErrors errors;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = jump_back;
    errors.manager.output_message = keep_quiet;  // warnings of a damaged file: decode what is there
    const Decoded decoded = decode_rows(info, errors, bytes, picture);
    if (decoded == Decoded::kFailed) error = errors.message;
    if (decoded == Decoded::kTooLarge) {
        error = "picture of " + std::to_string(info.image_width) + " x " +
                std::to_string(info.image_height) + " pixels is too large";
    }
    jpeg_destroy_decompress(&info);
    if (decoded != Decoded::kWhole) {
        picture = Bitmap(0, 0, PixelFormat::k24);
        return false;
    }
    swap_red_and_blue(picture);
    return true;
}

bool load_jpeg_file(const std::string& path, Bitmap& picture, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
    if (!decode_jpeg(bytes, picture, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

std::vector<uint8_t> encode_jpeg(const Bitmap& source, int quality) {
    Bitmap picture = source;
    picture.set_format(PixelFormat::k24);
    swap_red_and_blue(picture);

    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);  // our own pictures: a failure is a programming error
    jpeg_create_compress(&info);
    unsigned char* data = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &data, &size);
    info.image_width = static_cast<JDIMENSION>(picture.width());
    info.image_height = static_cast<JDIMENSION>(picture.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = picture.scan_line(static_cast<int>(info.next_scanline));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    std::vector<uint8_t> bytes(data, data + size);
    jpeg_destroy_compress(&info);
    std::free(data);
    return bytes;
}

}  // namespace rw
