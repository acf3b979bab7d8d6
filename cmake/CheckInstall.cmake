# Installs a build into a scratch prefix and checks that a desktop finds the program there:
#
#     cmake -DBUILD_DIR=<build> -DSOURCE_DIR=<source> -DPREFIX=<scratch> -DAPP_ID=<id> -DLIBDIR=<lib>
#           [-DDESKTOP_FILE_VALIDATE=<tool>] [-DAPPSTREAMCLI=<tool>] -P CheckInstall.cmake

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
  RESULT_VARIABLE failed OUTPUT_QUIET)
if(failed)
  message(FATAL_ERROR "cmake --install failed")
endif()

set(desktop ${PREFIX}/share/applications/${APP_ID}.desktop)
set(metainfo ${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml)
set(expected ${desktop} ${metainfo} ${PREFIX}/share/icons/hicolor/scalable/apps/${APP_ID}.svg)
foreach(size 16 22 24 32 48 64 128 256)
  list(APPEND expected ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
# Every shipped sound and problem set, where the installed program looks for them.
file(GLOB shipped RELATIVE ${SOURCE_DIR}/data/shipped ${SOURCE_DIR}/data/shipped/*)
foreach(name IN LISTS shipped)
  list(APPEND expected ${PREFIX}/share/mojipiyo-shipped/${name})
endforeach()
# The plug-ins, in the program's library folder.
foreach(plugin mojipiyo_sound mojipiyo_chart mojipiyo_print)
  list(APPEND expected ${PREFIX}/${LIBDIR}/mojipiyo/${plugin}.so)
endforeach()
foreach(path IN LISTS expected)
  if(NOT EXISTS ${path})
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()

# The menu entry starts the installed program and shows the installed icon.
file(STRINGS ${desktop} exec REGEX "^Exec=")
string(REGEX REPLACE "^Exec=([^ ]+).*" "\\1" exec "${exec}")
if(NOT EXISTS ${PREFIX}/bin/${exec})
  message(FATAL_ERROR "the menu entry starts ${exec}, which is not in ${PREFIX}/bin")
endif()
file(STRINGS ${desktop} icon REGEX "^Icon=")
if(NOT icon STREQUAL "Icon=${APP_ID}")
  message(FATAL_ERROR "the menu entry names the icon '${icon}', not ${APP_ID}")
endif()

# Docks tie the window to its launcher by the window's class, which the program sets to its
# own name "mojipiyo".
file(STRINGS ${desktop} wmclass REGEX "^StartupWMClass=")
if(NOT wmclass STREQUAL "StartupWMClass=mojipiyo")
  message(FATAL_ERROR "the menu entry names the window class '${wmclass}', not mojipiyo")
endif()

if(DESKTOP_FILE_VALIDATE)
  execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${desktop}
    RESULT_VARIABLE failed OUTPUT_VARIABLE complaints ERROR_VARIABLE complaints)
  if(failed OR complaints)
    message(FATAL_ERROR "desktop-file-validate: ${complaints}")
  endif()
endif()
if(APPSTREAMCLI)
  execute_process(COMMAND ${APPSTREAMCLI} validate --pedantic --no-net ${metainfo}
    RESULT_VARIABLE failed OUTPUT_VARIABLE complaints ERROR_VARIABLE complaints)
  if(failed)
    message(FATAL_ERROR "appstreamcli validate: ${complaints}")
  endif()
endif()
