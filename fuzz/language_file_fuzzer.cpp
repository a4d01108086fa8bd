// Language files of arbitrary bytes: whatever is read writes back the same bytes, and its texts
// read back from that as they were. A text set anew survives a second round.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "localisation/language_file.h"
#include "localisation/language_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view content(reinterpret_cast<const char*>(data), size);
    rw::LanguageFile file = rw::LanguageFile::parse(content);
    if (file.write() != content) std::abort();
    // The input's own bytes as the text of a key, in a section it may or may not have. Texts
    // come from the windows, always UTF-8.
    const std::string_view text = content.substr(0, 64);
    if (!rw::is_valid_utf8(text)) return 0;
    file.set("fuzz", "Text1.text", std::string(text));
    const std::string written = file.write();
    const rw::LanguageFile again = rw::LanguageFile::parse(written);
    if (again.write() != written || again.entries() != file.entries()) std::abort();
    return 0;
}
