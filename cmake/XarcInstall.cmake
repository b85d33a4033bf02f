# The install rules and the CMake package `Xarc` for code outside this tree:
# the plugin, the stand-in host library, xarc-check and the libraries of the
# rules runtime and the framework with their headers. Tests, benchmarks, fuzz
# targets and reference tables stay in the tree.
#
#   cmake --install <build dir> --prefix <P>
#   find_package(Xarc 35 REQUIRED)   # with <P> in CMAKE_PREFIX_PATH
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(XARC_PACKAGE_DIR "${CMAKE_INSTALL_LIBDIR}/cmake/Xarc")

# xarc_install_targets(<target>...): exported as Xarc::<name without "xarc_">.
function(xarc_install_targets)
  foreach(target IN LISTS ARGN)
    string(REGEX REPLACE "^xarc_" "" export_name "${target}")
    set_target_properties(${target} PROPERTIES EXPORT_NAME "${export_name}")
  endforeach()
  install(TARGETS ${ARGN} EXPORT XarcTargets
    ARCHIVE DESTINATION "${CMAKE_INSTALL_LIBDIR}"
    LIBRARY DESTINATION "${CMAKE_INSTALL_LIBDIR}"
    RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
endfunction()

# xarc_install_folder(<target> <folder>): a folder library and its headers,
# under the folder path that the code includes.
function(xarc_install_folder target folder)
  file(GLOB headers CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/*.h")
  install(FILES ${headers} DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}/${folder}")
  target_include_directories(${target} INTERFACE "$<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>")
  xarc_install_targets(${target})
endfunction()

xarc_install_folder(xarc_utility utility)
xarc_install_folder(xarc_xml utility/xml)
xarc_install_folder(xarc_host host)
xarc_install_folder(xarcapi xarcapi)
xarc_install_folder(xarc_rules_interfaces rules/interfaces)
foreach(library IN LISTS XARC_RULES_LIBRARIES)
  string(REGEX REPLACE "^xarc_rules_" "rules/" folder "${library}")
  xarc_install_folder(${library} ${folder})
endforeach()
xarc_install_folder(xarc_framework framework)
# The whole rules runtime.
xarc_install_targets(xarc_rules)

# The plugin finds the stand-in host library beside it; xarc-check finds
# both in the library folder (cli/ knows the same relative path).
file(RELATIVE_PATH bin_to_lib "/${CMAKE_INSTALL_BINDIR}" "/${CMAKE_INSTALL_LIBDIR}")
set_target_properties(xarc_datenabholung PROPERTIES INSTALL_RPATH "$ORIGIN")
set_target_properties(xarc-check PROPERTIES INSTALL_RPATH "$ORIGIN/${bin_to_lib}")
xarc_install_targets(xarc_datenabholung xarc-check)

install(EXPORT XarcTargets NAMESPACE Xarc:: DESTINATION "${XARC_PACKAGE_DIR}")
configure_package_config_file(cmake/XarcConfig.cmake.in "${PROJECT_BINARY_DIR}/XarcConfig.cmake"
  INSTALL_DESTINATION "${XARC_PACKAGE_DIR}")
write_basic_package_version_file("${PROJECT_BINARY_DIR}/XarcConfigVersion.cmake"
  VERSION "${PROJECT_VERSION}" COMPATIBILITY SameMajorVersion)
install(FILES "${PROJECT_BINARY_DIR}/XarcConfig.cmake" "${PROJECT_BINARY_DIR}/XarcConfigVersion.cmake"
  DESTINATION "${XARC_PACKAGE_DIR}")
