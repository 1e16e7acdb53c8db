# wc_add_program_test(<name> [SOURCES src...] [LIBS lib...] [WEB] [ALONE]): a test of the
# whole program in a real X server (wc_add_test ... XVFB), linked with
# wallclient_app, the LIBS and wc_resources, with the demo site, the program
# folder, the login form generated for wallclient_app, the translations and
# pictures. SOURCES default to <name>.cpp.
include_guard(GLOBAL)

function(wc_add_program_test name)
  cmake_parse_arguments(ARG "WEB;ALONE" "" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_SOURCES)
    set(ARG_SOURCES ${name}.cpp)
  endif()
  set(web)
  if(ARG_WEB)
    set(web WEB)
  endif()
  set(alone)
  if(ARG_ALONE)
    set(alone ALONE)
  endif()
  wc_add_test(${name} SOURCES ${ARG_SOURCES} LIBS wallclient_app ${ARG_LIBS} wc_resources XVFB ${web} ${alone})
  target_compile_definitions(${name} PRIVATE WC_DEMO_SITE="${PROJECT_SOURCE_DIR}/svc/data/demo_site.json"
                                             WC_BIN_DIR="${WC_BIN_DIR}")
  set_target_properties(${name} PROPERTIES AUTOUIC OFF)
  target_include_directories(${name} PRIVATE "${CMAKE_BINARY_DIR}/app/wallclient_app_autogen/include")
  add_dependencies(${name} wc_translations wc_res_files)
endfunction()
