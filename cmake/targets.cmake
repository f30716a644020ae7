# Sources are found by folder: a new file needs no entry in any list.
function(sources_in result folder)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp)
  set(${result} ${found} PARENT_SCOPE)
endfunction()

# One precompiled header, of outside headers only, serves every target.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_precompile_headers(precompiled PRIVATE
  <algorithm> <array> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional> <set> <span>
  <string> <unordered_map> <unordered_set> <variant> <vector>
  <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

include_directories(${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})

# add_layer(name [FOLDER folder] [LINKS ...]) makes a static library of a folder. Classes that only content names
# register themselves, so users of a layer link all of it.
function(add_layer name)
  cmake_parse_arguments(ARG "" "FOLDER" "LINKS" ${ARGN})
  if(NOT ARG_FOLDER)
    set(ARG_FOLDER ${name})
  endif()
  sources_in(sources ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_FOLDER})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name}_archive STATIC ${sources} ${PROJECT_BINARY_DIR}/precompiled.cpp)
  target_precompile_headers(${name}_archive REUSE_FROM precompiled)
  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE $<LINK_LIBRARY:WHOLE_ARCHIVE,${name}_archive> ${ARG_LINKS})
endfunction()

# add_program(name SOURCES ... LINKS ...)
function(add_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_precompile_headers(${name} REUSE_FROM precompiled)
  target_link_libraries(${name} PRIVATE ${ARG_LINKS})
  add_dependencies(${name} baked_content)
endfunction()
