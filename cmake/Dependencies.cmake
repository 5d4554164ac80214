# All from the system; scripts/install-packages names the Debian packages.
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_path(UTFCPP_INCLUDE_DIR utf8.h PATH_SUFFIXES utf8cpp REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(PLATFORM_LIBRARIES REQUIRED IMPORTED_TARGET
                  sdl2 glesv2 freetype2 openal sndfile sqlite3 libcrypto stb)
# Only its headers: the game opens it at its first request.
pkg_check_modules(CURL REQUIRED libcurl)
pkg_check_modules(ATLAS_LIBRARIES REQUIRED IMPORTED_TARGET librsvg-2.0 cairo-ft stb)

find_file(LATIN_FONT YanoneKaffeesatz-Bold.otf PATHS /usr/share/fonts/opentype/yanone-kaffeesatz REQUIRED)
find_file(CJK_FONT NotoSansCJK-Bold.ttc PATHS /usr/share/fonts/opentype/noto REQUIRED)
