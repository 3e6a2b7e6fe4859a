# Shared helpers of the Zelmora build.

# zelmora_add_library(<target> [DIRS <folder>...] [LIBS <lib>...])
# A library of every .cpp/.h below the given folders (default: the current one);
# shared unless ZELMORA_SHARED_LIBS is off.
function(zelmora_add_library target)
  cmake_parse_arguments(ARG "" "" "DIRS;LIBS;EXCLUDE" ${ARGN})
  if(NOT ARG_DIRS)
    set(ARG_DIRS ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  set(sources)
  foreach(d ${ARG_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${d}/*.cpp ${d}/*.h)
    list(APPEND sources ${found})
  endforeach()
  foreach(ex ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "${ex}")
  endforeach()
  if(NOT sources)
    return() # the folder has no code yet
  endif()
  if(ZELMORA_SHARED_LIBS)
    add_library(${target} SHARED ${sources})
  else()
    add_library(${target} STATIC ${sources})
  endif()
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_LIBS})
endfunction()

# The caches that only save work, and change nothing drawn or run, kept in
# one place of the build folder for every test of a run: the compiled QML,
# the software renderer's compiled shaders and GStreamer's plugin list. A
# test's data folder would give each start empty ones of its own, and each
# start would make them all again. Tests that set their own environment add
# ${ZELMORA_TEST_CACHES}. Off, each test makes its own (for measuring what they save).
option(ZELMORA_SHARE_TEST_CACHES "Tests share the caches of compiled QML, shaders and GStreamer plugins" ON)
set(ZELMORA_TEST_CACHES)
if(ZELMORA_SHARE_TEST_CACHES)
  set(ZELMORA_TEST_CACHES
    "QML_DISK_CACHE_PATH=${CMAKE_BINARY_DIR}/test-caches/qml/"
    "MESA_SHADER_CACHE_DIR=${CMAKE_BINARY_DIR}/test-caches/mesa"
    "GST_REGISTRY=${CMAKE_BINARY_DIR}/test-caches/gstreamer-registry.bin")
endif()

# zelmora_add_test(<name> SOURCES <file>... [LIBS <lib>...] [LABELS unit|display|integration] [TIMEOUT s])
# A QtTest executable registered with CTest; each test gets a data folder of its own.
# The time limit is stretched by ZELMORA_TEST_TIME_SCALE in sanitizer builds.
# Sounds go to no server unless a test starts its own (tests/support/PulseNullSink.h).
function(zelmora_add_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  if(NOT ARG_LABELS)
    set(ARG_LABELS unit)
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  math(EXPR ARG_TIMEOUT "${ARG_TIMEOUT} * ${ZELMORA_TEST_TIME_SCALE}")
  # QtTest's own watchdog (5 minutes, counted over the whole run in Qt 6.4)
  # would end a longer test before its limit: it gets the same limit.
  math(EXPR watchdog_ms "${ARG_TIMEOUT} * 1000")
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE zelmora_testsupport Qt6::Test ${ARG_LIBS})
  # A test's own code is not worth optimising: it builds faster without, and
  # the code it tests keeps the project's optimisation.
  target_compile_options(${name} PRIVATE -O0)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    LABELS "${ARG_LABELS}"
    TIMEOUT ${ARG_TIMEOUT}
    ENVIRONMENT "QTEST_FUNCTION_TIMEOUT=${watchdog_ms};QT_QPA_PLATFORM=offscreen;ZELMORA_BIN_DIR=${CMAKE_BINARY_DIR}/bin;ZELMORA_TEST_BIN_DIR=${CMAKE_BINARY_DIR}/tests;ZELMORA_SOURCE_DIR=${CMAKE_SOURCE_DIR};PULSE_SERVER=unix:${CMAKE_BINARY_DIR}/no-sound-server;${ZELMORA_TEST_CACHES}")
endfunction()

# Adds every subfolder below <dir> that has a CMakeLists.txt.
function(zelmora_add_subfolders dir)
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${dir}/*/CMakeLists.txt)
  list(FILTER lists EXCLUDE REGEX "/support/|/node_modules/")
  list(SORT lists)
  foreach(l ${lists})
    get_filename_component(d ${l} DIRECTORY)
    add_subdirectory(${d})
  endforeach()
endfunction()

# zelmora_use_cloud_server(<test>...)
# The tests need the test cloud (tests/cloud/server): CTest starts it once
# before the first of them and ends it after the last; each finds it through
# ZELMORA_CLOUD_ENV (read by tests/support/TestCloudServer).
function(zelmora_use_cloud_server)
  foreach(t ${ARGN})
    set_property(TEST ${t} APPEND PROPERTY FIXTURES_REQUIRED cloud_server)
    set_property(TEST ${t} APPEND PROPERTY ENVIRONMENT "ZELMORA_CLOUD_ENV=${ZELMORA_CLOUD_STATE}/cloud.env")
  endforeach()
endfunction()

# zelmora_add_binary_resources(<target> <name> PREFIX <prefix> BASE <folder> FILES <file>... [OPTIONS <rcc option>...])
# Large binary files (fonts, sounds) under qrc:<prefix>, named by their path
# below <folder>. rcc writes their bytes straight into an object file instead
# of a C++ array, which took the compiler half a minute per megabyte-sized set.
function(zelmora_add_binary_resources target name)
  cmake_parse_arguments(ARG "" "PREFIX;BASE" "FILES;OPTIONS" ${ARGN})
  set(qrc "<RCC>\n  <qresource prefix=\"${ARG_PREFIX}\">\n")
  foreach(f ${ARG_FILES})
    file(RELATIVE_PATH alias ${ARG_BASE} ${f})
    string(APPEND qrc "    <file alias=\"${alias}\">${f}</file>\n")
  endforeach()
  string(APPEND qrc "  </qresource>\n</RCC>\n")
  set(qrc_file ${CMAKE_CURRENT_BINARY_DIR}/${name}.qrc)
  file(CONFIGURE OUTPUT ${qrc_file} CONTENT "${qrc}" @ONLY)
  qt_add_big_resources(objects ${qrc_file} OPTIONS ${ARG_OPTIONS})
  target_sources(${target} PRIVATE ${objects})
endfunction()
