# Checks that the program itself does not link the Qt libraries that only its plug-ins use
# (they are opened on first use), and that each plug-in links its own:
#
#     cmake -DPROGRAM=<mojipiyo> -DBUILD_DIR=<build> -DREADELF=<readelf> -P CheckLinks.cmake

cmake_minimum_required(VERSION 3.25)

function(needed_libraries file out)
  execute_process(COMMAND ${READELF} -d ${file} RESULT_VARIABLE failed OUTPUT_VARIABLE dynamic)
  if(failed)
    message(FATAL_ERROR "readelf cannot read ${file}")
  endif()
  string(REGEX MATCHALL "\\(NEEDED\\)[^[]*\\[[^]]+\\]" entries "${dynamic}")
  set(names)
  foreach(entry IN LISTS entries)
    string(REGEX REPLACE ".*\\[([^]]+)\\]" "\\1" name "${entry}")
    list(APPEND names ${name})
  endforeach()
  set(${out} ${names} PARENT_SCOPE)
endfunction()

needed_libraries(${PROGRAM} program)
if(NOT "libQt6Widgets.so.6" IN_LIST program)
  message(FATAL_ERROR "could not read what ${PROGRAM} links: ${program}")
endif()
foreach(library libQt6Charts.so.6 libQt6PrintSupport.so.6 libQt6OpenGL.so.6
                libQt6OpenGLWidgets.so.6 libQt6Multimedia.so.6)
  if(library IN_LIST program)
    message(FATAL_ERROR "the program links ${library}, which only a plug-in may link")
  endif()
endforeach()

foreach(pair "mojipiyo_chart:libQt6Charts.so.6" "mojipiyo_print:libQt6PrintSupport.so.6"
             "mojipiyo_sound:libQt6Multimedia.so.6")
  string(REPLACE ":" ";" pair "${pair}")
  list(GET pair 0 plugin)
  list(GET pair 1 library)
  needed_libraries(${BUILD_DIR}/${plugin}.so links)
  if(NOT library IN_LIST links)
    message(FATAL_ERROR "${plugin}.so does not link ${library}: ${links}")
  endif()
endforeach()
