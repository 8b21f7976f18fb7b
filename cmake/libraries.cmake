find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)

pkg_check_modules(SYSTEM REQUIRED IMPORTED_TARGET
                  sdl2 egl glesv2 openal freetype2 harfbuzz fontconfig libunibreak zlib libmd stb)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)

# What only the engine's source files may include.
add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE
                      PkgConfig::SYSTEM PkgConfig::BULLET nlohmann_json::nlohmann_json Recast Detour DetourCrowd
                      DetourTileCache)

# What every floor may include.
add_library(common_libraries INTERFACE)
target_link_libraries(common_libraries INTERFACE fmt::fmt Threads::Threads)
target_compile_definitions(common_libraries INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_EXPLICIT_CTOR)
target_precompile_headers(common_libraries INTERFACE
                          <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <span>
                          <stdexcept> <string> <unordered_map> <utility> <variant> <vector> <fmt/format.h> <glm/glm.hpp>
                          <glm/gtc/quaternion.hpp>)
