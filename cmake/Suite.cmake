# Helpers shared by the CMake files of the suite.

# suite_library(NAME DIR [GLOB_EXCLUDE regex] LINKS ...): a static library of
# every .cpp below DIR (not recursing into sub-folders that are libraries of
# their own), so adding a file needs no edit here.
function(suite_library name)
  cmake_parse_arguments(ARG "" "EXCLUDE" "SOURCES_GLOB;LINKS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${ARG_SOURCES_GLOB})
  if(ARG_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  if(NOT srcs)
    # A layer whose files are still to come builds as an empty library.
    set(stub ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${stub} "")
    set(srcs ${stub})
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  target_compile_options(${name} PRIVATE -Wall -Wextra)
endfunction()

# suite_tests(DIR LINKS ...): one test executable for every tst_*.cpp in DIR,
# run by CTest under the offscreen platform.
function(suite_tests dir)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${dir}/tst_*.cpp)
  foreach(src ${tests})
    get_filename_component(base ${src} NAME_WE)
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR}/tests ${dir})
    string(REPLACE "/" "_" prefix "${rel}")
    set(target "${prefix}_${base}")
    add_executable(${target} ${src})
    target_link_libraries(${target} PRIVATE ${ARG_LINKS} Qt6::Test)
    target_compile_definitions(${target} PRIVATE
      TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data")
    add_test(NAME ${target} COMMAND ${target})
    set_tests_properties(${target} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8"
      TIMEOUT 300)
  endforeach()
endfunction()
