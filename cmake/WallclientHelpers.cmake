# wc_add_module(<name> [DIRS <dir>...] [RECURSE] [SOURCES <file>...]
#               [EXCLUDE <regex>] LIBS <target>... [PRIVATE <target>...])
# A library of the project: the headers, sources and forms of each DIR
# (relative to the calling folder, "." for the folder itself; with RECURSE
# the folders below it too) and the SOURCES named, minus those matching
# EXCLUDE. Its users include from the source root. LIBS are what its headers
# pass on, PRIVATE what only its sources use.
function(wc_add_module name)
  cmake_parse_arguments(ARG "RECURSE" "EXCLUDE" "DIRS;SOURCES;LIBS;PRIVATE" ${ARGN})
  set(srcs ${ARG_SOURCES})
  set(glob GLOB)
  if(ARG_RECURSE)
    set(glob GLOB_RECURSE)
  endif()
  foreach(dir ${ARG_DIRS})
    if(dir STREQUAL ".")
      set(dir "${CMAKE_CURRENT_SOURCE_DIR}")
    else()
      set(dir "${CMAKE_CURRENT_SOURCE_DIR}/${dir}")
    endif()
    file(${glob} found CONFIGURE_DEPENDS "${dir}/*.h" "${dir}/*.cpp" "${dir}/*.ui" "${dir}/*.inc")
    list(APPEND srcs ${found})
  endforeach()
  if(ARG_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  add_library(${name} ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  if(ARG_PRIVATE)
    target_link_libraries(${name} PRIVATE ${ARG_PRIVATE})
  endif()
endfunction()

# wc_add_test(<name> SOURCES <files...> LIBS <targets...> [XVFB] [ALONE] [WEB])
# Adds one Qt Test case and registers it with CTest under <name>. Tests run
# headless on the offscreen platform; XVFB runs the test in a real X server,
# once bare and once (<name>_wm) under the openbox window manager.
#
# Cases are linked into one bundle executable per top folder of tests/
# (tests_<folder> in tests/bin; "tests_<folder> <name>" runs one, "--list"
# lists them): one link and one executable instead of hundreds. <name> is an
# object library, so target_compile_definitions, target_include_directories,
# target_link_libraries and add_dependencies on it work as on an executable.
# A source with its own "int main(" (checked when CMake configures) is built
# as an executable of its own instead.
#
# Cases of one folder that end up with the same build settings (libraries,
# definitions, include folders, options, dependencies) compile in batches of
# WC_TEST_BATCH_SIZE sources per translation unit (see _wc_batch_tests); a
# case with settings of its own compiles alone. ALONE keeps a case out of the
# batches whatever its settings. WEB: the case shows QtWebEngine pages
# (no sandbox as root, the software scene graph offscreen).
set(WC_TEST_BATCH_SIZE 16 CACHE STRING "Test sources per translation unit (1: each alone)")
# The tests' home and runtime folders: what Qt, the web engine, the sound
# client, the window manager and the program keep there (settings, caches,
# profiles, the default data folder) stays in the build folder instead of
# the user's home, and, with no XDG_RUNTIME_DIR, in TMPDIR.
set(WC_TEST_HOME "${CMAKE_BINARY_DIR}/tests/home")
set(WC_TEST_RUNTIME "${CMAKE_BINARY_DIR}/tests/run")
file(MAKE_DIRECTORY "${WC_TEST_HOME}" "${WC_TEST_RUNTIME}")
file(CHMOD "${WC_TEST_RUNTIME}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(WC_TEST_ENV "HOME=${WC_TEST_HOME}" "XDG_RUNTIME_DIR=${WC_TEST_RUNTIME}")
# Seconds a case may run before CTest stops it: a hang fails, while the longest
# cases (about a minute on a free machine) still finish on a busy two-core one.
set(WC_TEST_TIMEOUT 300 CACHE STRING "Seconds a test case may run")

# CTest starts the cases of highest COST first. A fresh build folder has no
# timings of an earlier run, so the longest cases would start in the order
# they were added and the run would end waiting for them: their typical
# seconds (tests/test_costs.txt, "<name> <seconds>") give the order.
file(STRINGS "${PROJECT_SOURCE_DIR}/tests/test_costs.txt" _wc_test_costs REGEX "^[A-Za-z]")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/test_costs.txt")
foreach(_wc_entry ${_wc_test_costs})
  string(REGEX MATCH "^([^ ]+) +([0-9]+)$" _wc_match "${_wc_entry}")
  if(_wc_match)
    set_property(GLOBAL PROPERTY WC_TEST_COST_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
  endif()
endforeach()

# Gives the CTest case <test> its COST from tests/test_costs.txt, if listed.
function(_wc_test_cost test)
  get_property(cost GLOBAL PROPERTY WC_TEST_COST_${test})
  if(cost)
    set_tests_properties(${test} PROPERTIES COST ${cost})
  endif()
endfunction()

function(wc_add_test name)
  cmake_parse_arguments(ARG "XVFB;ALONE;WEB" "" "SOURCES;LIBS" ${ARGN})
  set(standalone OFF)
  foreach(src ${ARG_SOURCES})
    get_filename_component(abs "${src}" ABSOLUTE)
    file(STRINGS "${abs}" own_main REGEX "^int main\\(")
    if(own_main)
      set(standalone ON)
    endif()
  endforeach()

  if(standalone)
    add_executable(${name} ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests/bin")
    set(command $<TARGET_FILE:${name}>)
  else()
    add_library(${name} OBJECT ${ARG_SOURCES})
    _wc_test_bundle(bundle)
    target_link_libraries(${bundle} PRIVATE ${name})
    # An object library's objects (compiled-in resources) reach an executable
    # only when it links them itself.
    foreach(lib ${ARG_LIBS})
      if(TARGET ${lib})
        get_target_property(type ${lib} TYPE)
        if(type STREQUAL "OBJECT_LIBRARY")
          target_link_libraries(${bundle} PRIVATE ${lib})
        endif()
      endif()
    endforeach()
    set(command $<TARGET_FILE:${bundle}> ${name})
    if(WC_UNITY_BUILD AND WC_TEST_BATCH_SIZE GREATER 1 AND NOT ARG_ALONE)
      get_property(candidates DIRECTORY PROPERTY WC_TEST_BATCH_CANDIDATES)
      if(NOT candidates)
        # Runs when the folder's CMakeLists.txt is done, so that settings
        # added to a case after wc_add_test count.
        cmake_language(DEFER CALL _wc_batch_tests)
      endif()
      set_property(DIRECTORY APPEND PROPERTY WC_TEST_BATCH_CANDIDATES ${name})
    endif()
  endif()
  # Every test sees the same Qt modules, so all can share one precompiled header.
  target_link_libraries(${name} PRIVATE Qt5::Test Qt5::Widgets Qt5::Network Qt5::Sql ${ARG_LIBS})
  # Test code compiles unoptimised: the tests are most of the build's compile
  # time and gain nothing from -O2 (the libraries they test stay optimised).
  target_compile_options(${name} PRIVATE -O0)
  # Absolute source folder for test data: __FILE__ is relative under ccache's
  # CCACHE_BASEDIR, so QFINDTESTDATA cannot be relied on.
  target_compile_definitions(${name} PRIVATE WC_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  target_precompile_headers(${name} REUSE_FROM wc_test_pch)
  # The moc unit is empty for most tests: loading the large header would cost
  # more than the unit itself.
  set_source_files_properties("${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/mocs_compilation.cpp"
                              PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  if(ARG_XVFB)
    add_test(NAME ${name} COMMAND sh ${PROJECT_SOURCE_DIR}/cmake/xvfb_run.sh ${command})
    # The test command exports the offscreen platform for the others.
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb")
    # The same test again under a window manager (openbox), which places,
    # stacks and activates windows itself.
    add_test(NAME ${name}_wm COMMAND sh ${PROJECT_SOURCE_DIR}/cmake/xvfb_run.sh --wm ${command})
    set_tests_properties(${name}_wm PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb" TIMEOUT ${WC_TEST_TIMEOUT})
  else()
    add_test(NAME ${name} COMMAND ${command})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
  set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT ${WC_TEST_ENV})
  if(ARG_XVFB)
    set_property(TEST ${name}_wm APPEND PROPERTY ENVIRONMENT ${WC_TEST_ENV})
  endif()
  if(ARG_WEB)
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT "QTWEBENGINE_DISABLE_SANDBOX=1" "QT_QUICK_BACKEND=software"
                 "QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu --disable-background-networking --disable-component-update")
    if(ARG_XVFB)
      set_property(TEST ${name}_wm APPEND PROPERTY ENVIRONMENT "QTWEBENGINE_DISABLE_SANDBOX=1")
    endif()
  endif()
  _wc_test_cost(${name})
  if(ARG_XVFB)
    _wc_test_cost(${name}_wm)
  endif()
  if(WC_SANITIZE)
    # Sanitized code runs a few times slower.
    set_tests_properties(${name} PROPERTIES TIMEOUT 600)
    if(ARG_XVFB)
      set_tests_properties(${name}_wm PROPERTIES TIMEOUT 600)
      # Real-window tests wait for the main window's start by WC_SANITIZED.
      target_compile_definitions(${name} PRIVATE WC_SANITIZED=1)
    endif()
  else()
    set_tests_properties(${name} PROPERTIES TIMEOUT ${WC_TEST_TIMEOUT})
  endif()
endfunction()

# The bundle executable of the calling folder's top folder under tests/,
# made on first use.
function(_wc_test_bundle out)
  file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}/tests" "${CMAKE_CURRENT_SOURCE_DIR}")
  string(REGEX MATCH "^[^/]+" top "${rel}")
  set(bundle "tests_${top}")
  if(NOT TARGET wc_test_main)
    # The bundles' one main(), compiled once for all of them.
    add_library(wc_test_main OBJECT "${PROJECT_SOURCE_DIR}/tests/test_bundle_main.cpp")
    # The same Qt modules and definitions as the shared precompiled header.
    target_link_libraries(wc_test_main PRIVATE Qt5::Test Qt5::Widgets Qt5::Network Qt5::Sql)
    target_compile_options(wc_test_main PRIVATE -O0)
    target_compile_definitions(wc_test_main PRIVATE WC_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    target_precompile_headers(wc_test_main REUSE_FROM wc_test_pch)
    set_target_properties(wc_test_main PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  endif()
  if(NOT TARGET ${bundle})
    add_executable(${bundle} $<TARGET_OBJECTS:wc_test_main>)
    target_link_libraries(${bundle} PRIVATE Qt5::Test Qt5::Widgets Qt5::Network Qt5::Sql)
    set_target_properties(${bundle} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests/bin"
                                               AUTOMOC OFF AUTOUIC OFF AUTORCC OFF LINKER_LANGUAGE CXX)
  endif()
  set(${out} ${bundle} PARENT_SCOPE)
endfunction()

# Target properties that must agree for cases to share a translation unit.
set(_WC_BATCH_PROPERTIES
  COMPILE_DEFINITIONS COMPILE_OPTIONS COMPILE_FLAGS COMPILE_FEATURES INCLUDE_DIRECTORIES
  LINK_LIBRARIES MANUALLY_ADDED_DEPENDENCIES PRECOMPILE_HEADERS PRECOMPILE_HEADERS_REUSE_FROM
  AUTOMOC AUTOUIC AUTORCC AUTOMOC_MOC_OPTIONS AUTOUIC_OPTIONS AUTOUIC_SEARCH_PATHS AUTORCC_OPTIONS
  CXX_STANDARD POSITION_INDEPENDENT_CODE)

# The names a file defines at file level (its lines that start in the first
# column): functions, variables, types, aliases, macros and declared
# metatypes; and the headers it includes with quotes.
function(_wc_file_level_names file out_names out_includes)
  set(id "[A-Za-z_][A-Za-z0-9_]*")
  file(STRINGS "${file}" lines REGEX "^[A-Za-z#]")
  set(names "")
  set(includes "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^(namespace|template|return|typedef[ \t]+struct)[ \t{<]")
      continue()
    endif()
    if(line MATCHES "^#[ \t]*include[ \t]+\"([^\"]+\\.h)\"")
      list(APPEND includes "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^#[ \t]*define[ \t]+(${id})")
      list(APPEND names "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^Q_DECLARE_METATYPE\\(([^)]*)\\)")
      string(REGEX REPLACE "[ \t]" "" type "${CMAKE_MATCH_1}")
      list(APPEND names "metatype:${type}")
    elseif(line MATCHES "^(class|struct|union|enum)[^{:]*;[ \t]*$")
      # A declaration only.
    elseif(line MATCHES "^(class|struct|union|enum)[ \t]+((class|struct)[ \t]+)?(${id})")
      list(APPEND names "${CMAKE_MATCH_4}")
    elseif(line MATCHES "^using[ \t]+(${id})[ \t]*=")
      list(APPEND names "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^typedef[ \t].*[ \t*&](${id})[ \t]*;")
      list(APPEND names "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^${id}[^(=;]*[ \t*&](${id})[ \t]*[(=[{]")
      list(APPEND names "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES names)
  set(${out_names} "${names}" PARENT_SCOPE)
  set(${out_includes} "${includes}" PARENT_SCOPE)
endfunction()

# "<name>|<file>" for each file-level name of a test source and of the test
# headers (under tests/) it includes, directly or not. Two sources with one
# name from different files stay in different units, so no helper, overload
# or macro of one case reaches another.
function(_wc_test_source_names src out)
  set(entries "")
  set(queue "${src}")
  set(seen "")
  while(queue)
    list(POP_FRONT queue file)
    if(file IN_LIST seen)
      continue()
    endif()
    list(APPEND seen "${file}")
    string(MD5 cache "${file}")
    get_property(known GLOBAL PROPERTY WC_NAMES_${cache} SET)
    if(NOT known)
      _wc_file_level_names("${file}" names includes)
      get_filename_component(dir "${file}" DIRECTORY)
      set(headers "")
      foreach(inc ${includes})
        foreach(base "${dir}" "${PROJECT_SOURCE_DIR}")
          if(EXISTS "${base}/${inc}")
            get_filename_component(header "${base}/${inc}" REALPATH)
            if(header MATCHES "^${PROJECT_SOURCE_DIR}/tests/")
              list(APPEND headers "${header}")
            endif()
            break()
          endif()
        endforeach()
      endforeach()
      set_property(GLOBAL PROPERTY WC_NAMES_${cache} "${names}")
      set_property(GLOBAL PROPERTY WC_HEADERS_${cache} "${headers}")
    endif()
    get_property(names GLOBAL PROPERTY WC_NAMES_${cache})
    get_property(headers GLOBAL PROPERTY WC_HEADERS_${cache})
    foreach(name ${names})
      list(APPEND entries "${name}|${file}")
    endforeach()
    list(APPEND queue ${headers})
  endwhile()
  set(${out} "${entries}" PARENT_SCOPE)
endfunction()

# Groups the folder's bundled cases by their build settings; each group of
# two or more compiles as one object library (<first case>_batch), a unity
# build whose units hold up to WC_TEST_BATCH_SIZE sources that define no
# file-level name in common. The cases keep their targets (with their
# settings and libraries, now without sources), their registrations and
# their CTest entries.
function(_wc_batch_tests)
  get_property(names DIRECTORY PROPERTY WC_TEST_BATCH_CANDIDATES)
  set(keys "")
  foreach(name ${names})
    # Only cases made of C++ sources and headers.
    get_target_property(srcs ${name} SOURCES)
    set(plain ON)
    foreach(src ${srcs})
      if(NOT src MATCHES "\\.(cpp|h)$")
        set(plain OFF)
      endif()
    endforeach()
    if(NOT plain)
      continue()
    endif()
    set(settings "")
    foreach(prop ${_WC_BATCH_PROPERTIES})
      get_target_property(value ${name} ${prop})
      string(APPEND settings "${prop}=${value}\n")
    endforeach()
    string(MD5 key "${settings}")
    if(NOT key IN_LIST keys)
      list(APPEND keys ${key})
    endif()
    list(APPEND members_${key} ${name})
  endforeach()

  _wc_test_bundle(bundle)
  foreach(key ${keys})
    list(LENGTH members_${key} count)
    if(count LESS 2)
      continue()
    endif()
    list(GET members_${key} 0 first)
    set(batch ${first}_batch)
    set(batch_sources "")
    set(batch_cpp "")
    foreach(name ${members_${key}})
      get_target_property(srcs ${name} SOURCES)
      list(APPEND batch_sources ${srcs})
      foreach(src ${srcs})
        if(src MATCHES "\\.cpp$")
          get_filename_component(abs "${src}" REALPATH)
          list(APPEND batch_cpp "${abs}")
        endif()
      endforeach()
    endforeach()
    _wc_unity_groups(${batch} ${WC_TEST_BATCH_SIZE} "${CMAKE_CURRENT_SOURCE_DIR}" ON ${batch_cpp})
    list(REMOVE_DUPLICATES batch_sources)
    add_library(${batch} OBJECT ${batch_sources})
    foreach(prop ${_WC_BATCH_PROPERTIES})
      if(prop STREQUAL "MANUALLY_ADDED_DEPENDENCIES" OR prop MATCHES "^PRECOMPILE_HEADERS")
        continue()
      endif()
      get_target_property(value ${first} ${prop})
      if(NOT value STREQUAL "value-NOTFOUND")
        set_property(TARGET ${batch} PROPERTY ${prop} "${value}")
      endif()
    endforeach()
    get_target_property(deps ${first} MANUALLY_ADDED_DEPENDENCIES)
    if(deps)
      add_dependencies(${batch} ${deps})
    endif()
    target_precompile_headers(${batch} REUSE_FROM wc_test_pch)
    # GCC warns of classes with members of file-local types outside the main
    # file, which each source of a unit but the first now is.
    target_compile_options(${batch} PRIVATE -Wno-subobject-linkage)
    set_source_files_properties("${CMAKE_CURRENT_BINARY_DIR}/${batch}_autogen/mocs_compilation.cpp"
                                PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    set_target_properties(${batch} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    target_link_libraries(${bundle} PRIVATE ${batch})
    # The case's own target keeps its settings and libraries for the bundle
    # but compiles nothing.
    foreach(name ${members_${key}})
      get_target_property(srcs ${name} SOURCES)
      list(FILTER srcs INCLUDE REGEX "\\.h$")
      set_property(TARGET ${name} PROPERTY SOURCES "${PROJECT_SOURCE_DIR}/tests/test_registry.h" ${srcs})
      set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF LINKER_LANGUAGE CXX)
    endforeach()
  endforeach()
endfunction()

# Puts each of <sources> (absolute paths of the directory <dir>) in the first
# unit "<prefix>_<n>" (UNITY_GROUP) that has fewer than <size> sources and
# none that defines one of its file-level names from another file; with
# <follow> ON the test headers a source includes count as its own (see
# _wc_test_source_names). Sources skipped from unity builds stay alone.
function(_wc_unity_groups prefix size dir follow)
  set(units 0)
  foreach(src ${ARGN})
    get_source_file_property(skip "${src}" DIRECTORY "${dir}" SKIP_UNITY_BUILD_INCLUSION)
    if(skip)
      continue()
    endif()
    if(follow)
      _wc_test_source_names("${src}" src_entries)
    else()
      _wc_file_level_names("${src}" names includes)
      set(src_entries "")
      foreach(name ${names})
        list(APPEND src_entries "${name}|${src}")
      endforeach()
      # The helpers of a split source's parts (<stem>_p.h beside it) count
      # as the part's own.
      get_filename_component(srcdir "${src}" DIRECTORY)
      foreach(inc ${includes})
        if(inc MATCHES "_p\\.h$" AND EXISTS "${srcdir}/${inc}")
          _wc_file_level_names("${srcdir}/${inc}" pnames pincludes)
          foreach(name ${pnames})
            list(APPEND src_entries "${name}|${srcdir}/${inc}")
          endforeach()
        endif()
      endforeach()
    endif()
    set(unit 0)
    while(unit LESS units)
      if(size_${unit} LESS size)
        set(clash OFF)
        foreach(entry ${src_entries})
          string(REGEX REPLACE "\\|.*" "" n "${entry}")
          if(n IN_LIST names_${unit} AND NOT entry IN_LIST entries_${unit})
            set(clash ON)
            break()
          endif()
        endforeach()
        if(NOT clash)
          break()
        endif()
      endif()
      math(EXPR unit "${unit} + 1")
    endwhile()
    if(unit EQUAL units)
      math(EXPR units "${units} + 1")
      set(size_${unit} 0)
      set(names_${unit} "")
      set(entries_${unit} "")
    endif()
    math(EXPR size_${unit} "${size_${unit}} + 1")
    foreach(entry ${src_entries})
      if(NOT entry IN_LIST entries_${unit})
        list(APPEND entries_${unit} "${entry}")
        string(REGEX REPLACE "\\|.*" "" n "${entry}")
        list(APPEND names_${unit} "${n}")
      endif()
    endforeach()
    set_property(SOURCE "${src}" DIRECTORY "${dir}" PROPERTY UNITY_GROUP "${prefix}_${unit}")
  endforeach()
endfunction()

# Sets <out> to "<folder>|<target>" for every target of the project whose
# folder does not match <skip> (a regular expression on the folder below the
# project's, e.g. "tests|bench").
function(_wc_project_targets skip out)
  set(found "")
  set(dirs "${PROJECT_SOURCE_DIR}")
  while(dirs)
    list(POP_FRONT dirs dir)
    get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
    foreach(sub ${subdirs})
      if(NOT sub MATCHES "^${PROJECT_SOURCE_DIR}/(${skip})(/|$)")
        list(APPEND dirs "${sub}")
      endif()
    endforeach()
    get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
      list(APPEND found "${dir}|${target}")
    endforeach()
  endwhile()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# wc_unity_libraries(<size>)
# Every library target of the project (outside tests/ and bench/) compiles as
# a unity build of units of up to <size> sources, grouped as the test batches
# are, so that no file-local helper of one source meets another's.
function(wc_unity_libraries size)
  _wc_project_targets("tests|bench" entries)
  foreach(entry ${entries})
    string(REGEX REPLACE "\\|.*" "" dir "${entry}")
    string(REGEX REPLACE ".*\\|" "" target "${entry}")
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(SHARED|STATIC|MODULE|OBJECT)_LIBRARY$")
      continue()
    endif()
    get_target_property(srcs ${target} SOURCES)
    set(cpp "")
    foreach(src ${srcs})
      if(src MATCHES "\\.cpp$" AND NOT src MATCHES "^\\$<")
        if(NOT IS_ABSOLUTE "${src}")
          set(src "${dir}/${src}")
        endif()
        list(APPEND cpp "${src}")
      endif()
    endforeach()
    list(LENGTH cpp count)
    if(count LESS 2)
      continue()
    endif()
    _wc_unity_groups(${target} ${size} "${dir}" OFF ${cpp})
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    # GCC warns of classes with members of file-local types outside the
    # main file, which each source of a unit but the first now is.
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endforeach()
endfunction()

# Targets <target> takes include folders from: what it links and, through
# them, what those pass on.
function(_wc_link_closure target out)
  set(seen "")
  get_target_property(todo ${target} LINK_LIBRARIES)
  if(NOT todo)
    set(todo "")
  endif()
  while(todo)
    list(POP_FRONT todo lib)
    if(lib MATCHES "^\\$<" OR lib IN_LIST seen)
      continue()
    endif()
    list(APPEND seen "${lib}")
    if(TARGET ${lib})
      get_target_property(iface ${lib} INTERFACE_LINK_LIBRARIES)
      if(iface)
        list(APPEND todo ${iface})
      endif()
    endif()
  endwhile()
  set(${out} "${seen}" PARENT_SCOPE)
endfunction()

# wc_pch_host(<name> LIBS <targets...> HEADERS <headers...>)
# An object library that only makes a precompiled header of <headers>, with
# the build settings <targets> give, for other targets to reuse
# (target_precompile_headers REUSE_FROM).
function(wc_pch_host name)
  cmake_parse_arguments(ARG "" "" "LIBS;HEADERS" ${ARGN})
  add_library(${name} OBJECT "${PROJECT_SOURCE_DIR}/cmake/pch/pch_stub.cpp")
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
  set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON
                        AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
endfunction()

# wc_library_pch()
# Every library and executable of the project outside tests/ reuses one of
# two precompiled headers of the Qt modules it builds on (wc_pch_ui for
# widget code on the service library, wc_pch_svc for the service library's
# own): parsing Qt's headers again in each unit costs minutes of a build.
function(wc_library_pch)
  _wc_project_targets("tests" entries)
  foreach(entry ${entries})
    string(REGEX REPLACE ".*\\|" "" target "${entry}")
    if(target MATCHES "^wc_pch_")
      continue()
    endif()
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(SHARED|STATIC|MODULE|OBJECT)_LIBRARY$|^EXECUTABLE$")
      continue()
    endif()
    _wc_link_closure(${target} libs)
    if(target STREQUAL "svc")
      set(host wc_pch_svc)
    elseif("Qt5::Widgets" IN_LIST libs AND "svc" IN_LIST libs)
      set(host wc_pch_ui)
    else()
      continue()
    endif()
    target_precompile_headers(${target} REUSE_FROM ${host})
    get_target_property(srcs ${target} SOURCES)
    list(FILTER srcs INCLUDE REGEX "\\.h$")
    if(type STREQUAL "EXECUTABLE" AND NOT srcs)
      # A program of .cpp files alone has an empty moc unit: loading the
      # large header would cost more than the unit itself.
      string(REGEX REPLACE "\\|.*" "" dir "${entry}")
      get_directory_property(bindir DIRECTORY "${dir}" BINARY_DIR)
      set_source_files_properties("${bindir}/${target}_autogen/mocs_compilation.cpp" DIRECTORY "${dir}"
                                  PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
  endforeach()
endfunction()
