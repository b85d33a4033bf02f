# cmake -DSOURCE_DIR=<tree> -DBUILD_DIR=<build> -DBUILD_TYPE=<type> -DGENERATOR=<generator>
#       -DCXX=<compiler> -DBINDIR=<bin> -DLIBDIR=<lib> -DINCLUDEDIR=<include>
#       [-DCXX_FLAGS=<flags>] [-DLINKER_FLAGS=<flags>] -P check-package.cmake
# BINDIR, LIBDIR and INCLUDEDIR: the install folders, relative to the prefix.
#
# Installs the build into a fresh prefix outside both trees and moves the
# prefix away from where it was installed. Checks that no file of the
# package names the source tree, the build tree or the first prefix, that
# the programs and shared libraries search no such folder, that the
# installed xarc-check checks a sample request with the installed plugin,
# and that every header a package header includes is installed. Then builds
# a copy of the consumer against the moved prefix alone, checks that its
# build files name neither tree, and compares its output with
# expected-output.txt. A failed run keeps its files for a look.
cmake_minimum_required(VERSION 3.25)

foreach(variable IN ITEMS SOURCE_DIR BUILD_DIR BUILD_TYPE GENERATOR CXX BINDIR LIBDIR INCLUDEDIR)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "check-package.cmake needs -D${variable}=...")
  endif()
endforeach()

function(fail text)
  message(FATAL_ERROR "${text}\n(the files are kept in ${work})")
endfunction()

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT code EQUAL 0)
    list(JOIN ARGN " " command)
    fail("${command}: ${code}\n${output}")
  endif()
endfunction()

# named_folders(<out> <text>): the folders of `forbidden` that the text names.
function(named_folders out text)
  set(named)
  foreach(folder IN LISTS forbidden)
    string(FIND "${text}" "${folder}" at)
    if(NOT at EQUAL -1)
      list(APPEND named "${folder}")
    endif()
  endforeach()
  set(${out} "${named}" PARENT_SCOPE)
endfunction()

# files_naming(<out> <file>...): "<file> names <folder>" for every folder of
# `forbidden` that a file names.
function(files_naming out)
  set(found)
  foreach(file IN LISTS ARGN)
    file(READ "${file}" content)
    named_folders(named "${content}")
    list(TRANSFORM named PREPEND "${file} names ")
    list(APPEND found ${named})
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# refuse(<what> <finding>...): fails with the findings, if any.
function(refuse what)
  if(ARGN)
    list(JOIN ARGN "\n  " findings)
    fail("${what}:\n  ${findings}")
  endif()
endfunction()

# One folder per build tree, emptied first, so that a failed run leaves no
# more than one behind.
if(DEFINED ENV{TMPDIR})
  set(temp "$ENV{TMPDIR}")
else()
  set(temp /tmp)
endif()
string(MD5 build_id "${BUILD_DIR}")
string(SUBSTRING "${build_id}" 0 12 build_id)
set(work "${temp}/xarc-package-${build_id}")
file(REMOVE_RECURSE "${work}")
set(staged "${work}/staged")
set(prefix "${work}/prefix")
set(include "${prefix}/${INCLUDEDIR}")
set(forbidden "${SOURCE_DIR}" "${BUILD_DIR}" "${staged}")

run("${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${staged}")
file(RENAME "${staged}" "${prefix}")

file(GLOB_RECURSE package_files "${prefix}/${LIBDIR}/cmake/*" "${include}/*")
files_naming(findings ${package_files})
file(GLOB binaries "${prefix}/${BINDIR}/*" "${prefix}/${LIBDIR}/*.so")
foreach(binary IN LISTS binaries)
  execute_process(COMMAND readelf -d "${binary}" OUTPUT_VARIABLE dynamic COMMAND_ERROR_IS_FATAL ANY)
  named_folders(named "${dynamic}")
  list(TRANSFORM named PREPEND "${binary} searches ")
  list(APPEND findings ${named})
endforeach()
refuse("The package refers to a folder it must not know" ${findings})

# The installed tool finds the installed plugin on its own, and each finds
# the stand-in host library by its own search path.
execute_process(COMMAND "${prefix}/${BINDIR}/xarc-check" "${SOURCE_DIR}/tests/data/requests/anfrage_12.xml"
                RESULT_VARIABLE code OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT code EQUAL 0 OR NOT output MATCHES "^readData: 0\nprocessData: 0\n")
  fail("The installed xarc-check: exit code ${code}\n${output}${errors}")
endif()

file(GLOB_RECURSE headers RELATIVE "${include}" "${include}/*.h")
set(findings)
foreach(header IN LISTS headers)
  file(STRINGS "${include}/${header}" includes REGEX "^#include \"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" included "${line}")
    if(NOT EXISTS "${include}/${included}")
      list(APPEND findings "${header} includes ${included}")
    endif()
  endforeach()
endforeach()
refuse("Headers that the package lacks" ${findings})

# The consumer, copied out of the tree.
file(COPY "${CMAKE_CURRENT_LIST_DIR}/" DESTINATION "${work}/consumer" PATTERN "check-package.cmake" EXCLUDE)
run("${CMAKE_COMMAND}" -S "${work}/consumer" -B "${work}/consumer-build" -G "${GENERATOR}"
    "-DCMAKE_BUILD_TYPE=${BUILD_TYPE}" "-DCMAKE_CXX_COMPILER=${CXX}" "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}"
    "-DCMAKE_EXE_LINKER_FLAGS=${LINKER_FLAGS}" "-DCMAKE_PREFIX_PATH=${prefix}"
    -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF -DCMAKE_EXPORT_COMPILE_COMMANDS=ON)
run("${CMAKE_COMMAND}" --build "${work}/consumer-build" -j 4)

file(STRINGS "${work}/consumer-build/CMakeCache.txt" xarc_dir REGEX "^Xarc_DIR:")
if(NOT xarc_dir STREQUAL "Xarc_DIR:PATH=${prefix}/${LIBDIR}/cmake/Xarc")
  fail("The consumer found another package: ${xarc_dir}")
endif()
file(GLOB_RECURSE build_files "${work}/consumer-build/*.ninja" "${work}/consumer-build/*.json"
     "${work}/consumer-build/*.make" "${work}/consumer-build/*link.txt")
files_naming(findings ${build_files})
refuse("The consumer's build reaches into a tree" ${findings})

execute_process(COMMAND "${work}/consumer-build/xarc-consumer" RESULT_VARIABLE code OUTPUT_VARIABLE output
                ERROR_VARIABLE errors)
file(READ "${CMAKE_CURRENT_LIST_DIR}/expected-output.txt" expected)
if(NOT code EQUAL 0 OR NOT output STREQUAL expected)
  fail("xarc-consumer: exit code ${code}, output:\n${output}${errors}\nexpected:\n${expected}")
endif()

file(REMOVE_RECURSE "${work}")
message(STATUS "The consumer built against the installed package gives the expected output")
