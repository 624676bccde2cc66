add_library(spinyard_warnings INTERFACE)
target_compile_options(spinyard_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor -Wno-missing-field-initializers)
