// The about box's JPEG decoder on arbitrary bytes: libjpeg's errors come back as a refusal, and
// no picture claims more memory than its limit.
#include <cstddef>
#include <cstdint>
#include <string>

#include "shell/jpeg_picture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    rw::Bitmap picture;
    std::string error;
    rw::decode_jpeg({data, size}, picture, error);
    return 0;
}
