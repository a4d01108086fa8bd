/*
 * Keeps settings in an INI file under the XDG config folder through QSettings, using a registered
 * format whose reader and writer escape values so that paths with backslashes, line breaks or
 * spaces at the edges read back unchanged. Regunit holds at most one open QSettings at a time.
 * OpenSettings closes any earlier one and opens name/name.ini; CloseSettings syncs it and reports
 * whether the write succeeded. Each value is addressed as section/identifier; with no file open,
 * writes do nothing and reads give 0 or empty text.
 */
#include "shell/regunit.h"

#include <QDir>
#include <QFileInfo>
#include <QIODevice>
#include <QSettings>
#include <QStringList>
#include <cstdlib>

namespace rw {

namespace {

// A value's text in the file: backslashes, tabs and line breaks are escaped, and so are spaces
// at either end, which a reader trims; a file path survives whatever it holds.
QString escaped_value(const QString& value) {
    qsizetype first = 0;
    while (first < value.size() && value[first] == u' ')
        ++first;
    // last moves back to the final non-space; for an all-space value it drops below first, so
    // every space is written as \s. Example: " a b " is written as "\sa b\s".
    qsizetype last = value.size() - 1;
    while (last >= first && value[last] == u' ')
        --last;
    QString out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == u'\\') {
            out += QStringLiteral("\\\\");
        } else if (c == u'\n') {
            out += QStringLiteral("\\n");
        } else if (c == u'\r') {
            out += QStringLiteral("\\r");
        } else if (c == u'\t') {
            out += QStringLiteral("\\t");
        } else if (c == u' ' && (i < first || i > last)) {
            out += QStringLiteral("\\s");
        } else {
            out += c;
        }
    }
    return out;
}

QString unescaped_value(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A lone backslash at the very end is kept as it stands.
        if (text[i] != u'\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const QChar next = text[++i];
        if (next == u'n') {
            out += u'\n';
        } else if (next == u'r') {
            out += u'\r';
        } else if (next == u't') {
            out += u'\t';
        } else if (next == u's') {
            out += u' ';
        } else if (next == u'\\') {
            out += u'\\';
        } else {
            // An unknown escape keeps both characters, so "\q" reads back as "\q".
            out += u'\\';
            out += next;
        }
    }
    return out;
}

// Only the blanks a person types around names and values, so that any other character of a
// value (a no-break space ending a file name) is kept.
QString trimmed_blanks(const QString& text) {
    qsizetype first = 0, end = text.size();
    auto blank = [](QChar c) { return c == u' ' || c == u'\t' || c == u'\r'; };
    while (first < end && blank(text[first]))
        ++first;
    while (end > first && blank(text[end - 1]))
        --end;
    return text.mid(first, end - first);
}

// Qt keeps a value as "section/identifier".
bool read_ini(QIODevice& device, QSettings::SettingsMap& map) {
    const QString text = QString::fromUtf8(device.readAll());
    QString section;
    for (QString line : text.split(u'\n')) {
        line = trimmed_blanks(line);
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#')) continue;
        if (line.startsWith(u'[')) {
            const qsizetype close = line.lastIndexOf(u']');
            // A header with no closing bracket takes the rest of the line as its name, so "[Files"
            // gives Files; "[]" gives an empty section, whose keys are then stored without a
            // prefix.
            section = trimmed_blanks(line.mid(1, close > 0 ? close - 1 : -1));
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // A line with no '=', or one that starts with '=', has no name and is skipped.
        if (equals <= 0) continue;
        const QString identifier = trimmed_blanks(line.left(equals));
        const QString value = unescaped_value(trimmed_blanks(line.mid(equals + 1)));
        map.insert(section.isEmpty() ? identifier : section + u'/' + identifier, value);
    }
    return true;
}

// Values outside any section first, so that reading them back keeps them outside.
bool write_ini(QIODevice& device, const QSettings::SettingsMap& map) {
    QString loose, sections, section;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        // The key is split at its last slash, so "a/b/c" is written as c= under [a/b].
        const qsizetype slash = it.key().lastIndexOf(u'/');
        const QString line =
            it.key().mid(slash + 1) + u'=' + escaped_value(it.value().toString()) + u'\n';
        if (slash < 0) {
            loose += line;
            continue;
        }
        const QString key_section = it.key().left(slash);
        // A new header starts whenever a key's section differs from the section of the key before
        // it in the map's order, with a blank line between sections.
        if (sections.isEmpty() || key_section != section) {
            if (!sections.isEmpty()) sections += u'\n';
            sections += u'[' + key_section + QStringLiteral("]\n");
            section = key_section;
        }
        sections += line;
    }
    if (!loose.isEmpty() && !sections.isEmpty()) loose += u'\n';
    return device.write((loose + sections).toUtf8()) >= 0;
}

QSettings::Format ini_format() {
    static const QSettings::Format format =
        QSettings::registerFormat(QStringLiteral("ini"), read_ini, write_ini, Qt::CaseSensitive);
    return format;
}

QString key_of(const std::string& section, const std::string& identifier) {
    return QString::fromStdString(section) + u'/' + QString::fromStdString(identifier);
}

}  // namespace

std::string settings_file_path(const std::string& name) {
    // A relative XDG_CONFIG_HOME is to be ignored, as the base directory rules say.
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // Only an absolute XDG_CONFIG_HOME is used; an unset, empty or relative value falls back to
    // ~/.config.
    QString folder = config != nullptr && config[0] == '/'
                         ? QString::fromLocal8Bit(config)
                         : QDir::homePath() + QStringLiteral("/.config");
    const QString key = QString::fromStdString(name);
    // For a name such as "rw", this gives ~/.config/rw/rw.ini.
    return QDir::cleanPath(folder + u'/' + key + u'/' + key + QStringLiteral(".ini")).toStdString();
}

Regunit::Regunit() = default;

Regunit::~Regunit() {
    CloseSettings();
}

void Regunit::OpenSettings(const std::string& name) {
    CloseSettings();
    const QString path = QString::fromStdString(settings_file_path(name));
    QDir().mkpath(QFileInfo(path).absolutePath());
    settings_ = std::make_unique<QSettings>(path, ini_format());
}

bool Regunit::CloseSettings() {
    if (!settings_) return true;
    settings_->sync();
    // sync runs first so that status reflects the final write; the result is also true when
    // nothing was open.
    const bool stored = settings_->status() == QSettings::NoError;
    settings_.reset();
    return stored;
}

int Regunit::ReadSettingInteger(const std::string& section, const std::string& identifier) const {
    if (!settings_) return 0;
    bool whole = false;
    // The value is read as text and parsed; text that is not a whole number, such as "12a", and an
    // absent key both give 0.
    const int value = settings_->value(key_of(section, identifier)).toString().toInt(&whole);
    return whole ? value : 0;
}

std::string Regunit::ReadSettingString(const std::string& section,
                                       const std::string& identifier) const {
    if (!settings_) return {};
    return settings_->value(key_of(section, identifier)).toString().toStdString();
}

void Regunit::WriteSettingInteger(const std::string& section, const std::string& identifier,
                                  int value) {
    if (settings_) settings_->setValue(key_of(section, identifier), QString::number(value));
}

void Regunit::WriteSettingString(const std::string& section, const std::string& identifier,
                                 const std::string& text) {
    if (settings_) settings_->setValue(key_of(section, identifier), QString::fromStdString(text));
}

}  // namespace rw
