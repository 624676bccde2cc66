add_library(spinyard_warnings INTERFACE)
target_compile_options(spinyard_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Wno-missing-field-initializers
    # Clang has no "local only" form of the shadow warning, and the full one is noise here.
    $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>)
