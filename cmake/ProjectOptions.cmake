# Warnings and sanitizers shared by every target of the project.
add_library(idle_options INTERFACE)
target_compile_options(idle_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
  -Wcast-align -Woverloaded-virtual -Wnull-dereference -Wformat=2)
if(IDLE_SANITIZE)
  target_compile_options(idle_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(idle_options INTERFACE -fsanitize=address,undefined)
endif()

# Collects the sources of one layer folder (recursively) so that adding a file needs no CMake edit.
function(idle_collect_sources out dir)
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS "${dir}/*.cpp")
  set(${out} ${_src} PARENT_SCOPE)
endfunction()

# One test executable per test folder; every test is its own CTest entry (own process, fresh statics).
function(idle_add_test_folder name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp")
  if(NOT _src)
    return()
  endif()
  add_executable(${name}_tests ${_src})
  target_link_libraries(${name}_tests PRIVATE ${ARG_LIBS} idle_test_support GTest::gtest GTest::gmock GTest::gtest_main idle_options)
  gtest_discover_tests(${name}_tests
    TEST_PREFIX "${name}."
    NO_PRETTY_VALUES
    PROPERTIES TIMEOUT 120 ENVIRONMENT "IDLE_DATA_DIR=${IDLE_DATA_DIR}"
    DISCOVERY_TIMEOUT 60)
endfunction()
