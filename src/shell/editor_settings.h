#pragma once
// What the editor keeps between runs in its settings key: the version text that makes the rest
// valid, window places, the language, the colour bits and the recent files. The main window
// loads them once its windows exist and saves them when it closes (main_form_settings.cpp).

#include <array>

namespace rw {

inline constexpr const char* kSettingsKey = "Roomwright";
inline constexpr const char* kSettingsVersion = "Roomwright 2.0";

// The tool windows whose places are kept, in the order they are stored; each is the object
// name of its window.
inline constexpr std::array<const char*, 9> kToolWindowSections = {
    "fmain_tools",        "fportal_manager", "fprimary_geometry",
    "frender_options",    "froom_manager",   "fsecoundary_geometry",
    "fsector_properties", "ftextures",       "fstatic_mesh"};

// The colour bits stored by this version of the editor; 0 when there are none (no settings, or
// settings of another version).
int ReadColorBits();

// Colour bits the views can use: 16, 24 or 32; anything else (nothing stored, a hand-edited
// value) gives 16.
int usable_colour_bits(int stored);

}  // namespace rw
