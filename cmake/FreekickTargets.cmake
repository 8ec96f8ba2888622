# Shared settings for every target of the project.
function(freekick_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(FREEKICK_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# One precompiled header for every library and benchmark, one more for the tests (with GoogleTest), each
# built once and reused by every target. Only headers that are not ours go in (and glm's configuration),
# so editing a game header never rebuilds the lot. The ci preset builds without them, which checks that each file includes what
# it uses.
set(FREEKICK_PCH_HEADERS
  <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <functional> <map> <memory> <optional> <set>
  <string> <string_view> <typeindex> <unordered_map> <unordered_set> <utility> <vector>
  <fmt/core.h> ${PROJECT_SOURCE_DIR}/src/engine/core/Glm.h)

function(freekick_precompiled_headers)
  if(NOT FREEKICK_PCH)
    return()
  endif()
  add_library(freekick_pch OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch.cpp)
  # The same definitions as the files that reuse it (fmt's and spdlog's), or GCC refuses it.
  target_link_libraries(freekick_pch PRIVATE spdlog::spdlog glm::glm)
  freekick_warnings(freekick_pch)
  target_precompile_headers(freekick_pch PRIVATE ${FREEKICK_PCH_HEADERS})
  if(FREEKICK_BUILD_TESTS)
    add_library(freekick_test_pch OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch.cpp)
    freekick_warnings(freekick_test_pch)
    target_link_libraries(freekick_test_pch PRIVATE spdlog::spdlog glm::glm GTest::gtest)
    target_precompile_headers(freekick_test_pch PRIVATE ${FREEKICK_PCH_HEADERS} <gtest/gtest.h>)
  endif()
endfunction()

function(freekick_use_pch target from)
  if(FREEKICK_PCH)
    target_precompile_headers(${target} REUSE_FROM ${from})
  endif()
endfunction()

# freekick_library(NAME SOURCES ... DEPS ...): a static library with src/ as include root.
function(freekick_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  freekick_warnings(${name})
  freekick_use_pch(${name} freekick_pch)
endfunction()

# freekick_test(NAME SOURCES ... DEPS ... [LABELS ...]): a GoogleTest executable registered with CTest.
function(freekick_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  freekick_warnings(${name})
  freekick_use_pch(${name} freekick_test_pch)
  set(labels unit)
  if(ARG_LABELS)
    set(labels ${ARG_LABELS})
  endif()
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
    PROPERTIES LABELS "${labels}" ENVIRONMENT "FREEKICK_ASSETS=${FREEKICK_ASSETS_DIR}"
    DISCOVERY_TIMEOUT 60)
endfunction()

# freekick_bench(NAME SOURCES ... DEPS ...): a Google Benchmark executable.
function(freekick_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/bench)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
  freekick_warnings(${name})
  freekick_use_pch(${name} freekick_pch)
endfunction()

# Adds every immediate sub-folder of the current folder that has a CMakeLists.txt, in the
# order given first and then alphabetically, so new modules need no edit here.
function(freekick_add_subdirectories)
  set(done "")
  foreach(dir ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
    list(APPEND done ${dir})
  endforeach()
  file(GLOB children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(dir ${children})
    if(NOT dir IN_LIST done AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()
