# One interface target carries the warning flags of every target of the project.
# Warnings are errors where the project's own scripts build (scripts/build.sh, and so CI); a
# packager building with other flags or another compiler gets them as warnings.
option(RW_WERROR "Treat compiler warnings as errors" OFF)

add_library(rw_warnings INTERFACE)
target_compile_options(rw_warnings INTERFACE
    -Wall -Wextra -Wpedantic
    -Wnon-virtual-dtor -Wcast-align -Wunused -Woverloaded-virtual
    -Wnull-dereference -Wdouble-promotion -Wformat=2 -Wimplicit-fallthrough)
if(RW_WERROR)
    target_compile_options(rw_warnings INTERFACE -Werror)
endif()
