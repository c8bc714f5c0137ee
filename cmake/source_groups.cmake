# Every compile against a precompiled header first spends seconds loading it (an
# image of a hundred megabytes and more the compiler partly copies) and
# instantiating what its headers left pending, whatever the file holds. Sources
# are therefore compiled in groups of up to eight: one generated source per
# group (<binary dir>/groups/<name>_<n>.cpp) that includes its files one after
# another. The group names its files relative to `base`, found through the
# target's include path, so a group compiles the same in any clone and the
# compiler cache serves it.
#
# A file of a group sees what the files before it declared, so
# scripts/source_groups.py reads every file (and the headers of the tree it
# includes) at each configure and never groups two files where one could change
# what the other means: a name one declares that the other uses (a function of
# other parameters could be called in its place, a variable could hide the one
# meant), a file-wide `using namespace` (such a file comes last, and only with
# files of the same directives), a macro left defined (last, or alone when it
# precedes an #include). The groups are checked again by the build whenever a
# file read changes: an edit that makes a group unsafe fails that build and
# makes CMake group anew at the next.
set(GLEBORA_SOURCE_GROUP_SIZE 8)
set(GLEBORA_SOURCE_GROUP_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/../scripts/source_groups.py)
# The folders where the tree's own headers are found.
set(GLEBORA_SOURCE_GROUP_INCLUDES
  ${PROJECT_SOURCE_DIR}/app ${PROJECT_SOURCE_DIR}/engine/include ${PROJECT_SOURCE_DIR}/tests)

# glebora_source_groups(<name> <base> <sources> <out>): the group sources of the
# .cpp files among <sources> (the others are left alone) in <out>; the files
# themselves become HEADER_FILE_ONLY.
function(glebora_source_groups name base sources out)
  set(relatives "")
  foreach(source ${sources})
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    file(RELATIVE_PATH relative ${base} ${source})
    list(APPEND relatives ${relative})
  endforeach()
  if(NOT relatives)
    set(${out} "" PARENT_SCOPE)
    return()
  endif()
  if(NOT GLEBORA_PYTHON3)
    # Without the reader nothing is known to be safe together: one compile each.
    set(${out} "" PARENT_SCOPE)
    return()
  endif()
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/groups)
  # What the reader read is kept for its next run (by file time and size).
  set(arguments --base ${base} --size ${GLEBORA_SOURCE_GROUP_SIZE} --output ${folder} --name ${name}
    --cache ${CMAKE_BINARY_DIR}/source_groups.cache)
  foreach(include ${GLEBORA_SOURCE_GROUP_INCLUDES})
    list(APPEND arguments --include ${include})
  endforeach()
  # The list of files goes through a file: a few hundred paths are too long a command line for some shells.
  string(REPLACE ";" "\n" listing "${relatives}")
  file(CONFIGURE OUTPUT ${folder}/${name}.files CONTENT "${listing}\n")
  execute_process(
    COMMAND ${GLEBORA_PYTHON3} -S ${GLEBORA_SOURCE_GROUP_SCRIPT} ${arguments} --files ${folder}/${name}.files
    OUTPUT_VARIABLE groups
    RESULT_VARIABLE failed
    ERROR_VARIABLE problem)
  if(failed)
    message(FATAL_ERROR "Could not group the sources of ${name}: ${problem}")
  endif()
  string(STRIP "${groups}" groups)
  string(REPLACE "\n" ";" groups "${groups}")
  foreach(source ${sources})
    if(source MATCHES "\\.cpp$")
      set_source_files_properties(${source} PROPERTIES HEADER_FILE_ONLY ON)
    endif()
  endforeach()
  # Checked again at every build whose files changed, before the target's
  # compiles (the stamp is one of its sources): an edit that makes a group
  # unsafe fails the build and makes the next one configure again.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${folder}/${name}.files)
  add_custom_command(OUTPUT ${folder}/${name}.checked
    COMMAND ${GLEBORA_PYTHON3} -S ${GLEBORA_SOURCE_GROUP_SCRIPT} ${arguments} --files ${folder}/${name}.files
      --check ${folder}/${name}.checked --depfile ${folder}/${name}.checked.d
    DEPFILE ${folder}/${name}.checked.d
    COMMENT "Checking the groups of ${name}"
    VERBATIM)
  # Compiled on its own, a file is the main file, where GCC does not warn of a
  # type of an anonymous namespace used by a class of a named one.
  set_source_files_properties(${groups} PROPERTIES COMPILE_OPTIONS -Wno-subobject-linkage)
  set(${out} ${groups} ${folder}/${name}.checked PARENT_SCOPE)
endfunction()
