# What the client links on a desktop: the system's own libraries.

find_package(fmt REQUIRED)
find_package(Boost 1.81 REQUIRED COMPONENTS json)
find_package(pugixml REQUIRED GLOBAL)
find_package(Threads REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET GLOBAL sdl2)
pkg_check_modules(HOST_SERVICES REQUIRED IMPORTED_TARGET SDL2_mixer libcurl libsodium)
pkg_check_modules(STAGE_LIBRARIES REQUIRED IMPORTED_TARGET glesv2 freetype2 stb zlib)
pkg_check_modules(GAME_LIBRARIES REQUIRED IMPORTED_TARGET zlib minizip)

set(base_libraries fmt::fmt Boost::json)
set(host_libraries PkgConfig::SDL2 PkgConfig::HOST_SERVICES Threads::Threads)
set(xml_library pugixml::pugixml)
set(stage_libraries PkgConfig::STAGE_LIBRARIES)
set(game_libraries PkgConfig::GAME_LIBRARIES)
