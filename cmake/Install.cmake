# Installs the program as a desktop application: its launcher entry, its icon in the hicolor
# theme (the SVG and PNGs of the usual sizes, drawn from it at build time) and the
# description that software centres show. The program and its shipped sounds and problem
# sets have their own install rules.

set(MOJIPIYO_APP_ID io.github.mojipiyo.mojipiyo)
set(mojipiyo_icon_svg ${PROJECT_SOURCE_DIR}/data/pictures/icon.svg)

set(mojipiyo_icon_pngs)
foreach(size 16 22 24 32 48 64 128 256)
  set(folder ${PROJECT_BINARY_DIR}/icons/hicolor/${size}x${size}/apps)
  set(png ${folder}/${MOJIPIYO_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND rendericon ${mojipiyo_icon_svg} ${png} ${size}
    DEPENDS rendericon ${mojipiyo_icon_svg}
    COMMENT "Drawing the ${size}x${size} icon"
    VERBATIM)
  list(APPEND mojipiyo_icon_pngs ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(mojipiyo_icons ALL DEPENDS ${mojipiyo_icon_pngs})

install(FILES ${mojipiyo_icon_svg}
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME ${MOJIPIYO_APP_ID}.svg)
install(FILES ${PROJECT_SOURCE_DIR}/data/${MOJIPIYO_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/${MOJIPIYO_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Installs into a scratch prefix and checks the result, with the desktop's own checkers where
# they are installed (desktop-file-utils, appstream).
if(BUILD_TESTING)
  find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
  find_program(APPSTREAMCLI appstreamcli)
  add_test(NAME install_desktop
    COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${PROJECT_BINARY_DIR} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
            -DPREFIX=${PROJECT_BINARY_DIR}/install-check -DAPP_ID=${MOJIPIYO_APP_ID}
            -DLIBDIR=${CMAKE_INSTALL_LIBDIR}
            -DDESKTOP_FILE_VALIDATE=${DESKTOP_FILE_VALIDATE} -DAPPSTREAMCLI=${APPSTREAMCLI}
            -P ${PROJECT_SOURCE_DIR}/cmake/CheckInstall.cmake)
  add_test(NAME install_keeps_user_files
    COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${PROJECT_BINARY_DIR} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
            -DSCRATCH=${PROJECT_BINARY_DIR}/reinstall-check
            -P ${PROJECT_SOURCE_DIR}/cmake/CheckReinstall.cmake)
  # Both install from the same build folder and write its install manifest.
  set_tests_properties(install_desktop install_keeps_user_files PROPERTIES
    RESOURCE_LOCK mojipiyo_install TIMEOUT 300)
  # The Debian package, where its tools are installed (scripts/setup.sh --package).
  find_program(LINTIAN lintian)
  find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
  if(LINTIAN AND DPKG_SHLIBDEPS AND NOT MOJIPIYO_SANITIZE)
    add_test(NAME install_package
      COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${PROJECT_BINARY_DIR} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
              -DSCRATCH=${PROJECT_BINARY_DIR}/package-check -DAPP_ID=${MOJIPIYO_APP_ID}
              -DCPACK=${CMAKE_CPACK_COMMAND} -DLINTIAN=${LINTIAN}
              -P ${PROJECT_SOURCE_DIR}/cmake/CheckPackage.cmake)
    set_tests_properties(install_package PROPERTIES RESOURCE_LOCK mojipiyo_install TIMEOUT 300)
  endif()
endif()
