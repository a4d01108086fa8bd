#pragma once
// The editor's settings store. A key is one ini file in the user's configuration folder
// ($XDG_CONFIG_HOME/<key>/<key>.ini, ~/.config when the variable is unset), read and written
// through Qt's settings class; sections and identifiers appear in the file as they stand
// ("[Recent files]", "File name0="). Every operation does nothing, or reads 0 or empty, while
// no key is open.

#include <memory>
#include <string>

class QSettings;

namespace rw {

// The file that holds the key `name`.
std::string settings_file_path(const std::string& name);

class Regunit {
  public:
    Regunit();
    ~Regunit();
    Regunit(const Regunit&) = delete;
    Regunit& operator=(const Regunit&) = delete;

    // Closes an open key, then opens the key `name`, creating its folder when needed.
    void OpenSettings(const std::string& name);
    // Stores what was written since the key opened; false when the file could not be written
    // (nothing to store and no key open count as success).
    bool CloseSettings();

    // 0 when missing or not a whole number within the integer range.
    int ReadSettingInteger(const std::string& section, const std::string& identifier) const;
    // Empty when missing.
    std::string ReadSettingString(const std::string& section, const std::string& identifier) const;
    void WriteSettingInteger(const std::string& section, const std::string& identifier, int value);
    void WriteSettingString(const std::string& section, const std::string& identifier,
                            const std::string& text);

  private:
    std::unique_ptr<QSettings> settings_;
};

}  // namespace rw
