# Adds every .cpp below the given folders (relative to the source root) to a target.
function(orvello_sources target)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${dir}/*.cpp")
    target_sources(${target} PRIVATE ${found})
  endforeach()
endfunction()

# A static library from the .cpp files of some folders: orvello_library(name src/a src/b) or, for game folders
# given without "src/", orvello_library(name battlefield combat ...).
function(orvello_library name)
  add_library(${name} STATIC)
  foreach(dir IN LISTS ARGN)
    if(dir MATCHES "^src/")
      orvello_sources(${name} ${dir})
    else()
      orvello_sources(${name} src/${dir})
    endif()
  endforeach()
  get_target_property(srcs ${name} SOURCES)
  if(NOT srcs)
    # A library whose folders hold no code yet still links.
    file(WRITE "${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp" "")
    target_sources(${name} PRIVATE "${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp")
  endif()
  orvello_target_defaults(${name})
endfunction()

# A GoogleTest executable from the .cpp files of one folder under tests/, registered with CTest.
function(orvello_test_folder dir)
  file(GLOB found CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(NOT found)
    return()
  endif()
  file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}/tests" "${dir}")
  string(REPLACE "/" "_" name "test_${rel}")
  add_executable(${name} ${found})
  target_link_libraries(${name} PRIVATE orvello_game GTest::gtest GTest::gmock GTest::gtest_main ${ARGN})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  # Files a folder's tests read (stores and pictures made by earlier builds) live in its data/ folder.
  target_compile_definitions(${name} PRIVATE ORVELLO_TEST_DATA_DIR="${dir}/data")
  orvello_target_defaults(${name})
  gtest_discover_tests(${name} WORKING_DIRECTORY "${CMAKE_BINARY_DIR}" DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "ORVELLO_BUILD_DIR=${CMAKE_BINARY_DIR}")
endfunction()
