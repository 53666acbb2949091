find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(box2d REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(PLATFORM REQUIRED sdl2 SDL2_image SDL2_mixer glesv2 freetype2 sqlite3 libcurl spdlog fmt)

# Only include paths and libraries are taken over: every file is compiled with the same definitions, so that one
# precompiled header serves all targets.
add_library(platform INTERFACE)
target_include_directories(platform SYSTEM INTERFACE ${PLATFORM_INCLUDE_DIRS})
target_link_libraries(platform INTERFACE ${PLATFORM_LIBRARIES} box2d::box2d Threads::Threads)
add_compile_definitions(SPDLOG_COMPILED_LIB SPDLOG_FMT_EXTERNAL GLM_FORCE_CTOR_INIT)
