# cmake -DROOT=<checkout> -DMANIFEST=<file> -P CheckIncludes.cmake
# Fails when a library's file includes a header of another library that it
# does not link, directly or through the libraries it links. Every library
# sees the whole checkout as its include folder, so only this check keeps a
# lower tier from reaching into a higher one (a shared library cannot link
# one that links it). MANIFEST is written by zelmora_write_library_manifest.

cmake_minimum_required(VERSION 3.25)
include(${MANIFEST})

foreach(t ${zelmora_libraries})
  foreach(s ${zelmora_sources_${t}})
    set("owner_${s}" ${t})
  endforeach()
endforeach()

# The project's libraries each one links, directly or not.
foreach(t ${zelmora_libraries})
  set(reach)
  set(todo ${zelmora_libs_${t}})
  while(todo)
    list(POP_FRONT todo l)
    if(l IN_LIST reach OR NOT l IN_LIST zelmora_libraries)
      continue()
    endif()
    list(APPEND reach ${l})
    list(APPEND todo ${zelmora_libs_${l}})
  endwhile()
  set("reach_${t}" ${reach})
endforeach()

set(faults)
foreach(t ${zelmora_libraries})
  foreach(s ${zelmora_sources_${t}})
    file(STRINGS ${ROOT}/${s} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    get_filename_component(folder ${s} DIRECTORY)
    foreach(line ${lines})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" header "${line}")
      # As the compiler looks: beside the file first, then from the checkout.
      if(folder AND EXISTS ${ROOT}/${folder}/${header})
        set(found ${folder}/${header})
      else()
        set(found ${header})
      endif()
      cmake_path(NORMAL_PATH found)
      if(NOT DEFINED "owner_${found}")
        continue() # Qt's, the system's or a generated header
      endif()
      set(owner ${owner_${found}})
      if(NOT owner STREQUAL t AND NOT owner IN_LIST reach_${t})
        list(APPEND faults "${s} (${t}) includes ${found} of ${owner}, which ${t} does not link")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Includes across the libraries' links:\n  ${text}")
endif()
message(STATUS "Every library includes only what it links")
