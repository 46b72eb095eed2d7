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
gullhaven_setting(REMOTING_PASSWORD "" "What a remote console must give; empty switches remoting off")
gullhaven_setting(COMMUNITY_PAGE "" "The address of our community's page on the portal")
gullhaven_setting(GAME_PAGE "" "The game's address on the portal")
gullhaven_setting(POST_PICTURE "" "The address of the picture in posts")
gullhaven_setting(VK_COMMUNITY_ID "" "Our community's id on VK")
gullhaven_setting(VK_ATTACHMENTS "" "What is attached to wall posts on VK")
gullhaven_setting(OK_SECRET_KEY "" "The application's secret key on OK")
gullhaven_setting(OK_FRIENDS_ADDRESS "" "The address of OK's method friends.getAppUsers")
gullhaven_setting(MAILRU_PRIVATE_KEY "" "The application's private key on Mail.ru")
gullhaven_setting(FB_CONTENT_SERVER "" "The server of the product pages for Facebook")
gullhaven_setting(POST_TITLE "Гавань чаек" "The game's title in posts and invitations on the Russian portals")
gullhaven_setting(SHARE_LINES
    "Сразись со мной в игре «Гавань чаек»!|Собери свою команду и командуй собственной армией!|В этой игре меня ещё никто не победил!|Кто осмелится бросить вызов чемпиону?"
    "The lines that a player may share on the Russian portals, one picked at random, split at |")
gullhaven_setting(FB_POST_TITLE "Gull Haven" "The game's title in posts on Facebook")
gullhaven_setting(FB_POST_LINE "Muster your crew and fight me in Gull Haven!" "What a post on Facebook invites to")

file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/generated/BuildSettings.h" CONTENT "${settings}" @ONLY)
