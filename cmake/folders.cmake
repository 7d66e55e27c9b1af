# Parsing the standard and JSON headers is most of a small file's compile time, so it is done once.
file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/common_headers.cpp" CONTENT "")
add_library(common_headers OBJECT "${CMAKE_BINARY_DIR}/common_headers.cpp")
target_link_libraries(common_headers PRIVATE portable_libraries)
target_precompile_headers(common_headers PRIVATE
  <algorithm> <atomic> <chrono> <condition_variable> <deque> <filesystem> <fstream> <functional> <map> <memory>
  <mutex> <optional> <ranges> <set> <span> <string> <thread> <variant> <vector> <fmt/core.h> <nlohmann/json.hpp>)

function(use_common_headers target)
  target_precompile_headers(${target} REUSE_FROM common_headers)
endfunction()

# The sources below `folder`, without those that are for another system.
function(find_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" "${folder}/*.cpp")
  if(WIN32)
    list(FILTER sources EXCLUDE REGEX "/(linux|gtk)/")
  else()
    list(FILTER sources EXCLUDE REGEX "/(windows|webview2)/")
  endif()
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Makes a folder of src/ the library of the same name, on top of the libraries that follow.
function(add_folder name)
  find_sources(sources ${name})
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARGN})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC ${ARGN})
  use_common_headers(${name})
endfunction()
