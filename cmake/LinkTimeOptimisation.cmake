# Optimised builds are optimised across the layer libraries as well: a frame is many small
# calls from the game into the engine's layers (the game controller's look-up, a component's
# engine, the transform chain), which only link-time optimisation can inline. A headless hour
# of the full board runs about 8 % faster with it (bench_game_frame OneHour).
option(SPINYARD_LTO "Link-time optimisation in optimised GCC builds" ON)
if(SPINYARD_LTO AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
    include(CheckIPOSupported)
    check_ipo_supported(RESULT spinyard_ipo OUTPUT spinyard_ipo_output LANGUAGES CXX)
    if(spinyard_ipo)
        set(CMAKE_INTERPROCEDURAL_OPTIMIZATION ON)
    else()
        message(STATUS "Link-time optimisation unavailable: ${spinyard_ipo_output}")
    endif()
endif()
