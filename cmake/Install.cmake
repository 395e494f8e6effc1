# Installing the game as a desktop application, and its Debian package:
#   cmake --install build/release --prefix /usr/local
#   (cd build/release && cpack -G DEB)        # closecall_<version>_<arch>.deb
# The game is one self-contained executable (it generates every model, texture and sound); the
# install adds its .desktop entry, its icon in the standard sizes (painted by the content toolkit at
# build time) and its AppStream metadata, each where desktops and software centres look for them.
include(GNUInstallDirs)

set(CC_APP_ID net.closecall.CloseCall)

install(TARGETS closecall RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/closecall.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications RENAME ${CC_APP_ID}.desktop)
configure_file(${PROJECT_SOURCE_DIR}/packaging/${CC_APP_ID}.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/packaging/${CC_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${CC_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${CC_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

set(CPACK_PACKAGE_NAME closecall)
set(CPACK_PACKAGE_VENDOR "The Close Call developers")
set(CPACK_PACKAGE_CONTACT "Close Call developers <closecall@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Close Call (极速超车): an endless traffic racing game")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_PACKAGE_DESCRIPTION "Weave through a four-lane road full of traffic at high speed: close overtakes, \
the oncoming lanes and top speed earn points and cash, which buys cars, upgrades, paint, wheels, vinyls \
and locations. Five modes, six locations with weather, 39 cars, menus in Chinese, generated sound and music.")
# The shared libraries (SDL2, GLES, EGL, OpenAL, FreeType, libpng) come from dpkg-shlibdeps; the
# labels need a CJK font, and drawing a GL driver.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk | fonts-wqy-microhei | fonts-wqy-zenhei")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri")
include(CPack)
