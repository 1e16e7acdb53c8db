# wc_add_test(<name> SOURCES <files...> LIBS <targets...> [XVFB])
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
function(wc_add_test name)
  cmake_parse_arguments(ARG "XVFB" "" "SOURCES;LIBS" ${ARGN})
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
    add_test(NAME ${name} COMMAND xvfb-run -a ${command})
    # The test command exports the offscreen platform for the others.
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb")
    # The same test again under a window manager (openbox), which places,
    # stacks and activates windows itself.
    add_test(NAME ${name}_wm COMMAND sh ${PROJECT_SOURCE_DIR}/cmake/xvfb_wm_run.sh ${command})
    set_tests_properties(${name}_wm PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb" TIMEOUT 120)
  else()
    add_test(NAME ${name} COMMAND ${command})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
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
    set_tests_properties(${name} PROPERTIES TIMEOUT 120)
  endif()
endfunction()

# The bundle executable of the calling folder's top folder under tests/,
# made on first use.
function(_wc_test_bundle out)
  file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}/tests" "${CMAKE_CURRENT_SOURCE_DIR}")
  string(REGEX MATCH "^[^/]+" top "${rel}")
  set(bundle "tests_${top}")
  if(NOT TARGET ${bundle})
    add_executable(${bundle} "${PROJECT_SOURCE_DIR}/tests/test_bundle_main.cpp")
    # The same Qt modules and definitions as the shared precompiled header.
    target_link_libraries(${bundle} PRIVATE Qt5::Test Qt5::Widgets Qt5::Network Qt5::Sql)
    target_compile_options(${bundle} PRIVATE -O0)
    target_compile_definitions(${bundle} PRIVATE WC_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    target_precompile_headers(${bundle} REUSE_FROM wc_test_pch)
    set_target_properties(${bundle} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests/bin"
                                               AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  endif()
  set(${out} ${bundle} PARENT_SCOPE)
endfunction()
