# Shared helpers for the layer libraries, tests, benchmarks and fuzz targets.

function(ossel_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wnon-virtual-dtor)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wshadow=local)
  endif()
  if(OSSEL_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(OSSEL_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# ossel_layer(NAME <target> [DEPS <targets/libs>...] [EXCLUDE <files>...])
# Builds every .cpp under the calling folder into one static library. A layer
# without sources yet is an interface library so the graph stays complete.
# EXCLUDE leaves out files (relative to the folder) that a smaller library of
# the layer builds on its own, for tools that need them without the rest.
function(ossel_layer)
  cmake_parse_arguments(L "" "NAME" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(excluded ${L_EXCLUDE})
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${excluded})
  endforeach()
  if(sources)
    add_library(${L_NAME} STATIC ${sources})
    target_include_directories(${L_NAME} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${L_NAME} PUBLIC ${L_DEPS})
    ossel_warnings(${L_NAME})
  else()
    add_library(${L_NAME} INTERFACE)
    target_include_directories(${L_NAME} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${L_NAME} INTERFACE ${L_DEPS})
  endif()
endfunction()

# ossel_test_suite(NAME <exe> LABEL <label> LIBS <libs>...)
# One GoogleTest executable per test folder: every .cpp in the calling folder
# (tests/common holds header-only fakes shared by all suites). Each test case is registered with ctest under its own
# name (Suite.Case), with the folder's label and a timeout.
function(ossel_test_suite)
  cmake_parse_arguments(T "" "NAME;LABEL;TIMEOUT" "LIBS" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 60)
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${T_NAME} ${sources})
  target_include_directories(${T_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${T_NAME} PRIVATE
    OSSEL_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    OSSEL_FIXTURE_DIR="${PROJECT_SOURCE_DIR}/tests/fixtures"
    OSSEL_BINARY_DIR="${PROJECT_BINARY_DIR}")
  ossel_warnings(${T_NAME})
  gtest_discover_tests(${T_NAME}
    PROPERTIES LABELS ${T_LABEL} TIMEOUT ${T_TIMEOUT}
    DISCOVERY_TIMEOUT 60)
endfunction()
