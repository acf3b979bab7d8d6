# The Debian package of the program (cpack -G DEB in a build folder; scripts/package.sh makes
# a release build, the package, and checks it with lintian). It holds what `cmake --install`
# installs, under /usr, with the copyright file and changelog that Debian asks for.

find_program(GZIP gzip REQUIRED)
set(mojipiyo_changelog ${PROJECT_BINARY_DIR}/debian/changelog.gz)
add_custom_command(OUTPUT ${mojipiyo_changelog}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/debian
  COMMAND ${GZIP} -9nc ${PROJECT_SOURCE_DIR}/data/debian/changelog > ${mojipiyo_changelog}
  DEPENDS ${PROJECT_SOURCE_DIR}/data/debian/changelog
  COMMENT "Compressing the changelog"
  VERBATIM)
add_custom_target(mojipiyo_changelog ALL DEPENDS ${mojipiyo_changelog})
install(FILES ${PROJECT_SOURCE_DIR}/data/debian/copyright ${mojipiyo_changelog}
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
set(mojipiyo_manual ${PROJECT_BINARY_DIR}/debian/mojipiyo.1.gz)
add_custom_command(OUTPUT ${mojipiyo_manual}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/debian
  COMMAND ${GZIP} -9nc ${PROJECT_SOURCE_DIR}/data/mojipiyo.1 > ${mojipiyo_manual}
  DEPENDS ${PROJECT_SOURCE_DIR}/data/mojipiyo.1
  COMMENT "Compressing the manual page"
  VERBATIM)
add_custom_target(mojipiyo_manual ALL DEPENDS ${mojipiyo_manual})
install(FILES ${mojipiyo_manual} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mojipiyo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Mojipiyo team <mojipiyo@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "kanji reading and writing practice for first-year pupils")
# The long description, in lines that a package list shows as they are.
set(CPACK_PACKAGE_DESCRIPTION "A kanji practice program for children in their first year at a Japanese
school; every text it shows is Japanese. A teacher or parent makes problem
sets of ten short kana sentences, each with one word to be read or written
in kanji. The child practises reading on an on-screen kana keyboard, or
writing with the mouse on a drawing pad, and gets a score; a records table
keeps the scores, shared or one for each learner.

Eight ready-made sets ask all 80 kanji of the first school year.")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/mojipiyo/mojipiyo)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The Qt libraries (the SVG icon engine comes with them) from the program's own links; Qt's
# platform plug-ins (X11 and others), which the Qt libraries only recommend and without which
# no window opens on a system installed without recommended packages; the fonts, Qt's
# Japanese translations and the data the screens use by name.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "fonts-ipafont-gothic, fonts-ipafont-mincho, qt6-translations-l10n, qt6-qpa-plugins")
# Recommended: the better faces, and the speech engine, its dictionary and its voice (the voice
# is in Debian's contrib area), without which the program simply says nothing aloud.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
  "fonts-morisawa-bizud-gothic, fonts-morisawa-bizud-mincho, fonts-klee, fonts-kanjistrokeorders, python3-kanjidraw, qt6-wayland, open-jtalk, open-jtalk-mecab-naist-jdic, hts-voice-nitech-jp-atr503-m001")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_IGNORE_FILES "/build.*/;/\\\\.git/")
include(CPack)
