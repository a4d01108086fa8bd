/*
 * Reads language files from the folders in order and shows their texts in the root window and
 * every window it owns, either at once through apply_language or, through an application-wide
 * event filter, as each owned window is shown. It keeps the base English file, the current
 * language, and every wording met so far for each section and key. localise replaces a text only
 * when it matches the base or one of those wordings, so a control showing data keeps it. Files are
 * read only up to a size limit and written through QSaveFile.
 */
#include "localisation/localiser.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QMenu>
#include <QSaveFile>
#include <QWidget>

#include "localisation/window_texts.h"

namespace rw {

namespace {

// Far beyond the texts of every window in any language.
constexpr qint64 kLargestLanguageFile = 4 << 20;

// Name of the control property holding a map from key to the text first seen there.
const char* kFirstWording = "rw_first_wording";

// The text a control showed when it was first translated, kept on the control: the English of
// a text the base file does not have (when there is no base file at all).
QString first_wording(const WindowText& text) {
    // The first call for a key stores the text shown now; later calls return that stored text,
    // even after a translation has replaced it.
    QVariantMap first = text.control->property(kFirstWording).toMap();
    const QString key = QString::fromStdString(text.key);
    if (!first.contains(key)) {
        first.insert(key, text.text);
        text.control->setProperty(kFirstWording, first);
    }
    return first.value(key).toString();
}

}  // namespace

LanguageFile read_language_file(const QString& path, std::vector<LanguageProblem>* problems,
                                bool* found) {
    if (found) *found = false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    if (file.size() > kLargestLanguageFile) {
        if (problems) problems->push_back({0, "the file is too large for a language file"});
        return {};
    }
    // Reads one byte past the limit, so a file that grew after the size check is still refused on
    // the next line.
    const QByteArray content = file.read(kLargestLanguageFile + 1);
    if (content.size() > kLargestLanguageFile) return {};
    if (found) *found = true;
    return LanguageFile::parse(std::string_view(content.constData(), content.size()), problems);
}

bool write_language_file(const QString& path, const LanguageFile& file, QString* error) {
    // The user's folder may not exist yet.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile out(path);
    const std::string content = file.write();
    // commit runs only when the open and the full write succeeded; an uncommitted QSaveFile
    // discards its temporary file, leaving the old file untouched.
    const bool written = out.open(QIODevice::WriteOnly) &&
                         out.write(content.data(), static_cast<qint64>(content.size())) ==
                             static_cast<qint64>(content.size()) &&
                         out.commit();
    if (!written && error) *error = out.errorString();
    return written;
}

Localiser::Localiser(QWidget& root, std::vector<QString> folders)
    : QObject(&root), root_(root), folders_(std::move(folders)) {
    // The first folder holding the English file supplies the base.
    english_ = read_language(kEnglishLanguage);
    // An English file edited by the user stands before the one shipped; the windows show the
    // shipped wording until it is applied, so both are known.
    const QString english_name = QString::fromUtf8(kLanguages[kEnglishLanguage].file_name);
    for (const QString& folder : folders_)
        learn(read_language_file(QDir(folder).filePath(english_name), nullptr));
    current_ = english_;
    // Installed on the application, so windows made later are translated when they are shown.
    qApp->installEventFilter(this);
}

LanguageFile Localiser::read_language(int index, QString* path) const {
    if (!is_language_index(index)) return {};
    const QString name = QString::fromUtf8(kLanguages[static_cast<size_t>(index)].file_name);
    // The first folder holding the file wins; `found` tells a missing or refused file apart from
    // one that exists but is empty.
    for (const QString& folder : folders_) {
        const QString candidate = QDir(folder).filePath(name);
        bool found = false;
        LanguageFile file = read_language_file(candidate, nullptr, &found);
        if (!found) continue;
        if (path) *path = candidate;
        return file;
    }
    return {};
}

bool Localiser::apply_language(int index) {
    if (!is_language_index(index)) index = kEnglishLanguage;
    QString path;
    // With no file found, current_ is empty and every text falls back to the base English.
    current_ = read_language(index, &path);
    index_ = index;
    // Learning this language's wordings first means that, after a later switch, controls still
    // showing them are recognised as texts.
    learn(current_);
    for (QWidget* window : windows_of(root_))
        localise(*window);
    return !path.isEmpty();
}

void Localiser::localise(QWidget& window) {
    const std::string section = window_section(window);
    if (section.empty()) return;
    const bool have_base = !english_.empty();
    for (const WindowText& text : window_texts(window)) {
        const std::string* english = english_.find(section, text.key);
        // A text the base does not know is data the window showed when the base was made.
        if (have_base && english == nullptr) continue;
        const QString base = english ? QString::fromStdString(*english) : first_wording(text);
        // A text that shows neither the base nor a learned wording is data. For example, a control
        // whose base text is "None" but which shows a room name "Hall" is left alone.
        if (text.text != base && !known(section, text.key, text.text)) continue;
        // A text left empty in a language is one not translated yet.
        const std::string* wanted = current_.find(section, text.key);
        const QString next = wanted && !wanted->empty() ? QString::fromStdString(*wanted) : base;
        if (next != text.text) text.show(next);
    }
}

std::vector<LanguageEntry> Localiser::english_texts() const {
    if (!english_.empty()) return english_.entries();
    std::vector<LanguageEntry> texts;
    for (QWidget* window : windows_of(root_)) {
        const std::string section = window_section(*window);
        if (section.empty()) continue;
        for (const WindowText& text : window_texts(*window))
            texts.push_back({section, text.key, first_wording(text).toStdString()});
    }
    return texts;
}

void Localiser::learn(const LanguageFile& language) {
    // Wordings only accumulate, so every language applied so far stays recognisable.
    for (const LanguageEntry& entry : language.entries())
        wordings_[{entry.section, entry.key}].insert(QString::fromStdString(entry.text));
}

bool Localiser::known(const std::string& section, const std::string& key,
                      const QString& text) const {
    const auto wordings = wordings_.find({section, key});
    return wordings != wordings_.end() && wordings->second.contains(text);
}

bool Localiser::owns(const QWidget& window) const {
    if (qobject_cast<const QMenu*>(&window)) return false;  // translated with its owner
    // Walks up the parent chain; only windows under the root are translated.
    for (const QWidget* w = &window; w != nullptr; w = w->parentWidget())
        if (w == &root_) return true;
    return false;
}

bool Localiser::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow() && owns(*widget)) localise(*widget);
    }
    // Returns false, so the event still reaches the widget; a window is localised again each time
    // it is shown.
    return false;
}

}  // namespace rw
