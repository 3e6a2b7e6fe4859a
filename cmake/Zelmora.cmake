# Shared helpers of the Zelmora build.

# zelmora_add_library(<target> [DIRS <folder>...] [LIBS <lib>...] [NO_UNITY])
# A library of every .cpp/.h below the given folders (default: the current one);
# shared unless ZELMORA_SHARED_LIBS is off.
# Its files are compiled in batches of eight (a unity build), which reads the
# headers they share once per batch: a third of the CPU time of one by one.
# NO_UNITY: the files define file-local helpers of the same name, which one
# batch would take for one another. A file that includes the X11 headers is
# compiled on its own: their macros (None, Status, Bool) break later headers.
function(zelmora_add_library target)
  cmake_parse_arguments(ARG "NO_UNITY" "" "DIRS;LIBS;EXCLUDE" ${ARGN})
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
  if(NOT ARG_NO_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    foreach(s ${sources})
      if(s MATCHES "\\.cpp$")
        file(STRINGS ${s} x11_includes REGEX "^#include <X11/")
        if(x11_includes)
          set_source_files_properties(${s} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
        endif()
      endif()
    endforeach()
  endif()
  # A shared library that uses a symbol of a library it does not link fails
  # here, not in whichever program happens to load both. The sanitizers'
  # run-time is linked into the programs only, so their builds cannot check.
  if(ZELMORA_SHARED_LIBS AND NOT ZELMORA_ASAN)
    target_link_options(${target} PRIVATE -Wl,-z,defs)
  endif()
  zelmora_use_pch(${target} zelmora_library_pch)
  # For the include check (tests/tiers): which files each library has and what it links.
  set(relative)
  foreach(s ${sources})
    file(RELATIVE_PATH r ${CMAKE_SOURCE_DIR} ${s})
    list(APPEND relative ${r})
  endforeach()
  set_property(GLOBAL APPEND PROPERTY ZELMORA_LIBRARIES ${target})
  set_property(GLOBAL PROPERTY ZELMORA_LIBRARY_SOURCES_${target} ${relative})
  set_property(GLOBAL PROPERTY ZELMORA_LIBRARY_LIBS_${target} ${ARG_LIBS})
endfunction()

# Writes the libraries' files and links, as recorded by zelmora_add_library,
# to <file> as CMake variables (read by cmake/CheckIncludes.cmake).
function(zelmora_write_library_manifest file)
  get_property(targets GLOBAL PROPERTY ZELMORA_LIBRARIES)
  set(text "set(zelmora_libraries ${targets})\n")
  foreach(t ${targets})
    get_property(sources GLOBAL PROPERTY ZELMORA_LIBRARY_SOURCES_${t})
    get_property(libs GLOBAL PROPERTY ZELMORA_LIBRARY_LIBS_${t})
    string(APPEND text "set(zelmora_sources_${t} ${sources})\nset(zelmora_libs_${t} ${libs})\n")
  endforeach()
  file(CONFIGURE OUTPUT ${file} CONTENT "${text}" @ONLY)
endfunction()

# Precompiled headers. GCC takes one only when it was made with the same
# optimisation and position-independence flags as the file and with the same
# values of the macros its headers test, and says so (-Winvalid-pch) when it
# cannot. So there are two: one for the libraries (-O2, -fPIC) and one for the
# test programs (-O0, -fPIE). Neither has QtTest's headers: they test macros
# whose values differ between the tests (QT_GUI_LIB, QT_WIDGETS_LIB), and each
# test reads them itself, on top of the Qt headers precompiled here. Nor has
# the tests' one the widgets' headers: their qApp, a QApplication, would be
# QtTest's in every test, also where the application is no QApplication (a
# wrong cast, which the sanitizer build refuses to link where the widgets are
# not). Project headers stay out, so that a change to one rebuilds only the
# files that include it. Each holder target makes its header once and the
# other targets reuse it.
set(ZELMORA_PCH_CORE_HEADERS
  <QByteArray> <QCoreApplication> <QDateTime> <QDebug> <QDir> <QElapsedTimer> <QFile> <QFileInfo>
  <QHash> <QJsonArray> <QJsonDocument> <QJsonObject> <QList> <QLoggingCategory> <QMap> <QObject>
  <QPointer> <QProcess> <QRegularExpression> <QSet> <QSettings> <QStandardPaths> <QString>
  <QStringList> <QTimer> <QUrl> <QVariant>
  <QGuiApplication> <QScreen> <QQmlContext> <QQmlEngine> <QQuickWindow>
  <QNetworkAccessManager> <QNetworkReply> <QNetworkRequest>
  <memory>)
set(ZELMORA_PCH_TEST_HEADERS
  <QAbstractItemModel> <QBitArray> <QCborArray> <QCborMap> <QCborValue> <QEventLoop> <QMetaEnum>
  <QMutex> <QProcessEnvironment> <QRandomGenerator> <QScopeGuard> <QTemporaryDir> <QThread>
  <QThreadPool> <QUuid> <QtCore/qtestsupport_core.h>
  <QColor> <QIcon> <QImage> <QPixmap> <QPointingDevice> <QRegion> <QVector2D> <QVector3D>
  <QVector4D> <QWindow> <QtGui/qevent.h> <QtGui/qtestsupport_gui.h>
  <QHostAddress> <QNetworkCookie> <QTcpServer> <QQmlComponent> <QQuickItem>)

# zelmora_use_pch(<target> <holder>): <target>'s files start from <holder>'s precompiled header.
function(zelmora_use_pch target holder)
  if(ZELMORA_PCH AND TARGET ${holder})
    target_precompile_headers(${target} REUSE_FROM ${holder})
    zelmora_pch_options(${target})
    set_property(GLOBAL APPEND PROPERTY ZELMORA_PCH_TARGETS ${target})
  endif()
endfunction()

# Resource files (rcc's byte arrays) need no header: called once all targets
# have their sources.
function(zelmora_pch_skip_resources)
  get_property(targets GLOBAL PROPERTY ZELMORA_PCH_TARGETS)
  foreach(t ${targets})
    get_target_property(sources ${t} SOURCES)
    list(FILTER sources INCLUDE REGEX "/\\.rcc/qrc_[^/]*\\.cpp$")
    if(sources)
      set_source_files_properties(${sources} TARGET_DIRECTORY ${t} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
  endforeach()
endfunction()

# CMake adds -Winvalid-pch itself: a header that cannot be used is a warning,
# not a silently slower build.
function(zelmora_pch_options target)
  if(CMAKE_CXX_COMPILER_LAUNCHER AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # The compiler cache preprocesses a file together with its precompiled header.
    target_compile_options(${target} PRIVATE -fpch-preprocess)
  endif()
endfunction()

# zelmora_pch_holder(<target> MODULES <Qt module>... HEADERS <header>...)
# GCC refuses a header made with a macro defined that the file using it does
# not define: the holder defines only what every user does (Qt Core's
# macros) and takes the other modules' include folders without their macros.
function(zelmora_pch_holder target)
  cmake_parse_arguments(ARG "" "" "MODULES;HEADERS" ${ARGN})
  target_link_libraries(${target} PRIVATE Qt6::Core)
  foreach(m ${ARG_MODULES})
    target_include_directories(${target} SYSTEM PRIVATE $<TARGET_PROPERTY:Qt6::${m},INTERFACE_INCLUDE_DIRECTORIES>)
  endforeach()
  target_precompile_headers(${target} PRIVATE ${ARG_HEADERS})
  set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  zelmora_pch_options(${target})
endfunction()

# The libraries' header holder, with every Qt module the headers need.
function(zelmora_add_library_pch)
  if(NOT ZELMORA_PCH)
    return()
  endif()
  add_library(zelmora_library_pch OBJECT ${CMAKE_SOURCE_DIR}/cmake/pch/LibraryHeaders.cpp)
  zelmora_pch_holder(zelmora_library_pch MODULES Gui Network Qml Quick HEADERS ${ZELMORA_PCH_CORE_HEADERS})
endfunction()

# The test programs' header holder: a test program's flags, no test of its own.
function(zelmora_add_test_pch)
  if(NOT ZELMORA_PCH)
    return()
  endif()
  add_executable(zelmora_test_pch ${CMAKE_SOURCE_DIR}/cmake/pch/TestHeaders.cpp)
  set_target_properties(zelmora_test_pch PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_compile_options(zelmora_test_pch PRIVATE -O0)
  zelmora_pch_holder(zelmora_test_pch MODULES Gui Network Qml Quick
    HEADERS ${ZELMORA_PCH_CORE_HEADERS} ${ZELMORA_PCH_TEST_HEADERS})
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

# zelmora_add_test(<name> SOURCES <file>... [LIBS <lib>...] [LABELS unit|display|integration] [TIMEOUT s] [COST s] [PROGRAM <program>] [DEPENDS <target>...] [ARGS <arg>...])
# A QtTest executable registered with CTest; each test gets a data folder of its own.
# DEPENDS: targets the test runs (the program, helper programs), built before its program.
# ARGS: arguments of the test's command (its cases, when it runs only some).
# COST: about the test's seconds on 8 cores, for a long test. CTest starts the
# costliest first, by the times it noted in the build folder's last run; a new
# folder has none, and would start a long test last, where it alone makes the end.
# The time limit is stretched by ZELMORA_TEST_TIME_SCALE in sanitizer builds.
# Sounds go to no server unless a test starts its own (tests/support/PulseNullSink.h).
# PROGRAM: the test is built into that program together with the other tests
# naming it (one compile of all their files, tests/support/SharedTestProgram.h),
# which CTest runs as `<program> <name>`. For tests of one file that end in
# QTEST_MAIN, QTEST_GUILESS_MAIN, QTEST_APPLESS_MAIN or ZELMORA_TEST_MAIN (a main
# of their own), link the same LIBS, and
# need nothing else of their target but DEPENDS; a test that does, or that reads
# its own program's name, keeps a program of its own. LIBS are compared as
# written: leave out what a named library brings already (zelmora_app brings Qt Quick).
function(zelmora_add_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT;COST;PROGRAM" "SOURCES;LIBS;LABELS;DEPENDS;ARGS" ${ARGN})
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
  list(TRANSFORM ARG_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ REGEX "^[^/]")
  if(ARG_PROGRAM)
    zelmora_add_test_program(${ARG_PROGRAM} "${ARG_LIBS}")
    set(target ${ARG_PROGRAM})
    add_test(NAME ${name} COMMAND ${ARG_PROGRAM} ${name} ${ARG_ARGS})
  else()
    zelmora_add_test_executable(${name} "${ARG_LIBS}")
    set(target ${name})
    add_test(NAME ${name} COMMAND ${name} ${ARG_ARGS})
  endif()
  target_sources(${target} PRIVATE ${ARG_SOURCES})
  zelmora_test_moc_pch(${target} ${ARG_SOURCES})
  if(ARG_DEPENDS)
    add_dependencies(${target} ${ARG_DEPENDS})
  endif()
  set_tests_properties(${name} PROPERTIES
    LABELS "${ARG_LABELS}"
    TIMEOUT ${ARG_TIMEOUT}
    ENVIRONMENT "QTEST_FUNCTION_TIMEOUT=${watchdog_ms};QT_QPA_PLATFORM=offscreen;ZELMORA_BIN_DIR=${CMAKE_BINARY_DIR}/bin;ZELMORA_TEST_BIN_DIR=${CMAKE_BINARY_DIR}/tests;ZELMORA_SOURCE_DIR=${CMAKE_SOURCE_DIR};PULSE_SERVER=unix:${CMAKE_BINARY_DIR}/no-sound-server;${ZELMORA_TEST_CACHES}")
  if(ARG_COST)
    set_tests_properties(${name} PROPERTIES COST ${ARG_COST})
  endif()
endfunction()

# A test program's target, without sources.
function(zelmora_add_test_executable target libs)
  add_executable(${target})
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${target} PRIVATE zelmora_testsupport Qt6::Test ${libs})
  # A test's own code is not worth optimising: it builds faster without, and
  # the code it tests keeps the project's optimisation.
  target_compile_options(${target} PRIVATE -O0)
  zelmora_use_pch(${target} zelmora_test_pch)
  # A test's moc file is nearly always empty (its .moc is included by its .cpp):
  # reading the precompiled header would be all of its compile time.
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp
    PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# A header of a test with a class for moc (a rig's QObject) fills the test's
# moc file, which then has the Qt headers to read: it starts from the
# precompiled header after all, as the test's own files do.
function(zelmora_test_moc_pch target)
  if(NOT ZELMORA_PCH)
    return()
  endif()
  foreach(s ${ARGN})
    if(s MATCHES "\\.h$")
      file(STRINGS ${s} moc_classes REGEX "^[ \t]*(Q_OBJECT|Q_GADGET)")
      if(moc_classes)
        get_target_property(binary_dir ${target} BINARY_DIR)
        set_property(SOURCE ${binary_dir}/${target}_autogen/mocs_compilation.cpp TARGET_DIRECTORY ${target}
          PROPERTY SKIP_PRECOMPILE_HEADERS)
        return()
      endif()
    endif()
  endforeach()
endfunction()

# The program of several tests (PROGRAM of zelmora_add_test), made by its first test.
function(zelmora_add_test_program program libs)
  if(TARGET ${program})
    get_target_property(program_libs ${program} ZELMORA_TEST_LIBS)
    if(NOT "${program_libs}" STREQUAL "${libs}")
      message(FATAL_ERROR "The tests of ${program} link different LIBS (${program_libs} and ${libs}): "
        "the macros and the application type of a test come with them, so each set needs a program of its own.")
    endif()
    return()
  endif()
  zelmora_add_test_executable(${program} "${libs}")
  set_target_properties(${program} PROPERTIES ZELMORA_TEST_LIBS "${libs}"
    UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 0
    UNITY_BUILD_CODE_BEFORE_INCLUDE "#include \"support/SharedTestProgram.h\"")
  # GCC takes the included test files for headers, where a class with a
  # member of a file-local type is worth a warning; in a test file it is not.
  target_compile_options(${program} PRIVATE -Wno-subobject-linkage)
  target_sources(${program} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/SharedTestProgram.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/SharedTestProgram.h)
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
