/*
 * Parses a sectioned "key = text" language file into a list of lines that keeps each line's
 * original bytes and line break, so writing it back reproduces the file except for lines that set
 * changed or added. parse keeps every line, reports malformed ones with a 1-based line number, and
 * fills index_, which maps section and key to the position of the first entry with that key. set
 * either rewrites an existing entry's text or inserts a new entry after its section's last line,
 * then rebuilds the whole index because an insertion shifts positions. find, entries and size all
 * read through index_, so a repeated key is seen only once.
 */
#include "localisation/language_file.h"

#include "localisation/language_text.h"

namespace rw {

namespace {

// parse strips this mark from the content, and write puts it back only when the file had it.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A stray carriage return counts as a space, so it never ends up in a text.
std::string_view trim(std::string_view s) {
    const size_t first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    // For example "  a b\r" gives "a b"; a line of only blanks gives an empty view.
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

struct RawLine {
    std::string_view text;
    std::string_view line_break;  // "\n", "\r\n", or none at the end of the file
};

// Splits at each "\n" and moves a "\r" just before it into the line break, so "a\r\nb" gives ("a",
// "\r\n") and ("b", none). A final "\n" adds no empty line, and empty content gives no lines.
std::vector<RawLine> split_lines(std::string_view content) {
    std::vector<RawLine> lines;
    size_t start = 0;
    while (start < content.size()) {
        const size_t end = content.find('\n', start);
        if (end == std::string_view::npos) {
            lines.push_back({content.substr(start), {}});
            break;
        }
        std::string_view text = content.substr(start, end - start);
        std::string_view line_break = content.substr(end, 1);
        if (text.ends_with('\r')) {
            text.remove_suffix(1);
            line_break = content.substr(end - 1, 2);
        }
        lines.push_back({text, line_break});
        start = end + 1;
    }
    return lines;
}

}  // namespace

LanguageFile LanguageFile::parse(std::string_view content, std::vector<LanguageProblem>* problems) {
    LanguageFile file;
    // The removed byte order mark shifts no line, so the reported numbers match the file as
    // written.
    auto report = [&](size_t line, std::string message) {
        if (problems) problems->push_back({static_cast<int>(line + 1), std::move(message)});
    };
    if (content.starts_with(kByteOrderMark)) {
        file.byte_order_mark_ = true;
        content.remove_prefix(kByteOrderMark.size());
    }
    std::string section;
    bool in_section = false;
    const std::vector<RawLine> lines = split_lines(content);
    // New lines follow the first line's ending.
    if (!lines.empty() && lines.front().line_break == "\r\n") file.line_break_ = "\r\n";
    for (size_t n = 0; n < lines.size(); ++n) {
        const std::string_view raw = lines[n].text;
        Line line;
        line.original = std::string(raw);
        line.line_break = std::string(lines[n].line_break);
        const std::string_view text = trim(raw);
        // A refused line is still kept with its original bytes, so write reproduces it unchanged.
        if (!is_valid_utf8(raw)) {
            report(n, "the line is not UTF-8 text");
        } else if (text.empty() || text.front() == '#' || text.front() == ';') {
            // a comment or a blank line
        } else if (text.front() == '[') {
            // Both "[ ]" and an unclosed "[name" are refused, and the current section stays as it
            // was.
            if (text.back() != ']' || trim(text.substr(1, text.size() - 2)).empty()) {
                report(n, "a section name is written [name]");
            } else {
                section = std::string(trim(text.substr(1, text.size() - 2)));
                in_section = true;
                line.kind = Line::kSection;
                line.section = section;
            }
        } else if (const size_t equals = text.find('='); equals == std::string_view::npos) {
            report(n, "a text is written key = text");
        } else if (trim(text.substr(0, equals)).empty()) {
            report(n, "the key before \"=\" is missing");
        } else if (!in_section) {
            report(n, "a text comes before the first [section]");
        } else {
            line.kind = Line::kEntry;
            line.section = section;
            line.key = std::string(trim(text.substr(0, equals)));
            line.text = decode_language_text(trim(text.substr(equals + 1)));
            const auto keys = file.index_.find(section);
            // The repeated entry is still stored, but the emplace below leaves the index pointing
            // at the first one, which find and entries then use.
            if (keys != file.index_.end() && keys->second.contains(line.key))
                report(n, "\"" + line.key + "\" is given twice in [" + section +
                              "]; the first one counts");
        }
        file.lines_.push_back(std::move(line));
        if (file.lines_.back().kind == Line::kEntry) {
            const Line& entry = file.lines_.back();
            // The index holds positions in lines_, so it is filled only after the line has been
            // appended.
            file.index_[entry.section].emplace(entry.key, file.lines_.size() - 1);
        }
    }
    return file;
}

std::string LanguageFile::write() const {
    std::string out;
    if (byte_order_mark_) out += kByteOrderMark;
    for (size_t n = 0; n < lines_.size(); ++n) {
        const Line& line = lines_[n];
        // A line that still has its original text is written as read, keeping its spacing; set
        // clears the text of changed entries so that they are rebuilt here.
        if (!line.original.empty() || line.kind == Line::kOther) {
            out += line.original;
        } else if (line.kind == Line::kSection) {
            out += "[" + line.section + "]";
        } else {
            const std::string value = encode_language_text(line.text);
            // An empty value is written as "key =" with no trailing space.
            out += line.key + (value.empty() ? " =" : " = " + value);
        }
        out += line.line_break;
    }
    return out;
}

const std::string* LanguageFile::find(std::string_view section, std::string_view key) const {
    const auto keys = index_.find(section);
    if (keys == index_.end()) return nullptr;
    const auto entry = keys->second.find(key);
    return entry == keys->second.end() ? nullptr : &lines_[entry->second].text;
}

void LanguageFile::set(const std::string& section, const std::string& key,
                       const std::string& text) {
    if (const auto keys = index_.find(section); keys != index_.end()) {
        if (const auto entry = keys->second.find(key); entry != keys->second.end()) {
            Line& line = lines_[entry->second];
            // Setting the same text leaves the original line untouched, so its formatting survives
            // a rewrite.
            if (line.text != text) {
                line.text = text;
                line.original.clear();
            }
            return;
        }
    }
    // The last line of a file may have no line break; what follows it needs one.
    if (!lines_.empty() && lines_.back().line_break.empty()) lines_.back().line_break = line_break_;
    // With lines "[a]", "x = 1" and a blank line, the point is 2, right after "x = 1", so the
    // blank line stays after the section.
    size_t at = insertion_point(section);
    if (at == kNoSection) {
        // A new section, set off from the one before by a blank line.
        if (!lines_.empty() && !is_blank(lines_.back()))
            lines_.push_back({Line::kOther, {}, {}, {}, {}, line_break_});
        // A new section goes at the end of the file, and its entry goes right after the header.
        lines_.push_back({Line::kSection, section, {}, {}, {}, line_break_});
        at = lines_.size();
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at),
                  {Line::kEntry, section, key, text, {}, line_break_});
    // An insertion shifts every later line, so all stored positions are rebuilt rather than
    // patched.
    index_entries();
}

bool LanguageFile::is_blank(const Line& line) {
    return line.kind == Line::kOther && trim(line.original).empty();
}

// After the last entry or header of the section; kNoSection when the file has none.
size_t LanguageFile::insertion_point(const std::string& section) const {
    size_t at = kNoSection;
    for (size_t n = 0; n < lines_.size(); ++n)
        if (lines_[n].kind != Line::kOther && lines_[n].section == section) at = n + 1;
    return at;
}

void LanguageFile::index_entries() {
    index_.clear();
    for (size_t n = 0; n < lines_.size(); ++n)
        if (lines_[n].kind == Line::kEntry) index_[lines_[n].section].emplace(lines_[n].key, n);
}

std::vector<std::string> LanguageFile::sections() const {
    std::vector<std::string> names;
    for (const Line& line : lines_) {
        // Names come in the order they first appear; each is checked against the distinct names
        // found so far.
        if (line.kind == Line::kOther) continue;
        bool seen = false;
        for (const std::string& name : names)
            seen = seen || name == line.section;
        if (!seen) names.push_back(line.section);
    }
    return names;
}

std::vector<LanguageEntry> LanguageFile::entries() const {
    std::vector<LanguageEntry> list;
    for (size_t n = 0; n < lines_.size(); ++n) {
        const Line& line = lines_[n];
        // Only the entry the index points at is listed, so a repeated key appears once, with its
        // first text.
        if (line.kind == Line::kEntry && index_.at(line.section).at(line.key) == n)
            list.push_back({line.section, line.key, line.text});
    }
    return list;
}

size_t LanguageFile::size() const {
    size_t count = 0;
    // Counts the distinct keys of each section, so a repeated key counts once.
    for (const auto& [section, keys] : index_)
        count += keys.size();
    return count;
}

}  // namespace rw
