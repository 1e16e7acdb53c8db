# `cmake --install build --prefix DIR`: the program in bin/, the project's
# libraries in lib/wallclient/ (found through the RUNPATH set in the top
# CMakeLists.txt), its files in share/wallclient/ (found by
# CCommonUtil::GetModulePath), the desktop entry, the icon and the AppStream
# metainfo. `cpack -G DEB` in build/ packs the same tree.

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
install(DIRECTORY "${WC_BIN_DIR}/res" "${WC_BIN_DIR}/site" "${WC_BIN_DIR}/lang" "${WC_BIN_DIR}/html"
                  "${WC_BIN_DIR}/demo"
        DESTINATION "${WC_INSTALL_DATADIR}")
install(FILES "${WC_BIN_DIR}/User_Manual_Eng.pdf" "${WC_BIN_DIR}/User_Manual_Source_Notices.pdf"
        DESTINATION "${WC_INSTALL_DATADIR}")

# The desktop's menu entry, icon and software-centre description.
set(WC_APP_ID "io.github.wallclient")
install(FILES "${PROJECT_SOURCE_DIR}/resources/linux/${WC_APP_ID}.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${PROJECT_SOURCE_DIR}/resources/res/custom/logo.png"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps" RENAME wallclient.png)
install(FILES "${PROJECT_SOURCE_DIR}/resources/linux/${WC_APP_ID}.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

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
list(JOIN WC_AV_PACKAGES ", " WC_AV_PACKAGES)
set(CPACK_PACKAGE_NAME wallclient)
set(CPACK_PACKAGE_VENDOR "wallclient")
set(CPACK_PACKAGE_CONTACT "wallclient developers <wallclient@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Operator's client of a video-wall surveillance installation")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS "${CMAKE_BINARY_DIR}")
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt5sql5-sqlite, libqt5svg5, libqt5multimedia5-plugins, qtspeech5-flite-plugin, opencv-data, qttranslations5-l10n, fonts-wqy-microhei, ${WC_AV_PACKAGES}")
include(CPack)
