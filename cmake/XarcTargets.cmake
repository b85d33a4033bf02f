# Helpers that give every target of the project the same settings.

# Compile options for the project's own code (not for third-party headers).
function(xarc_apply_options target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(XARC_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Also given to the consumer of the installed package, which links the
# instrumented libraries.
set(XARC_SANITIZE_COMPILE_OPTIONS)
set(XARC_SANITIZE_LINK_OPTIONS)
if(XARC_SANITIZE)
  set(XARC_SANITIZE_COMPILE_OPTIONS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  set(XARC_SANITIZE_LINK_OPTIONS -fsanitize=address,undefined)
  add_compile_options(${XARC_SANITIZE_COMPILE_OPTIONS})
  add_link_options(${XARC_SANITIZE_LINK_OPTIONS})
endif()

# xarc_glob_sources(<out-var> <dir>...)
# Every .cpp in the given folders, relative to the calling CMakeLists.
function(xarc_glob_sources out)
  set(sources)
  foreach(dir IN LISTS ARGN)
    file(GLOB dir_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND sources ${dir_sources})
  endforeach()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# xarc_add_library(<name> DIRS <dir>... [PUBLIC <dep>...] [PRIVATE <dep>...])
# A static library from every .cpp in the given folders (relative to the
# calling CMakeLists). Headers are included relative to the repository root
# (from the installed package: relative to its include folder).
function(xarc_add_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;PUBLIC;PRIVATE" ${ARGN})
  xarc_glob_sources(sources ${ARG_DIRS})
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "$<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>")
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
  xarc_apply_options(${name})
endfunction()

# xarc_add_test(<name> DIRS <dir>... LIBS <lib>... [MAIN <main-target>])
# One GoogleTest binary from every .cpp in the given folders.
function(xarc_add_test name)
  cmake_parse_arguments(ARG "" "MAIN" "DIRS;LIBS" ${ARGN})
  xarc_glob_sources(sources ${ARG_DIRS})
  if(NOT ARG_MAIN)
    set(ARG_MAIN GTest::gtest_main)
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gmock ${ARG_MAIN})
  target_compile_definitions(${name} PRIVATE
    XARC_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data")
  xarc_apply_options(${name})
  gtest_discover_tests(${name}
    WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}"
    DISCOVERY_MODE PRE_TEST)
endfunction()
