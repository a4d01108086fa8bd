#pragma once
// What the OpenGL driver says of itself, for the config window.

#include <string>

namespace rw {

struct GlDriverInfo {
    std::string vendor, renderer, version;
};

// The vendor, renderer and version strings of the context current on this thread; all empty
// when no context is current.
GlDriverInfo current_driver_info();

}  // namespace rw
