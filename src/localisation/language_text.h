#pragma once
// How one text stands after the "=" of a language file line. A translator reads and types it as
// plain UTF-8; only what a line cannot hold is written otherwise: a line break as \n, a tab as
// \t, a carriage return as \r, a backslash as \\, and a text with spaces at either end (or one
// that starts with a quote) between double quotes, since the spaces around "=" are not part
// of the text.

#include <string>
#include <string_view>

namespace rw {

// The form written after "key = ".
std::string encode_language_text(std::string_view text);

// The text a value written by hand or by encode_language_text stands for. `written` is what
// follows the "=", spaces and tabs at either end already cut off.
std::string decode_language_text(std::string_view written);

// True when the bytes are well-formed UTF-8 (no overlong forms, surrogates or values beyond
// U+10FFFF).
bool is_valid_utf8(std::string_view bytes);

}  // namespace rw
