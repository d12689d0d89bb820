# Every quoted include under SOURCES must name a room its own room may include, as LADDER (written
# by src/CMakeLists.txt) lists them. Each include that does not is printed as
#   <file> includes <header>, but <room> may include only: <rooms>
# and the script fails. Run as
#   cmake -DSOURCES=<src folder> -DLADDER=<Ladder.cmake> -P CheckIncludes.cmake
cmake_minimum_required(VERSION 3.22)

if(NOT SOURCES OR NOT LADDER)
  message(FATAL_ERROR "Give -DSOURCES=<src folder> and -DLADDER=<Ladder.cmake>")
endif()
include(${LADDER})

file(GLOB_RECURSE files RELATIVE ${SOURCES} ${SOURCES}/*.h ${SOURCES}/*.cpp)
list(SORT files)
set(faults 0)
foreach(file ${files})
  get_filename_component(room ${file} DIRECTORY)
  get_filename_component(name ${file} NAME)
  if(room STREQUAL "")
    continue() # the build's own helpers beside the rooms
  endif()
  if(name STREQUAL "main.cpp")
    set(room program) # the program itself, above every room
  endif()
  if(NOT DEFINED "ALLOWED_${room}")
    message("${file} is in ${room}, which is not on the ladder (src/CMakeLists.txt)")
    math(EXPR faults "${faults} + 1")
    continue()
  endif()
  file(STRINGS ${SOURCES}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line ${includes})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" header "${line}")
    get_filename_component(included ${header} DIRECTORY)
    if(included STREQUAL "")
      continue() # beside the file itself, as moc's output is
    endif()
    if(NOT included IN_LIST "ALLOWED_${room}")
      string(REPLACE ";" " " allowed "${ALLOWED_${room}}")
      message("${file} includes ${header}, but ${room} may include only: ${allowed}")
      math(EXPR faults "${faults} + 1")
    endif()
  endforeach()
endforeach()

if(faults GREATER 0)
  message(FATAL_ERROR "${faults} fault(s) against the ladder")
endif()
list(LENGTH files count)
message("${count} files keep to the ladder")
