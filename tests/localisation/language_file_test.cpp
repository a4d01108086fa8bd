/*
 * Tests `LanguageFile`, a store of texts by section and key read from INI-like content, together
 * with the text helpers in language_text.h. `parse` reads content and can report each unusable
 * line as a `LanguageProblem`. `find`, `entries`, `sections` and `size` read the stored texts,
 * `set` changes or adds one, and `write` renders the file. The central property is that `write`
 * returns the parsed bytes unchanged, including comments, spacing, line breaks, a byte order mark,
 * bad lines and repeated keys. An edit rewrites only its own line, in the file's line-break style.
 * Values pass through `encode_language_text`/`decode_language_text`, which quote surrounding
 * spaces and escape backslashes and line breaks. The shipped translations are checked key by key
 * against the English file.
 */
#include "localisation/language_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "localisation/language_text.h"

namespace rw {
namespace {

// Turns a null from `find` into a visible marker, so a failed comparison shows absence instead of
// dereferencing null.
std::string text_of(const LanguageFile& file, const char* section, const char* key) {
    const std::string* text = file.find(section, key);
    return text ? *text : "<missing>";
}

TEST(LanguageFile, FindsEachTextByWindowAndKey) {
    // Spaces around keys and values are trimmed. Only the first '=' splits a line, so "Label1.text
    // = a = b" keeps "a = b". Lines starting with '#' or ';' are comments, which is why `size`
    // counts only five entries.
    const LanguageFile file = LanguageFile::parse(
        "# Roomwright language file\n"
        "\n"
        "[froom_manager]\n"
        "caption = Room Manager\n"
        "SpeedButton19.text=Add\n"
        "  SpeedButton19.hint   =   Add a new room  \n"
        "; a comment\n"
        "[form1]\n"
        "New1.text = &New\n"
        "Label1.text = a = b\n");
    EXPECT_EQ(text_of(file, "froom_manager", "caption"), "Room Manager");
    EXPECT_EQ(text_of(file, "froom_manager", "SpeedButton19.text"), "Add");
    EXPECT_EQ(text_of(file, "froom_manager", "SpeedButton19.hint"), "Add a new room");
    EXPECT_EQ(text_of(file, "form1", "New1.text"), "&New");
    EXPECT_EQ(text_of(file, "form1", "Label1.text"), "a = b");
    EXPECT_EQ(file.find("form1", "caption"), nullptr);
    EXPECT_EQ(file.find("nowhere", "caption"), nullptr);
    EXPECT_EQ(file.size(), 5u);
    // Sections come back in the order they first appear in the content.
    EXPECT_EQ(file.sections(), (std::vector<std::string>{"froom_manager", "form1"}));
    const std::vector<LanguageEntry> expected = {
        {"froom_manager", "caption", "Room Manager"},
        {"froom_manager", "SpeedButton19.text", "Add"},
        {"froom_manager", "SpeedButton19.hint", "Add a new room"},
        {"form1", "New1.text", "&New"},
        {"form1", "Label1.text", "a = b"}};
    EXPECT_EQ(file.entries(), expected);
}

TEST(LanguageFile, WritesBackTheBytesItReadWhateverTheirLayout) {
    const struct {
        const char* what;
        std::string content;
    } cases[] = {
        {"plain", "[a]\nk = v\n"},
        {"comments and blank lines", "# head\n\n[a]\n; note\nk = v\n\n# tail\n"},
        {"spacing of a hand-written file", "  [ a ]  \nk=v\n\tk2 =\t v2 \n"},
        {"Windows line breaks", "[a]\r\nk = v\r\nk2 = w\r\n"},
        {"byte order mark",
         "\xEF\xBB\xBF[a]\nk = Fran\xC3\xA7"
         "ais\n"},
        {"no line break at the end", "[a]\nk = v"},
        {"a stray carriage return", "[a]\nk = v\r\nk2 = w\n"},
        {"mixed line breaks", "[a]\r\nk = v\nk2 = w\r\n\r\n"},
        {"a carriage return at the very end", "[a]\nk = v\r"},
        {"lines it cannot use", "k = before any section\n[a]\nno equals sign\n[broken\n= v\n"},
        {"a key given twice", "[a]\nk = first\nk = second\n"},
        {"not UTF-8", "[a]\nk = \xFF\xFE\n"},
        {"empty", ""},
        {"only a line break", "\n"},
    };
    // Every case must round-trip byte for byte, including cases that `parse` reports as problems
    // and a key given twice.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LanguageFile::parse(c.content).write(), c.content);
    }
}

TEST(LanguageFile, AnEditedTextChangesOnlyItsOwnLine) {
    LanguageFile file = LanguageFile::parse(
        "# hand made\n"
        "[a]\n"
        "one   =   1st\n"
        "two=2nd   \n"
        "[b]\n"
        "one = other\n");
    // A text with leading and trailing spaces is written quoted, and its rewritten line takes the
    // plain " = " spacing in place of the hand-written layout.
    file.set("a", "two", " Zweite ");
    file.set("a", "one", "1st");  // the same text: the line stays as written
    EXPECT_EQ(file.write(),
              "# hand made\n"
              "[a]\n"
              "one   =   1st\n"
              "two = \" Zweite \"\n"
              "[b]\n"
              "one = other\n");
    // `find` returns the decoded text, spaces included, not the quoted form written to the file.
    EXPECT_EQ(text_of(file, "a", "two"), " Zweite ");
}

TEST(LanguageFile, ANewTextGoesAtTheEndOfItsSectionAndANewSectionAtTheEndOfTheFile) {
    LanguageFile file = LanguageFile::parse(
        "[a]\n"
        "one = 1\n"
        "\n"
        "[b]\n"
        "x = y\n"
        "# trailing comment");
    // "two" goes after the last entry of [a], ahead of the blank line that follows it. The new
    // section [c] comes after the trailing comment, which first gets its missing line break and
    // then a blank line. An empty text is written as "empty =" with no trailing space.
    file.set("a", "two", "2");
    file.set("c", "caption", "Neu");
    file.set("c", "empty", "");
    EXPECT_EQ(file.write(),
              "[a]\n"
              "one = 1\n"
              "two = 2\n"
              "\n"
              "[b]\n"
              "x = y\n"
              "# trailing comment\n"
              "\n"
              "[c]\n"
              "caption = Neu\n"
              "empty =\n");
    // Re-parsing the written output must give the same entries, so the added lines are valid
    // syntax as well as text.
    EXPECT_EQ(LanguageFile::parse(file.write()).entries(), file.entries());

    // A file of Windows line breaks gets its new lines with them too.
    LanguageFile windows = LanguageFile::parse("[a]\r\none = 1");
    windows.set("a", "two", "2");
    // The new line follows the existing "\r\n" style, and the missing break after "one = 1" is
    // added in that style too.
    EXPECT_EQ(windows.write(), "[a]\r\none = 1\r\ntwo = 2\r\n");

    // A default-constructed file starts empty, so its first section is written without a blank
    // line before it.
    LanguageFile made;
    made.set("form1", "New1.text", "&Nouveau");
    made.set("form1", "Open1.text", "&Ouvrir");
    EXPECT_EQ(made.write(), "[form1]\nNew1.text = &Nouveau\nOpen1.text = &Ouvrir\n");
}

TEST(LanguageFile, EveryTextReadsBackAsItWasSet) {
    // The texts cover quotes at either end, backslashes, control characters, characters that mean
    // something to the syntax, and multibyte UTF-8, each of which `set` must encode so that
    // `parse` decodes it back.
    const std::string texts[] = {"",
                                 "Add",
                                 " ERROR...Unable to Open TR file! ",
                                 "Do not Open Base ",
                                 "   ",
                                 "\"quoted\"",
                                 "\"",
                                 "ends with a quote\"",
                                 "\"starts with a quote",
                                 "C:\\Games\\level.tr4",
                                 "ends with a backslash\\",
                                 "\\n is not a line break",
                                 "two\nlines",
                                 "tab\there",
                                 "carriage\rreturn",
                                 "= leading equals",
                                 "# not a comment",
                                 "[not a section]",
                                 "Fran\xC3\xA7"
                                 "ais, \xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4"};
    LanguageFile file;
    for (size_t i = 0; i < std::size(texts); ++i)
        file.set("s", "k" + std::to_string(i), texts[i]);
    const LanguageFile read = LanguageFile::parse(file.write());
    for (size_t i = 0; i < std::size(texts); ++i) {
        SCOPED_TRACE(texts[i]);
        EXPECT_EQ(text_of(read, "s", ("k" + std::to_string(i)).c_str()), texts[i]);
    }
    // Writing the re-read file must give the same bytes, so encoding a decoded text reproduces it
    // exactly.
    EXPECT_EQ(read.write(), file.write());
}

TEST(LanguageText, HandWrittenFormsMeanWhatATranslatorExpects) {
    const struct {
        const char* written;
        const char* text;
    } cases[] = {
        {"C:\\Games\\Levels", "C:\\Games\\Levels"},  // a backslash before another letter
        {"a\\\\nb", "a\\nb"},
        {"\"  spaced  \"", "  spaced  "},
        {"\"\"", ""},
        {"\"open", "\"open"},
        {"line\\nbreak", "line\nbreak"},
        {"trailing\\", "trailing\\"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        EXPECT_EQ(decode_language_text(c.written), c.text);
    }
    // Encoding quotes only for leading or trailing spaces, escapes a backslash as two and a line
    // break as backslash-n, and passes UTF-8 through unchanged.
    EXPECT_EQ(encode_language_text(" ERROR "), "\" ERROR \"");
    EXPECT_EQ(encode_language_text("a\\b\nc"), "a\\\\b\\nc");
    EXPECT_EQ(encode_language_text("Fran\xC3\xA7"
                                   "ais"),
              "Fran\xC3\xA7"
              "ais");
}

TEST(LanguageFile, ReportsEachLineItCannotUseAndReadsTheRest) {
    std::vector<LanguageProblem> problems;
    const LanguageFile file = LanguageFile::parse(
        "early = text\n"    // 1
        "[a]\n"             // 2
        "no equals sign\n"  // 3
        "= no key\n"        // 4
        "good = yes\n"      // 5
        "good = again\n"    // 6
        "[]\n"              // 7
        "[unclosed\n"       // 8
        "bad = \xC3\x28\n"  // 9
        "also = fine\n",    // 10
        &problems);
    std::vector<int> lines;
    for (const LanguageProblem& p : problems)
        lines.push_back(p.line);
    EXPECT_EQ(lines, (std::vector<int>{1, 3, 4, 6, 7, 8, 9}));
    EXPECT_EQ(text_of(file, "a", "good"), "yes");
    EXPECT_EQ(text_of(file, "a", "also"), "fine");
    EXPECT_EQ(file.find("a", "bad"), nullptr);
    EXPECT_EQ(file.size(), 2u);
}

TEST(LanguageText, AcceptsOnlyWellFormedUtf8) {
    const struct {
        std::string bytes;
        bool valid;
    } cases[] = {
        {"plain", true},
        {"\xC3\xA7", true},               // ç
        {"\xE2\x82\xAC", true},           // €
        {"\xF0\x9F\x98\x80", true},       // an emoji, four bytes
        {"\xC3", false},                  // cut short
        {"\xE2\x82", false},              // cut short
        {"\x80", false},                  // a continuation byte alone
        {"\xC0\xAF", false},              // overlong "/"
        {"\xE0\x80\xAF", false},          // overlong "/"
        {"\xED\xA0\x80", false},          // a surrogate
        {"\xF4\x90\x80\x80", false},      // beyond U+10FFFF
        {"\xF8\x88\x80\x80\x80", false},  // five bytes
        {"\xC3\xA7\xFF", false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        // The case index is traced in place of the bytes, which may not print.
        SCOPED_TRACE(i);
        EXPECT_EQ(is_valid_utf8(cases[i].bytes), cases[i].valid);
    }
}

// A lone '&' followed by another character counts, while "&&" is skipped as a pair. For example,
// "&File" is true and "A&&B" is false. A '&' in the last position is never examined, because the
// loop stops one short of the end.
bool has_accelerator(const std::string& caption) {
    for (size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] != '&') return true;
        ++i;  // "&&" shows one ampersand
    }
    return false;
}

// The languages shipped complete with the editor, beside the English base.
class ShippedTranslation : public testing::TestWithParam<const char*> {
  protected:
    static LanguageFile read(const std::string& name, std::vector<LanguageProblem>* problems) {
        // Binary mode keeps "\r\n" as written, so line breaks reach `parse` unchanged. The
        // directory comes from the `RW_SOURCE_DIR` definition.
        std::ifstream in(std::string(RW_SOURCE_DIR) + "/data/languages/" + name, std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        return LanguageFile::parse(content.str(), problems);
    }
};

TEST_P(ShippedTranslation, HoldsEveryEnglishTextWithItsAcceleratorAndNoOther) {
    std::vector<LanguageProblem> problems;
    // The English and translation problems go into one vector, and each is reported as a failure.
    const LanguageFile english = read("en.lng", &problems);
    const LanguageFile translation = read(GetParam(), &problems);
    for (const LanguageProblem& p : problems)
        ADD_FAILURE() << "line " << p.line << ": " << p.message;
    // Stops here if the English file read as empty, since the loops below would then pass without
    // checking anything.
    ASSERT_FALSE(english.empty());
    for (const LanguageEntry& e : english.entries()) {
        const std::string* text = translation.find(e.section, e.key);
        if (text == nullptr) {
            ADD_FAILURE() << "[" << e.section << "] " << e.key << " = " << e.text;
            continue;
        }
        // A caption with a keyboard accelerator keeps one.
        EXPECT_EQ(has_accelerator(*text), has_accelerator(e.text))
            << "[" << e.section << "] " << e.key << " = " << *text;
        // An empty translated text also fails, even though the localiser would show its English in
        // its place.
        EXPECT_FALSE(text->empty()) << "[" << e.section << "] " << e.key;
    }
    // A text English lacks is a control renamed or gone: the translation would never show it.
    for (const LanguageEntry& e : translation.entries())
        EXPECT_NE(english.find(e.section, e.key), nullptr)
            << "not an English key: [" << e.section << "] " << e.key;
}

// Each instance is named by the first two letters of its file, giving "fr", "de" and "es".
INSTANTIATE_TEST_SUITE_P(LanguageFiles, ShippedTranslation,
                         testing::Values("fr.lng", "de.lng", "es.lng"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param).substr(0, 2);
                         });

}  // namespace
}  // namespace rw
