#pragma once
// Gives a test a configuration and a data folder of its own, so that settings, recent files
// and recovery files of one test never reach another (nor the user's).

#include <cstdlib>
#include <string>

#include "temp_dir.h"

namespace rw::test {

class UserFolders {
  public:
    UserFolders()
        : config_(swap("XDG_CONFIG_HOME", "config")), data_(swap("XDG_DATA_HOME", "data")) {}
    ~UserFolders() {
        restore("XDG_CONFIG_HOME", config_);
        restore("XDG_DATA_HOME", data_);
    }
    UserFolders(const UserFolders&) = delete;
    UserFolders& operator=(const UserFolders&) = delete;

    std::string config() const { return dir_.path("config"); }
    std::string data() const { return dir_.path("data"); }

  private:
    struct Saved {
        bool set;
        std::string value;
    };
    Saved swap(const char* name, const char* folder) {
        const char* old = std::getenv(name);
        Saved saved{old != nullptr, old != nullptr ? old : ""};
        setenv(name, dir_.path(folder).c_str(), 1);
        return saved;
    }
    static void restore(const char* name, const Saved& saved) {
        if (saved.set) {
            setenv(name, saved.value.c_str(), 1);
        } else {
            unsetenv(name);
        }
    }

    TempDir dir_;
    Saved config_, data_;
};

}  // namespace rw::test
