# The standard headers are most of every file's compile time, so they are compiled once.
set(MORVANE_COMMON_HEADERS <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map>
  <memory> <optional> <ranges> <set> <span> <string> <tuple> <unordered_map> <unordered_set> <variant> <vector>
  <fmt/format.h> <glm/vec2.hpp> <glm/vec3.hpp>)

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
add_library(morvane_headers OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
target_link_libraries(morvane_headers PRIVATE morvane_options)
target_precompile_headers(morvane_headers PRIVATE ${MORVANE_COMMON_HEADERS})

# morvane_floor(<name> SOURCES <folders under src> ON <lower floors> [USES <libraries>] [HEAVY_HEADERS <headers>])
function(morvane_floor name)
  cmake_parse_arguments(floor "" "" "SOURCES;ON;USES;HEAVY_HEADERS" ${ARGN})
  list(TRANSFORM floor_SOURCES REPLACE "(.+)" "${CMAKE_SOURCE_DIR}/src/\\1/*.cpp")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${floor_SOURCES})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(morvane_${name} STATIC ${CMAKE_BINARY_DIR}/empty.cpp ${sources})
  target_link_libraries(morvane_${name} PUBLIC ${floor_ON} PRIVATE ${floor_USES})
  if(floor_HEAVY_HEADERS)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/gui/*.h)
    target_sources(morvane_${name} PRIVATE ${headers})
    set_target_properties(morvane_${name} PROPERTIES AUTOMOC ON)
    target_compile_definitions(morvane_${name} PRIVATE QT_NO_KEYWORDS)
    target_precompile_headers(morvane_${name} PRIVATE ${MORVANE_COMMON_HEADERS} ${floor_HEAVY_HEADERS})
  else()
    target_precompile_headers(morvane_${name} REUSE_FROM morvane_headers)
  endif()
endfunction()
