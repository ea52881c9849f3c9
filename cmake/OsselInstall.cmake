# `make install` / `cmake --install`: the game, its helper, its content and
# bundles under share/ossel (where the installed game looks for them), and
# what makes it a desktop citizen: the menu entry, the icons of the hicolor
# theme and the AppStream metadata, all named by the application id.
include(GNUInstallDirs)

install(TARGETS ossel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS ossel-notifier RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/ossel)
# The panel templates take their sprites from content/bundles as well as the
# packed bundles, so the content folder goes whole.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/ossel/content)
install(DIRECTORY ${PROJECT_BINARY_DIR}/StreamingAssets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/ossel/StreamingAssets)

foreach(size 16 24 32 48 64 128 256 512)
  install(FILES ${PROJECT_SOURCE_DIR}/content/icons/ossel-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME ${OSSEL_APP_ID}.png)
endforeach()

configure_file(${PROJECT_SOURCE_DIR}/packaging/ossel.desktop.in ${PROJECT_BINARY_DIR}/packaging/${OSSEL_APP_ID}.desktop @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/ossel.metainfo.xml.in
  ${PROJECT_BINARY_DIR}/packaging/${OSSEL_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${OSSEL_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${OSSEL_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
