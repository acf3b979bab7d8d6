# Installs a build twice into ~/.local of a scratch home, as the README shows, and checks that
# the second install keeps every file of the user's program folder (~/.local/share/mojipiyo):
# between the two, the installed program is started, a ready-made set edited, another one
# deleted and a set of the user's own added.
#
#     cmake -DBUILD_DIR=<build> -DSOURCE_DIR=<source> -DSCRATCH=<folder> -P CheckReinstall.cmake

set(home ${SCRATCH}/home)
set(prefix ${home}/.local)
set(user ${home}/.local/share/mojipiyo)
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${home})

function(install_into_home)
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
    RESULT_VARIABLE failed OUTPUT_QUIET)
  if(failed)
    message(FATAL_ERROR "cmake --install --prefix ${prefix} failed")
  endif()
endfunction()

# Starts the installed program with the scratch home, on Qt's offscreen platform, and ends it
# once its cover screen has been painted. (In a sanitizer build, the leak check of the system
# libraries is the tests' business, not this one's.)
function(start_installed_program)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=XDG_DATA_HOME --unset=XDG_CONFIG_HOME
            --unset=XDG_DATA_DIRS HOME=${home} QT_QPA_PLATFORM=offscreen
            MOJIPIYO_BENCH_EXIT_AFTER_PAINT=1 ASAN_OPTIONS=detect_leaks=0 ${prefix}/bin/mojipiyo
    RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 120)
  if(failed OR NOT output MATCHES "first-paint-ns")
    message(FATAL_ERROR "the installed program did not show its cover screen: ${failed}\n${output}\n${errors}")
  endif()
endfunction()

# The files of the user's program folder, each with a hash of its contents.
function(user_files result)
  file(GLOB_RECURSE names RELATIVE ${user} ${user}/*)
  set(listed)
  foreach(name IN LISTS names)
    file(SHA256 ${user}/${name} hash)
    list(APPEND listed "${name}=${hash}")
  endforeach()
  set(${result} "${listed}" PARENT_SCOPE)
endfunction()

# The install put nothing into the user's program folder, not even a folder.
function(check_install_leaves_user_folder_alone)
  file(STRINGS ${BUILD_DIR}/install_manifest.txt manifest)
  foreach(path IN LISTS manifest)
    string(FIND "${path}" "${user}/" at)
    if(at EQUAL 0)
      message(FATAL_ERROR "the install wrote into the user's program folder: ${path}")
    endif()
  endforeach()
endfunction()

file(GLOB shipped_names RELATIVE ${SOURCE_DIR}/data/shipped ${SOURCE_DIR}/data/shipped/*)
list(LENGTH shipped_names shipped_count)
if(shipped_count LESS 3)
  message(FATAL_ERROR "expected the shipped sets and sounds in ${SOURCE_DIR}/data/shipped")
endif()

install_into_home()
check_install_leaves_user_folder_alone()
if(EXISTS ${user})
  message(FATAL_ERROR "the install made the user's program folder ${user}")
endif()
start_installed_program()
foreach(name IN LISTS shipped_names)
  if(NOT EXISTS ${user}/${name})
    message(FATAL_ERROR "the first start did not put ${name} into ${user}")
  endif()
endforeach()

# The teacher edits one ready-made set, deletes another and adds one.
file(READ ${SOURCE_DIR}/data/shipped/1かず.ka1 original HEX)
file(WRITE ${user}/1かず.ka1 "9\r\n\"edited\",\"x\",1,1\r\n")
file(READ ${user}/1かず.ka1 edited HEX)
file(REMOVE ${user}/2ようび.ka1)
file(WRITE ${user}/9じぶんで.ka1 "own\r\n")
user_files(before)

install_into_home()
check_install_leaves_user_folder_alone()
start_installed_program()

file(READ ${user}/1かず.ka1 now HEX)
if(NOT now STREQUAL edited)
  message(FATAL_ERROR "the edited 1かず.ka1 was overwritten")
endif()
if(EXISTS ${user}/2ようび.ka1)
  message(FATAL_ERROR "the deleted 2ようび.ka1 came back")
endif()
if(NOT EXISTS ${user}/9じぶんで.ka1)
  message(FATAL_ERROR "the user's own set is gone")
endif()
user_files(after)
if(NOT before STREQUAL after)
  message(FATAL_ERROR "the user's files changed: before ${before}, after ${after}")
endif()
# The second install still brought the shipped files, untouched by the edit.
file(READ ${prefix}/share/mojipiyo-shipped/1かず.ka1 installed HEX)
if(NOT installed STREQUAL original)
  message(FATAL_ERROR "the installed ready-made 1かず.ka1 differs from the shipped one")
endif()
