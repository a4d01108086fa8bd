#pragma once
// The shape fields of a sector's floor or of its ceiling, so that one rule serves both surfaces.

#include <cstdint>

#include "document/level_document.h"

namespace rw {

struct SurfaceFields {
    int32_t& raise;
    int32_t& front;
    int32_t& back;
    int32_t& left;
    int32_t& right;
    uint16_t& split;
    uint8_t& portal_triangle;
};

inline SurfaceFields floor_fields(Sector& s) {
    return {s.floor_raise, s.floor_front, s.floor_back,           s.floor_left,
            s.floor_right, s.floor_split, s.floor_portal_triangle};
}

inline SurfaceFields ceiling_fields(Sector& s) {
    return {s.ceiling_raise, s.ceiling_front, s.ceiling_back,           s.ceiling_left,
            s.ceiling_right, s.ceiling_split, s.ceiling_portal_triangle};
}

inline SurfaceFields surface_fields(Sector& s, bool ceiling) {
    return ceiling ? ceiling_fields(s) : floor_fields(s);
}

}  // namespace rw
