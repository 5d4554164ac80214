# The game finds its assets beside the executable. That folder gets links to the assets that need no building, so an
# edit shows at the next launch, and the atlases that are built from the art.
set(ASSET_SOURCES ${PROJECT_SOURCE_DIR}/assets)
set(BUILT_ASSETS ${PROJECT_BINARY_DIR}/assets)
set(PLAIN_ASSET_FOLDERS Audio Data Languages Pages Pelmo Widgets)

file(MAKE_DIRECTORY ${BUILT_ASSETS}/Fonts)
foreach(asset ${PLAIN_ASSET_FOLDERS} Fonts/Foo.json)
    file(CREATE_LINK ${ASSET_SOURCES}/${asset} ${BUILT_ASSETS}/${asset} SYMBOLIC)
endforeach()
foreach(font ${LATIN_FONT} ${CJK_FONT})
    cmake_path(GET font FILENAME name)
    file(CREATE_LINK ${font} ${BUILT_ASSETS}/Fonts/${name} SYMBOLIC)
endforeach()

file(GLOB_RECURSE ART CONFIGURE_DEPENDS ${ASSET_SOURCES}/Art/*.svg ${ASSET_SOURCES}/Icon/*.svg)
add_custom_command(
    OUTPUT ${BUILT_ASSETS}/Atlases/Game_Scale1.json
    COMMAND gulpo-atlas ${ASSET_SOURCES} ${LATIN_FONT} ${BUILT_ASSETS}
    DEPENDS gulpo-atlas ${ART}
    COMMENT "Building the atlases")
add_custom_target(gulpo-assets ALL DEPENDS ${BUILT_ASSETS}/Atlases/Game_Scale1.json)
