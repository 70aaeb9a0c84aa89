# The two ways Vantrel is shipped, both made by `cpack` in a configured
# build folder:
#  - a .deb for Debian 12 holding everything `cmake --install` installs
#    (anything an install() rule adds lands in it without more work);
#  - a portable archive Vantrel-<version>-x86_64.tar.gz whose one folder
#    holds the program, a marker saying it is portable, its resources
#    beside it and the icon, and runs from wherever it is unpacked.

include(GNUInstallDirs)

# Shown by software centres; bump with the version.
set(VANTREL_RELEASE_DATE 2026-12-13)
configure_file(${PROJECT_SOURCE_DIR}/src/app/resources/org.vantrel.Vantrel.metainfo.xml
               ${PROJECT_BINARY_DIR}/org.vantrel.Vantrel.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/org.vantrel.Vantrel.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The portable folder is flat, like the build folder, so the program finds
# its resources beside itself in both; the install rules of the `portable`
# component (left out of a plain install) fill it. This file marks it.
set(portable_marker ${PROJECT_BINARY_DIR}/vantrel-portable)
file(WRITE ${portable_marker}
     "This folder is a portable copy of Vantrel: run ./vantrel from here, or let it move itself to ~/Applications.\n")
install(FILES ${portable_marker} DESTINATION . COMPONENT portable EXCLUDE_FROM_ALL)

set(CPACK_PACKAGE_NAME vantrel)
set(CPACK_PACKAGE_VENDOR "Vantrel")
set(CPACK_PACKAGE_CONTACT "Vantrel maintainers <maintainers@vantrel.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Everyday tools in a panel at the top of the screen")
set(CPACK_PACKAGE_DESCRIPTION
    "Vantrel lives in a tray icon and a panel at the top centre of the screen with a scratchpad, a clipboard history, timers, project hours, screen time, water intake, a calorie budget, guided breathing and habits. Everything stays on the machine.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://vantrel.org")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_GENERATOR DEB TGZ)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)
set(CPACK_SET_DESTDIR OFF)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the binary loads without linking to it: the QML modules its views
# import, the image plugins for its SVG icons, and the fonts they draw with.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qml6-module-qtqml, qml6-module-qtqml-models, qml6-module-qtqml-workerscript, qml6-module-qtquick, qml6-module-qtquick-controls, qml6-module-qtquick-templates, qml6-module-qtquick-layouts, qml6-module-qtquick-shapes, qml6-module-qtcharts, libqt6svg6, fonts-material-design-icons-iconfont, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "sound-theme-freedesktop, qt6-translations-l10n")

# The archive: only the portable folder, named Vantrel-<version>-x86_64.
set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_ARCHIVE_FILE_NAME Vantrel-${PROJECT_VERSION}-x86_64)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/PackagingPerGenerator.cmake)

include(CPack)
