#pragma once
// The languages the language window lists, in its order; the settings keep a language as its
// index in this list. Each has a file of its own, and English is the base every other falls
// back on, text by text.

#include <array>
#include <string_view>

namespace rw {

struct LanguageChoice {
    std::string_view name;       // as the list shows it, in the language itself
    std::string_view file_name;  // beside the program, or in the user's language folder
};

inline constexpr std::array<LanguageChoice, 9> kLanguages = {{
    {"Français", "fr.lng"},
    {"English (UK)", "en.lng"},
    {"English (US)", "en_US.lng"},
    {"Deutsch", "de.lng"},
    {"Italiano", "it.lng"},
    {"Español", "es.lng"},
    {"Svenska", "sv.lng"},
    {"Português", "pt.lng"},
    {"Korean", "ko.lng"},
}};

// The language of the windows as written: its file holds every text of every window.
inline constexpr int kEnglishLanguage = 1;

inline constexpr bool is_language_index(int index) {
    return index >= 0 && index < static_cast<int>(kLanguages.size());
}

}  // namespace rw
