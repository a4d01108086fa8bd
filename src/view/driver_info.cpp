/*
 * Reads the driver's strings with glGetString, but only while a context is current.
 */
#include "view/driver_info.h"

#include <GL/gl.h>

#include <QOpenGLContext>

namespace rw {

namespace {

std::string driver_string(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    // A null answer becomes an empty string.
    return text != nullptr ? text : "";
}

}  // namespace

GlDriverInfo current_driver_info() {
    if (QOpenGLContext::currentContext() == nullptr) return {};
    return {driver_string(GL_VENDOR), driver_string(GL_RENDERER), driver_string(GL_VERSION)};
}

}  // namespace rw
