find_package(PkgConfig REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)

pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image vorbisfile glesv2 freetype2 harfbuzz tinygltf libcurl libzip libcrypto zlib sqlite3 spdlog imgui stb)
# Of the packages' own flags only the logger's matter; the others redefine macros of the precompiled headers.
list(FILTER PLATFORM_CFLAGS_OTHER INCLUDE REGEX "SPDLOG")
set_target_properties(PkgConfig::PLATFORM PROPERTIES INTERFACE_COMPILE_OPTIONS "${PLATFORM_CFLAGS_OTHER}")
add_library(platform_libraries ALIAS PkgConfig::PLATFORM)

pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(OPENSSL REQUIRED IMPORTED_TARGET openssl)
pkg_check_modules(BENCHMARK REQUIRED IMPORTED_TARGET benchmark)

# For the tests that watch the game's real window as a window manager would.
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
# Only for the tests' own disk that stops answering: without it, those tests are skipped.
pkg_check_modules(FUSE3 IMPORTED_TARGET fuse3)
