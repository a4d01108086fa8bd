/*
 * Copies the floor or ceiling half of one sector into another, in two depths. The block parts copy
 * the shape, the climb and step-sound values, the death flag, both top textures and only the front
 * wall. The halves add the portal rooms, the portal triangle and the other three walls.
 */
#include "document/sector_halves.h"

#include "document/surface_fields.h"

namespace rw {

void CopyFloorBlockPart(const Sector& from, Sector& to) {
    // The shape values are copied as one group through the floor's field view.
    copy_shape(floor_fields(from), floor_fields(to));
    to.climb_front = from.climb_front;
    to.climb_back = from.climb_back;
    to.climb_left = from.climb_left;
    to.climb_right = from.climb_right;
    to.step_sound = from.step_sound;
    to.death = from.death;
    to.floor_texture = from.floor_texture;
    to.floor_texture2 = from.floor_texture2;
    // Only the front wall texture is part of a block copy; the back, left and right walls wait for
    // the full half.
    to.floor_wall_front = from.floor_wall_front;
}

void CopyCeilingBlockPart(const Sector& from, Sector& to) {
    copy_shape(ceiling_fields(from), ceiling_fields(to));
    // The ceiling has one climb flag and no step sound or death value.
    to.climb_ceiling = from.climb_ceiling;
    to.ceiling_texture = from.ceiling_texture;
    to.ceiling_texture2 = from.ceiling_texture2;
    to.ceiling_wall_front = from.ceiling_wall_front;
}

void CopyFloorHalf(const Sector& from, Sector& to) {
    CopyFloorBlockPart(from, to);
    // The side portal travels with the floor half, along with the room below.
    to.room_side = from.room_side;
    to.room_below = from.room_below;
    to.floor_portal_triangle = from.floor_portal_triangle;
    to.floor_wall_back = from.floor_wall_back;
    to.floor_wall_left = from.floor_wall_left;
    to.floor_wall_right = from.floor_wall_right;
}

void CopyCeilingHalf(const Sector& from, Sector& to) {
    CopyCeilingBlockPart(from, to);
    // The ceiling half carries only the room above of the three portal rooms.
    to.room_above = from.room_above;
    to.ceiling_portal_triangle = from.ceiling_portal_triangle;
    to.ceiling_wall_back = from.ceiling_wall_back;
    to.ceiling_wall_left = from.ceiling_wall_left;
    to.ceiling_wall_right = from.ceiling_wall_right;
}

}  // namespace rw
