find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(meshoptimizer REQUIRED)
find_package(GTest REQUIRED)
pkg_check_modules(ENGINE REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf glesv2 bullet openal sqlite3 libcurl)
pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET sdl2)
# Debian's duktape-dev serves one architecture at a time, so the library is also found by its runtime name.
find_path(DUKTAPE_INCLUDE_DIR duktape.h REQUIRED)
find_library(DUKTAPE_LIBRARY NAMES duktape libduktape.so.207 REQUIRED)
pkg_check_modules(TESTS REQUIRED IMPORTED_TARGET cpp-httplib libcrypto)

add_library(common INTERFACE)
target_link_libraries(common INTERFACE fmt::fmt Threads::Threads)
# SDL asks for this; giving it to all lets every layer share one precompiled header.
target_compile_definitions(common INTERFACE _REENTRANT)

add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE PkgConfig::ENGINE spdlog::spdlog meshoptimizer::meshoptimizer)
add_library(platform_libraries INTERFACE)
target_link_libraries(platform_libraries INTERFACE PkgConfig::PLATFORM spdlog::spdlog ${DUKTAPE_LIBRARY})
target_include_directories(platform_libraries INTERFACE ${DUKTAPE_INCLUDE_DIR})
add_library(test_libraries INTERFACE)
target_link_libraries(test_libraries INTERFACE GTest::gtest_main GTest::gmock PkgConfig::TESTS)

set(COMMON_HEADERS <algorithm> <array> <chrono> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span>
  <string> <unordered_map> <utility> <variant> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
file(CONFIGURE OUTPUT common_headers.cpp CONTENT "")
add_library(common_headers OBJECT ${PROJECT_BINARY_DIR}/common_headers.cpp)
target_link_libraries(common_headers PRIVATE common)
target_precompile_headers(common_headers PRIVATE ${COMMON_HEADERS})
