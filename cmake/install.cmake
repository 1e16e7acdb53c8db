# `cmake --install build --prefix DIR`: the program in bin/, the project's
# libraries in lib/<multiarch>/wallclient/ (found through the RUNPATH set in
# the top CMakeLists.txt), its files in share/wallclient/ (found by
# CCommonUtil::GetModulePath), the desktop entry, the icons, the AppStream
# metainfo, the manual page and the package's copyright and changelog.
# `cpack -G DEB` in build/ packs the same tree, stripped.

# The project's shared libraries the program loads, following the link
# interfaces down from the program.
function(_wc_shared_closure target out)
  set(seen ${${out}})
  foreach(prop LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
    get_target_property(libs ${target} ${prop})
    if(NOT libs)
      continue()
    endif()
    foreach(lib ${libs})
      if(NOT TARGET ${lib} OR lib IN_LIST seen)
        continue()
      endif()
      get_target_property(imported ${lib} IMPORTED)
      get_target_property(alias ${lib} ALIASED_TARGET)
      if(imported OR alias)
        continue()
      endif()
      list(APPEND seen ${lib})
      _wc_shared_closure(${lib} seen)
    endforeach()
  endforeach()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

set(_wc_closure)
_wc_shared_closure(wallclient _wc_closure)
set(WC_INSTALL_LIBS)
foreach(lib ${_wc_closure})
  get_target_property(type ${lib} TYPE)
  if(type STREQUAL "SHARED_LIBRARY")
    list(APPEND WC_INSTALL_LIBS ${lib})
  endif()
endforeach()

install(TARGETS wallclient RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
if(WC_INSTALL_LIBS)
  install(TARGETS ${WC_INSTALL_LIBS} LIBRARY DESTINATION "${WC_INSTALL_LIBDIR}" NAMELINK_SKIP)
endif()

# What the build puts beside the program.
# The licence texts of the map's scripts are in the package's copyright file.
install(DIRECTORY "${WC_BIN_DIR}/res" "${WC_BIN_DIR}/site" "${WC_BIN_DIR}/lang" "${WC_BIN_DIR}/html"
                  "${WC_BIN_DIR}/demo"
        DESTINATION "${WC_INSTALL_DATADIR}" PATTERN "LICENSE.*" EXCLUDE)
install(FILES "${WC_BIN_DIR}/User_Manual_Eng.pdf" "${WC_BIN_DIR}/User_Manual_Source_Notices.pdf"
        DESTINATION "${WC_INSTALL_DATADIR}")

# Who answers for the package: its Maintainer field and changelog line.
set(WC_PACKAGE_CONTACT "wallclient developers <maintainers@wallclient.github.io>"
    CACHE STRING "Maintainer of the Debian package (name <mail>)")
# The release day in the changelog's form (RFC 2822), from WC_RELEASE_DATE.
execute_process(COMMAND date -u -R -d "${WC_RELEASE_DATE} 12:00:00"
                OUTPUT_VARIABLE WC_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE)

# The desktop's menu entry, icons and software-centre description.
set(WC_APP_ID "io.github.wallclient")
set(_wc_linux "${PROJECT_SOURCE_DIR}/resources/linux")
set(_wc_gen "${CMAKE_BINARY_DIR}/linux")
configure_file("${_wc_linux}/${WC_APP_ID}.metainfo.xml.in" "${_wc_gen}/${WC_APP_ID}.metainfo.xml" @ONLY)
configure_file("${_wc_linux}/wallclient.1" "${_wc_gen}/wallclient.1" @ONLY)
configure_file("${_wc_linux}/changelog" "${_wc_gen}/changelog" @ONLY)
# Debian keeps manual pages and changelogs compressed, without a time stamp.
foreach(doc wallclient.1 changelog)
  add_custom_command(OUTPUT "${_wc_gen}/${doc}.gz"
                     COMMAND gzip -9 -n -f -k "${_wc_gen}/${doc}"
                     DEPENDS "${_wc_gen}/${doc}" VERBATIM)
endforeach()
add_custom_target(wc_linux_docs ALL DEPENDS "${_wc_gen}/wallclient.1.gz" "${_wc_gen}/changelog.gz")

install(FILES "${_wc_linux}/${WC_APP_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${PROJECT_SOURCE_DIR}/resources/res/custom/logo.png"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps" RENAME wallclient.png)
install(FILES "${_wc_linux}/wallclient_128.png"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/128x128/apps" RENAME wallclient.png)
install(FILES "${_wc_gen}/${WC_APP_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${_wc_gen}/wallclient.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
install(FILES "${_wc_gen}/changelog.gz" "${_wc_linux}/copyright"
        DESTINATION "${CMAKE_INSTALL_DOCDIR}")
install(FILES "${_wc_linux}/wallclient.lintian-overrides" DESTINATION "${CMAKE_INSTALL_DATADIR}/lintian/overrides"
        RENAME wallclient)

# The Debian package. dpkg-shlibdeps finds the libraries the program links;
# the list adds what it loads at run time (Qt plug-ins, the face cascade,
# the voice, Qt's translations, the fonts of the Chinese interface, FFmpeg's
# libraries of the major versions it was built against, for video files).
find_package(PkgConfig REQUIRED)
pkg_check_modules(WC_AV REQUIRED libavformat libavcodec libswscale libavutil)
set(WC_AV_PACKAGES)
foreach(lib libavformat libavcodec libswscale libavutil)
  string(REGEX MATCH "^[0-9]+" major "${WC_AV_${lib}_VERSION}")
  list(APPEND WC_AV_PACKAGES "${lib}${major}")
endforeach()
# libx264 itself, loaded by its build number for the video files' encoder.
pkg_check_modules(WC_X264 REQUIRED x264)
string(REGEX MATCH "^[0-9]+\\.([0-9]+)" _x264 "${WC_X264_VERSION}")
list(APPEND WC_AV_PACKAGES "libx264-${CMAKE_MATCH_1}")
list(JOIN WC_AV_PACKAGES ", " WC_AV_PACKAGES)
set(CPACK_PACKAGE_NAME wallclient)
set(CPACK_PACKAGE_VENDOR "wallclient")
set(CPACK_PACKAGE_CONTACT "${WC_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Operator's client of a video-wall surveillance installation")
# Debian's control file wants lines of at most 80 characters.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "wallclient is the operator's desktop client of a video-surveillance"
  "installation whose centre is the video wall: operators open windows on"
  "monitor walls driven by decoders and put live or recorded camera video,"
  "sequences, scenes, text banners and pictures into them."
  ""
  "Around the wall it offers live view with PTZ, playback with a timeline,"
  "downloads, alarms, maps, access control, face and vehicle records, people"
  "counting, audio, and device, user and schedule management. It carries a"
  "demo installation to try every page without a server."
  ""
  "wallclient is free software under the GNU General Public License,"
  "version 3 or later.")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS "${CMAKE_BINARY_DIR}")
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt5sql5-sqlite, libqt5svg5, libqt5multimedia5-plugins, qtspeech5-flite-plugin, opencv-data, ${WC_AV_PACKAGES}")
# Qt's own dialogs in Chinese and the Chinese interface's font: the program
# runs without them, in English or with another font.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qttranslations5-l10n, fonts-wqy-microhei")
include(CPack)
