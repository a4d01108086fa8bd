/*
 * Converts a text to and from the form written after the "=" of a language file line, and checks
 * that bytes are well-formed UTF-8. Encoding escapes backslash, line feed, carriage return and
 * tab, then adds surrounding quotes when spaces at either end or a leading quote would otherwise
 * be lost. Decoding strips one outer pair of quotes and undoes those four escapes.
 */
#include "localisation/language_text.h"

#include <cstdint>

namespace rw {

std::string encode_language_text(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '\\':
                escaped += "\\\\";
                break;
            case '\n':
                escaped += "\\n";
                break;
            case '\r':
                escaped += "\\r";
                break;
            case '\t':
                escaped += "\\t";
                break;
            default:
                escaped += c;
        }
    }
    // Quotes inside the text are not escaped, because decoding strips only the outer pair. A lone
    // `"` encodes as `"""`, which decodes back to `"`.
    const bool needs_quotes = !escaped.empty() && (escaped.front() == ' ' ||
                                                   escaped.back() == ' ' || escaped.front() == '"');
    return needs_quotes ? '"' + escaped + '"' : escaped;
}

std::string decode_language_text(std::string_view written) {
    // Both ends must be quotes, so `"x` is read as it stands.
    if (written.size() >= 2 && written.front() == '"' && written.back() == '"')
        written = written.substr(1, written.size() - 2);
    std::string text;
    text.reserve(written.size());
    for (size_t i = 0; i < written.size(); ++i) {
        const char c = written[i];
        // A backslash that is the last character is kept as it is.
        if (c != '\\' || i + 1 == written.size()) {
            text += c;
            continue;
        }
        // A backslash before any other letter is an ordinary backslash, as a translator who
        // types a path expects.
        switch (written[i + 1]) {
            case '\\':
                text += '\\';
                break;
            case 'n':
                text += '\n';
                break;
            case 'r':
                text += '\r';
                break;
            case 't':
                text += '\t';
                break;
            default:
                // `continue` skips the `++i`, so the letter after the backslash is read on its own
                // in the next round: "C:\data" decodes unchanged.
                text += c;
                continue;
        }
        ++i;
    }
    return text;
}

bool is_valid_utf8(std::string_view bytes) {
    size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<uint8_t>(bytes[i]);
        size_t length = 0;
        uint32_t code = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            // The lead byte gives the sequence length and its payload bits; bytes 0x80 to 0xBF or
            // 0xF8 and above cannot start a sequence.
            length = 2, code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, code = lead & 0x07;
        } else {
            return false;
        }
        // A sequence cut off by the end of the input is refused.
        if (bytes.size() - i < length) return false;
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<uint8_t>(bytes[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Smallest code each length may carry, indexed by length. C0 80 decodes to 0, below 0x80,
        // so it is an overlong form; ED A0 80 decodes to 0xD800, a surrogate.
        static constexpr uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

}  // namespace rw
