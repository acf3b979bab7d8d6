# Makes the Debian package of a build into a scratch folder and checks it: lintian finds no
# errors, the package depends on the Qt libraries and the fonts, and it holds the program,
# its menu entry, icon, description and every shipped file.
#
#     cmake -DBUILD_DIR=<build> -DSOURCE_DIR=<source> -DSCRATCH=<folder> -DAPP_ID=<id>
#           -DCPACK=<cpack> -DLINTIAN=<lintian> -P CheckPackage.cmake

file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
execute_process(COMMAND ${CPACK} -G DEB -B ${SCRATCH} --config ${BUILD_DIR}/CPackConfig.cmake
  WORKING_DIRECTORY ${BUILD_DIR}
  RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(GLOB deb ${SCRATCH}/mojipiyo_*.deb)
if(failed OR NOT deb)
  message(FATAL_ERROR "cpack -G DEB failed: ${output}")
endif()

execute_process(COMMAND ${LINTIAN} --fail-on error ${deb}
  RESULT_VARIABLE failed OUTPUT_VARIABLE complaints ERROR_VARIABLE complaints)
if(failed)
  message(FATAL_ERROR "lintian found errors in ${deb}:\n${complaints}")
endif()

execute_process(COMMAND dpkg-deb --field ${deb} Depends OUTPUT_VARIABLE depends)
# Qt Multimedia, Qt Charts and Qt Print Support are linked by the plug-ins alone.
foreach(needed libqt6widgets6 libqt6gui6 libqt6multimedia6 libqt6charts6 libqt6printsupport6
               libqt6svg6 fonts-ipafont-gothic fonts-ipafont-mincho qt6-translations-l10n)
  if(NOT depends MATCHES "(^|, )${needed}( |,|$)")
    message(FATAL_ERROR "the package does not depend on ${needed}: ${depends}")
  endif()
endforeach()

execute_process(COMMAND dpkg-deb --contents ${deb} OUTPUT_VARIABLE contents)
set(expected ./usr/bin/mojipiyo ./usr/share/applications/${APP_ID}.desktop
  ./usr/share/metainfo/${APP_ID}.metainfo.xml
  ./usr/share/icons/hicolor/scalable/apps/${APP_ID}.svg
  ./usr/share/icons/hicolor/48x48/apps/${APP_ID}.png
  ./usr/share/doc/mojipiyo/copyright)
file(GLOB shipped RELATIVE ${SOURCE_DIR}/data/shipped ${SOURCE_DIR}/data/shipped/*)
foreach(name IN LISTS shipped)
  list(APPEND expected ./usr/share/mojipiyo-shipped/${name})
endforeach()
foreach(path IN LISTS expected)
  string(FIND "${contents}" " ${path}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the package lacks ${path}")
  endif()
endforeach()
# The plug-ins, in the program's library folder.
foreach(plugin mojipiyo_sound mojipiyo_chart mojipiyo_print)
  if(NOT contents MATCHES " \\./usr/lib/([^/\n]+/)?mojipiyo/${plugin}\\.so\n")
    message(FATAL_ERROR "the package lacks the plug-in ${plugin}.so")
  endif()
endforeach()
