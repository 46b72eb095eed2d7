# What a build is told about the world outside. Set them with -D; they reach the game as game::Settings.

set(settings "#pragma once\n#define GULLHAVEN_VERSION \"${PROJECT_VERSION}\"\n")

macro(gullhaven_setting name default meaning)
    set(GULLHAVEN_${name} "${default}" CACHE STRING "${meaning}")
    string(APPEND settings "#define GULLHAVEN_${name} R\"(${GULLHAVEN_${name}})\"\n")
endmacro()

gullhaven_setting(PRODUCTION_HOST "127.0.0.1" "The game server")
gullhaven_setting(DEVELOPMENT_HOST "127.0.0.1" "The developers' game server")
gullhaven_setting(VK_HOST "" "The game server of the VK portal")
gullhaven_setting(ASSETS_ADDRESS "" "Where desktop and browser builds fetch assets and sounds; empty for their own folder")
gullhaven_setting(ANDROID_APP_LINK "" "The game's page in the Android store")
gullhaven_setting(BILLING_KEY "" "The public key for in-app billing")

file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/generated/BuildSettings.h" CONTENT "${settings}" @ONLY)
