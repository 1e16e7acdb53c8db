# wc_add_test(<name> SOURCES <files...> LIBS <targets...> [XVFB])
# Builds one Qt Test executable and registers it with CTest. Tests run
# headless on the offscreen platform; XVFB runs the test in a real X server,
# once bare and once (<name>_wm) under the openbox window manager.
function(wc_add_test name)
  cmake_parse_arguments(ARG "XVFB" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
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
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests/bin")
  if(ARG_XVFB)
    add_test(NAME ${name} COMMAND xvfb-run -a $<TARGET_FILE:${name}>)
    # The test command exports the offscreen platform for the others.
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb")
    # The same test again under a window manager (openbox), which places,
    # stacks and activates windows itself.
    add_test(NAME ${name}_wm COMMAND sh ${PROJECT_SOURCE_DIR}/cmake/xvfb_wm_run.sh $<TARGET_FILE:${name}>)
    set_tests_properties(${name}_wm PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb" TIMEOUT 120)
  else()
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
  if(WC_SANITIZE)
    # Sanitized code runs a few times slower.
    set_tests_properties(${name} PROPERTIES TIMEOUT 600)
  else()
    set_tests_properties(${name} PROPERTIES TIMEOUT 120)
  endif()
endfunction()
