#pragma once
// A language file: UTF-8 text a translator edits by hand. Each window has a section named after
// it, holding one line per text of its controls, keyed by control and property:
//
//     # Roomwright language file
//     [froom_manager]
//     caption = Room Manager
//     SpeedButton19.text = Add
//     SpeedButton19.hint = Add a new room
//     ListBox2.item0 = First choice
//
// Lines starting with "#" or ";" and blank lines are comments. The file keeps every line it was
// read from, so writing it back gives the same text, and an edited text changes only its own
// line.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rw {

struct LanguageProblem {
    int line = 0;  // from 1
    std::string message;
};

struct LanguageEntry {
    std::string section;
    std::string key;
    std::string text;
    bool operator==(const LanguageEntry&) const = default;
};

class LanguageFile {
  public:
    // Reads the text of a file. A line that cannot be understood is kept as it stands, so a
    // save writes it back, and is reported in `problems`; it never stops the reading.
    static LanguageFile parse(std::string_view content,
                              std::vector<LanguageProblem>* problems = nullptr);
    std::string write() const;

    // The text of a key of a section; null when the file has none.
    const std::string* find(std::string_view section, std::string_view key) const;
    // Changes the text of the key, or adds the key at the end of its section (and the section
    // at the end of the file).
    void set(const std::string& section, const std::string& key, const std::string& text);

    // Sections and entries in the order of the file; a key given twice counts once, as first
    // given.
    std::vector<std::string> sections() const;
    std::vector<LanguageEntry> entries() const;
    size_t size() const;
    bool empty() const { return size() == 0; }

  private:
    struct Line {
        enum Kind { kOther, kSection, kEntry } kind = kOther;
        std::string section;  // the section of an entry, or the one a header opens
        std::string key;
        std::string text;      // decoded
        std::string original;  // the line as read; empty once the entry is changed or new
        std::string line_break;
    };

    static constexpr size_t kNoSection = static_cast<size_t>(-1);
    static bool is_blank(const Line& line);
    void index_entries();
    size_t insertion_point(const std::string& section) const;

    std::vector<Line> lines_;
    // Section -> key -> line of its first entry.
    std::map<std::string, std::map<std::string, size_t, std::less<>>, std::less<>> index_;
    bool byte_order_mark_ = false;
    std::string line_break_ = "\n";
};

}  // namespace rw
