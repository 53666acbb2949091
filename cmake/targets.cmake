# The precompiled header holds system headers only: it is then the same in every checkout and is rarely rebuilt.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
target_precompile_headers(precompiled PRIVATE
  <algorithm> <array> <cmath> <coroutine> <cstdint> <functional> <limits> <map> <memory> <optional> <set> <span>
  <stdexcept> <string> <string_view> <unordered_map> <utility> <vector>
  <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Gives `target` every source file below `folder`, and the settings that all our code shares. A library's own
# program lives in its sub-folder program/, which is left out.
function(zolvane_sources target folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/${folder}/program/")
  target_sources(${target} PRIVATE ${sources} ${CMAKE_BINARY_DIR}/precompiled.cpp)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools)
  target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

function(zolvane_library target folder)
  add_library(${target} STATIC)
  zolvane_sources(${target} ${folder})
endfunction()

function(zolvane_program target folder)
  add_executable(${target})
  zolvane_sources(${target} ${folder})
  add_dependencies(${target} assets)
endfunction()
