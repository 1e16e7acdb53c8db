# The distribution's hardening flags (fortify, stack protector, format
# checks, relro, immediate binding), from dpkg-buildflags where it is
# installed. Its -g, -O and prefix maps are left to the build type, and
# -Wdate-time to the About dialog, which shows the build's date on purpose.
# The sanitizer build goes without: the fortified calls hide from ASan.
option(WC_HARDENING "Compile and link with dpkg-buildflags' hardening flags" ON)
find_program(WC_DPKG_BUILDFLAGS dpkg-buildflags)
if(WC_HARDENING AND WC_DPKG_BUILDFLAGS AND NOT WC_SANITIZE)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND "${CMAKE_COMMAND}" -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all "${WC_DPKG_BUILDFLAGS}" --get ${kind}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      set(flags "")
    endif()
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^(-g.*|-O.*|-f(file|debug|macro)-prefix-map=.*|-Wdate-time)$")
    set(WC_HARDENING_${kind} ${flags})
  endforeach()
  add_compile_options(${WC_HARDENING_CPPFLAGS} ${WC_HARDENING_CXXFLAGS})
  add_link_options(${WC_HARDENING_LDFLAGS})
  message(STATUS "Hardening flags: ${WC_HARDENING_CPPFLAGS} ${WC_HARDENING_CXXFLAGS} ${WC_HARDENING_LDFLAGS}")
endif()
