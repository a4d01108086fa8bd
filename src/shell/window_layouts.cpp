/*
 * Holds the two fixed layouts as static tables of a settings section and a rectangle, and hands
 * one of them out as a span over that static storage, so the span stays valid for as long as the
 * program runs.
 */
#include "shell/window_layouts.h"

namespace rw {

namespace {

// clang-format off
const LayoutPlace k800x600[] = {
    {kMainWindowSection,     {211, 0, 435, 475}},
    {"fmain_tools",          {0, 453, 135, 118}},
    {"fportal_manager",      {2, 3, 210, 253}},
    {"fprimary_geometry",    {2, 255, 210, 219}},
    {"frender_options",      {134, 474, 513, 96}},
    {"froom_manager",        {2, 0, 210, 256}},
    {"fsecoundary_geometry", {2, 170, 210, 305}},
    {"fsector_properties",   {646, 228, 152, 342}},
    {"ftextures",            {646, 0, 152, 229}},
    {"fstatic_mesh",         {0, 0, 212, 574}},
};

// Several tool windows overlap here; fsector_properties and ftextures both start at (61, 0).
const LayoutPlace k640x480[] = {
    {kMainWindowSection,     {211, 0, 421, 388}},
    {"fmain_tools",          {505, 360, 135, 118}},
    {"fportal_manager",      {2, 3, 210, 253}},
    {"fprimary_geometry",    {0, 255, 213, 219}},
    {"frender_options",      {0, 380, 509, 96}},
    {"froom_manager",        {2, 0, 210, 256}},
    {"fsecoundary_geometry", {0, 256, 210, 219}},
    {"fsector_properties",   {61, 0, 152, 342}},
    {"ftextures",            {61, 0, 152, 229}},
    {"fstatic_mesh",         {0, 0, 212, 400}},
};
// clang-format on

}  // namespace

// Any value other than k640x480 gives the 800 x 600 table.
std::span<const LayoutPlace> DefaultLayoutPlaces(DefaultLayout layout) {
    if (layout == DefaultLayout::k640x480) return k640x480;
    return k800x600;
}

}  // namespace rw
