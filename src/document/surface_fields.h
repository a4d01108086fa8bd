#pragma once
// The shape fields of a sector's floor or of its ceiling, so that one rule serves both surfaces:
// stamping a shape, flattening or opening a surface, copying it, adjusting its edges.

#include <cstdint>
#include <type_traits>

#include "document/level_document.h"

namespace rw {

// References to one surface's fields of a Sector (or, read only, of a const Sector).
template <typename SectorT>
struct BasicSurfaceFields {
    template <typename T>
    using Field = std::conditional_t<std::is_const_v<SectorT>, const T&, T&>;
    Field<int32_t> base;
    Field<int32_t> raise;
    Field<int32_t> front;
    Field<int32_t> back;
    Field<int32_t> left;
    Field<int32_t> right;
    Field<uint16_t> split;
    Field<uint8_t> portal_triangle;
};
using SurfaceFields = BasicSurfaceFields<Sector>;
using ConstSurfaceFields = BasicSurfaceFields<const Sector>;

template <typename SectorT>
BasicSurfaceFields<SectorT> floor_fields(SectorT& s) {
    return {s.floor_base, s.floor_raise, s.floor_front, s.floor_back,
            s.floor_left, s.floor_right, s.floor_split, s.floor_portal_triangle};
}

template <typename SectorT>
BasicSurfaceFields<SectorT> ceiling_fields(SectorT& s) {
    return {s.ceiling_base, s.ceiling_raise, s.ceiling_front, s.ceiling_back,
            s.ceiling_left, s.ceiling_right, s.ceiling_split, s.ceiling_portal_triangle};
}

template <typename SectorT>
BasicSurfaceFields<SectorT> surface_fields(SectorT& s, bool ceiling) {
    return ceiling ? ceiling_fields(s) : floor_fields(s);
}

// The six shape values (base and the five raises) become 0; the split kind stays.
inline void clear_shape(const SurfaceFields& f) {
    f.base = f.raise = f.front = f.back = f.left = f.right = 0;
}

// The six shape values and the split kind; the portal triangle is not part of the shape.
inline void copy_shape(const ConstSurfaceFields& from, const SurfaceFields& to) {
    to.base = from.base;
    to.raise = from.raise;
    to.front = from.front;
    to.back = from.back;
    to.left = from.left;
    to.right = from.right;
    to.split = from.split;
}

}  // namespace rw
