# havrel_library(<name> [FOLDER <dir>] [LIBS <targets...>] [EXCLUDE <regex>])
# A static library made of every .cpp, .h and .ui file below the folder.
function(havrel_library name)
  cmake_parse_arguments(ARG "" "FOLDER;EXCLUDE" "LIBS" ${ARGN})
  if(NOT ARG_FOLDER)
    set(ARG_FOLDER "${CMAKE_CURRENT_SOURCE_DIR}")
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    "${ARG_FOLDER}/*.cpp" "${ARG_FOLDER}/*.h" "${ARG_FOLDER}/*.ui")
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  list(FILTER sources EXCLUDE REGEX "/tst_[^/]*\\.cpp$")
  set(compiled ${sources})
  list(FILTER compiled INCLUDE REGEX "\\.cpp$")
  if(NOT compiled)
    # Nothing to compile yet: an interface target keeps the links and includes.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}" "${ARG_FOLDER}")
    target_link_libraries(${name} INTERFACE ${ARG_LIBS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  # Re-run moc and uic when the globbed file list changes: with Ninja, autogen alone
  # does not notice a header added to an existing build folder.
  set(list_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_sources.txt")
  set(previous "")
  if(EXISTS "${list_file}")
    file(READ "${list_file}" previous)
  endif()
  if(NOT previous STREQUAL "${sources}")
    file(WRITE "${list_file}" "${sources}")
    file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp")
  endif()
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}" "${ARG_FOLDER}")
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  target_compile_options(${name} PRIVATE -Wall -Wextra)
  set_target_properties(${name} PROPERTIES AUTOUIC_SEARCH_PATHS "${ARG_FOLDER}")
endfunction()

# havrel_add_tests([LIBS <targets...>] [SOURCES <extra sources...>] [TIMEOUT <s>])
# One test program per tst_*.cpp of the current folder, each run isolated:
# its own settings folder, home and TMPDIR.
function(havrel_add_tests)
  cmake_parse_arguments(ARG "" "TIMEOUT" "LIBS;SOURCES" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  get_filename_component(area "${CMAKE_CURRENT_SOURCE_DIR}" NAME)
  file(GLOB tests CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp")
  foreach(test_source IN LISTS tests)
    get_filename_component(test_name "${test_source}" NAME_WE)
    set(target "${area}_${test_name}")
    add_executable(${target} ${test_source} ${ARG_SOURCES})
    target_link_libraries(${target} PRIVATE Qt6::Test ${ARG_LIBS})
    target_include_directories(${target} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}" "${PROJECT_SOURCE_DIR}/tests")
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    target_compile_definitions(${target} PRIVATE
      HAVREL_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
      HAVREL_FIXTURES_DIR="${PROJECT_SOURCE_DIR}/tests/fixtures")
    add_test(NAME ${target}
      COMMAND "${PROJECT_SOURCE_DIR}/tests/run-isolated.sh" $<TARGET_FILE:${target}>)
    set_tests_properties(${target} PROPERTIES
      TIMEOUT ${ARG_TIMEOUT}
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;QT_QUICK_CONTROLS_STYLE=Fusion")
  endforeach()
endfunction()

# havrel_add_test_run(<name> <target> [<VAR=value>...])
# One more run of a test program of havrel_add_tests, isolated and headless like
# the others, with more environment (another language, a scaled screen).
function(havrel_add_test_run name target)
  add_test(NAME ${name} COMMAND "${PROJECT_SOURCE_DIR}/tests/run-isolated.sh" $<TARGET_FILE:${target}>)
  set_tests_properties(${name} PROPERTIES TIMEOUT 300
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;QT_QUICK_CONTROLS_STYLE=Fusion;${ARGN}")
endfunction()
