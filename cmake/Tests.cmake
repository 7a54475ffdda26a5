enable_testing()
include(GoogleTest)

# Support files with these names need the engine only, so its tests build without the game.
set(engine_support_pattern "/Support/(Engine|Fake|LogCapture|Loopback|Temp)[^/]*$")
ember_sources(engine_support_sources tests/Support)
list(FILTER engine_support_sources INCLUDE REGEX ${engine_support_pattern})
ember_library(engine_support GTEST SOURCES ${engine_support_sources} LINKS engine)
target_include_directories(engine_support PUBLIC tests)
target_link_libraries(engine_support PRIVATE PkgConfig::HTTPLIB PkgConfig::OPENSSL)

# Support files named *Program.cpp are programs of their own, which the tests start.
ember_sources(game_support_sources tests/Support EXCEPT "${engine_support_pattern}|/Support/[^/]*Program\\.cpp$")
ember_library(game_support GTEST SOURCES ${game_support_sources} LINKS engine_support app)

configure_file(${PROJECT_SOURCE_DIR}/tests/Support/tone.ogg ${PROJECT_BINARY_DIR}/tone.ogg COPYONLY)

ember_sources(engine_test_sources tests/Engine)
ember_executable(engine_tests GTEST SOURCES ${engine_test_sources} LINKS engine_support logkeeper GTest::gmock_main)
# Some of the engine's tests hand it the window system's own events.
target_link_libraries(engine_tests PRIVATE platform_libraries)

ember_sources(game_test_sources tests EXCEPT "/tests/(Engine|Support|Fuzz)/")
ember_executable(game_tests GTEST SOURCES ${game_test_sources} LINKS game_support GTest::gmock_main)
target_link_libraries(game_tests PRIVATE PkgConfig::X11)

# A disk in user space that passes through to a folder and can be stopped, as a network folder that stops answering.
# It leaves out the precompiled headers, which were made without the library's own flags.
if(FUSE3_FOUND)
    add_executable(passthrough_disk tests/Support/PassThroughDiskProgram.cpp)
    target_link_libraries(passthrough_disk PRIVATE PkgConfig::FUSE3)
    add_dependencies(engine_tests passthrough_disk)
    add_dependencies(game_tests passthrough_disk)
endif()

foreach(tests engine_tests game_tests)
    # The log's keeper, beside every test binary, as beside the game.
    add_dependencies(${tests} ember-logkeeper)
    gtest_discover_tests(${tests} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 600)
endforeach()

ember_sources(benchmark_sources benchmarks)
ember_executable(benchmarks SOURCES ${benchmark_sources} LINKS game_support PkgConfig::BENCHMARK benchmark_main)
add_dependencies(benchmarks ember-logkeeper)

# Each folder of sources in tools/ is a program of that name.
file(GLOB tool_sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tools tools/*/*.cpp)
list(TRANSFORM tool_sources REPLACE "/.*" "" OUTPUT_VARIABLE tools)
list(REMOVE_DUPLICATES tools)
foreach(tool ${tools})
    ember_sources(sources tools/${tool})
    ember_executable(${tool} SOURCES ${sources} LINKS game_support)
endforeach()

# Fuzz targets for the readers of outside files, in the AddressSanitizer build: tools/fuzz runs them. The readers
# themselves are compiled with coverage, so that libFuzzer finds its way into them; elsewhere that costs nothing.
if(EMBER_SANITIZERS MATCHES "address")
    set(fuzzed_readers src/Engine/Data/Json.cpp src/Engine/Data/JsonSyntax.cpp src/Engine/Data/JsonValue.cpp
        src/Engine/Data/Zip.cpp src/Core/Locale/LanguageSource.cpp src/Core/Server/SoftUpdateFolder.cpp)
    file(GLOB fuzzed_records CONFIGURE_DEPENDS src/Core/User/*.cpp src/Core/Model/*.cpp)
    list(TRANSFORM fuzzed_readers PREPEND ${PROJECT_SOURCE_DIR}/)
    set_source_files_properties(${fuzzed_readers} ${fuzzed_records} PROPERTIES COMPILE_OPTIONS
                                "-fsanitize-coverage=inline-8bit-counters,pc-table,trace-cmp")
    file(GLOB fuzz_sources CONFIGURE_DEPENDS tests/Fuzz/Fuzz*.cpp)
    foreach(source ${fuzz_sources})
        get_filename_component(name ${source} NAME_WE)
        string(REGEX REPLACE "^Fuzz" "" reader ${name})
        string(TOLOWER "fuzz_${reader}" target)
        ember_executable(${target} SOURCES ${source} LINKS core)
        target_include_directories(${target} PRIVATE tests)
        target_link_options(${target} PRIVATE -fsanitize=fuzzer)
    endforeach()
endif()
