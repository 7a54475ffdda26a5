if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "Emberhollow needs clang: GCC 12 frees the captures of a lambda inside a co_await "
                        "expression twice. Configure with a preset, for example: cmake --preset release")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

set(EMBER_SANITIZERS "" CACHE STRING "Value of -fsanitize=, or empty")
option(EMBER_DEBUG_BUILD "Offer the developer tools whatever the version is" OFF)

add_compile_options(-Wall -Wextra -Wnon-virtual-dtor -Wno-missing-field-initializers -Werror)
# No fused multiply-add: a seed gives the same battle on every processor.
add_compile_options(-ffp-contract=off)
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)
add_compile_definitions(GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT GLM_ENABLE_EXPERIMENTAL
                        EMBER_DEBUG_BUILD=$<BOOL:${EMBER_DEBUG_BUILD}>)
add_compile_options(-pthread)
add_link_options(-pthread -fuse-ld=mold)

if(EMBER_SANITIZERS)
    add_compile_options(-fsanitize=${EMBER_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer
                        -gline-tables-only)
    add_link_options(-fsanitize=${EMBER_SANITIZERS})
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()

# The base directory lets a second checkout reuse the cache; Targets.cmake explains the checksum.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_PCH_EXTSUM=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
