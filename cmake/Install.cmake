# The game looks for its assets relative to its executable, so the installed tree may be moved as a whole.
set(INSTALLED_ASSET_FOLDER ${CMAKE_INSTALL_DATADIR}/gulpo)

install(TARGETS gulpo)

list(TRANSFORM PLAIN_ASSET_FOLDERS PREPEND ${ASSET_SOURCES}/ OUTPUT_VARIABLE folders)
install(DIRECTORY ${folders} ${ASSET_SOURCES}/Fonts ${BUILT_ASSETS}/Atlases
        DESTINATION ${INSTALLED_ASSET_FOLDER}
        PATTERN source EXCLUDE)
install(FILES ${BUILT_ASSETS}/Icon.png DESTINATION ${INSTALLED_ASSET_FOLDER})
install(FILES ${LATIN_FONT} ${CJK_FONT} DESTINATION ${INSTALLED_ASSET_FOLDER}/Fonts)
foreach(package fonts-yanone-kaffeesatz fonts-noto-cjk)
    install(FILES /usr/share/doc/${package}/copyright
            DESTINATION ${INSTALLED_ASSET_FOLDER}/Fonts
            RENAME LICENSE.${package})
endforeach()

install(FILES packaging/gulpo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ASSET_SOURCES}/Icon/gulpo.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${BUILT_ASSETS}/Icon.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps
        RENAME gulpo.png)
