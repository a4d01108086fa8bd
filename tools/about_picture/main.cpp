// Writes about.jpg, the about box's picture, encoded with libjpeg.

#include <cstdio>
#include <fstream>

#include "corridor.h"
#include "shell/jpeg_picture.h"

int main(int argc, char** argv) {
    // Exactly one argument, the output path, is required; any other count exits with status 2.
    if (argc != 2) {
        std::fprintf(stderr, "usage: about_picture OUTPUT.jpg\n");
        return 2;
    }
    const std::vector<uint8_t> jpeg = rw::encode_jpeg(rw::about::corridor_picture(), 90);
    std::ofstream out(argv[1], std::ios::binary);
    out.write(reinterpret_cast<const char*>(jpeg.data()),
              static_cast<std::streamsize>(jpeg.size()));
    // The stream state after writing decides the exit status: 1 if opening or writing failed,
    // otherwise 0.
    return out ? 0 : 1;
}
