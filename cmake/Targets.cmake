# ember_sources(<variable> <folder> [EXCEPT <regex>]): the sources under a folder.
function(ember_sources variable folder)
    cmake_parse_arguments(ARG "" "EXCEPT" "" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    if(ARG_EXCEPT)
        list(FILTER sources EXCLUDE REGEX ${ARG_EXCEPT})
    endif()
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Sanitized builds optimise only the HOT targets, where the tests spend their time; the rest builds faster without.
if(EMBER_SANITIZERS)
    set(hot_options -O1)
endif()

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Empty.cpp CONTENT "")

# A precompiled set of library headers. The compiled file holds its own path and so differs between checkouts:
# it bypasses ccache, which is told to hash the checksum beside it instead.
function(ember_precompile name)
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/Empty.cpp)
    target_precompile_headers(${name} PRIVATE ${ARGN})
    target_link_libraries(${name} PRIVATE fmt::fmt Threads::Threads)
    set_target_properties(${name} PROPERTIES CXX_COMPILER_LAUNCHER "")
    string(SHA256 checksum "${ARGN}")
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/CMakeFiles/${name}.dir/cmake_pch.hxx.pch.sum CONTENT ${checksum})
endfunction()

set(common_headers
    <algorithm> <array> <atomic> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <future>
    <map> <memory> <mutex> <numeric> <optional> <ranges> <set> <source_location> <span> <sstream> <stdexcept> <string>
    <string_view> <thread> <typeindex> <unordered_map> <unordered_set> <utility> <variant> <vector>
    <boost/describe.hpp> <boost/mp11.hpp> <fmt/format.h> <glm/glm.hpp> <glm/gtc/matrix_transform.hpp>
    <glm/gtc/quaternion.hpp>)
ember_precompile(plain_headers ${common_headers})
ember_precompile(hot_headers ${common_headers})
ember_precompile(test_headers ${common_headers} <gmock/gmock.h> <gtest/gtest.h>)
target_compile_options(hot_headers PRIVATE ${hot_options})
target_link_libraries(test_headers PRIVATE GTest::gmock)

# Not CMake's REUSE_FROM: that names the headers by an absolute path, which ccache would hash.
function(ember_use_precompiled name headers)
    set(compiled CMakeFiles/${headers}.dir/cmake_pch.hxx.pch)
    target_compile_options(${name} PRIVATE "SHELL:-Xclang -include-pch -Xclang ${compiled}")
    set_source_files_properties(${ARGN} PROPERTIES OBJECT_DEPENDS ${PROJECT_BINARY_DIR}/${compiled})
endfunction()

function(ember_configure name)
    cmake_parse_arguments(ARG "HOT;GTEST" "" "SOURCES;LINKS" ${ARGN})
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
    set(headers plain_headers)
    if(ARG_HOT)
        target_compile_options(${name} PRIVATE ${hot_options})
        set(headers hot_headers)
    elseif(ARG_GTEST)
        target_link_libraries(${name} PUBLIC GTest::gmock)
        set(headers test_headers)
    endif()
    if(ARG_SOURCES)
        target_sources(${name} PRIVATE ${ARG_SOURCES})
        ember_use_precompiled(${name} ${headers} ${ARG_SOURCES})
    else()
        target_sources(${name} PRIVATE ${PROJECT_BINARY_DIR}/Empty.cpp)
    endif()
endfunction()

# ember_library(<name> [HOT | GTEST] SOURCES <files> LINKS <targets>), and the same for a program.
function(ember_library name)
    add_library(${name} STATIC)
    ember_configure(${name} ${ARGN})
endfunction()

function(ember_executable name)
    add_executable(${name})
    ember_configure(${name} ${ARGN})
endfunction()

# Thin archives: relinking after one changed source copies nothing.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")
