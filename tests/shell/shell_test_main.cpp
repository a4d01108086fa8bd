// The window tests need a display; without one they are skipped. Each test process keeps its
// settings and its own language files in a folder of its own, never in the user's.

#include <QApplication>
#include <cstdlib>

#include "gl_test_environment.h"
#include "temp_dir.h"

int main(int argc, char** argv) {
    const rw::test::TempDir config;
    setenv("XDG_CONFIG_HOME", config.root().c_str(), 1);
    setenv("XDG_DATA_HOME", config.path("data").c_str(), 1);
    return rw::test::run_tests_with_gl<QApplication>(argc, argv);
}
