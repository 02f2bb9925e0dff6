# Shared build helpers: one static library per source folder, one test binary per test folder.

add_library(duelhall_options INTERFACE)
target_compile_options(duelhall_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor)
# GCC 12's -Wrestrict reports std::string concatenations that cannot overlap when optimising
# (GCC bug 105329); the warning stays on elsewhere.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(duelhall_options INTERFACE -Wno-restrict)
endif()
if(DUELHALL_WERROR)
  target_compile_options(duelhall_options INTERFACE -Werror)
endif()
target_include_directories(duelhall_options INTERFACE ${PROJECT_SOURCE_DIR}/src)

# add_subdirectory() for every direct child of DIR that has a CMakeLists.txt, skipping folders
# already added (so src/ after src/platform/ picks up only the game modules).
function(duelhall_add_module_dirs dir)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${PROJECT_SOURCE_DIR}/${dir} ${PROJECT_SOURCE_DIR}/${dir}/*)
  list(SORT children)
  foreach(child ${children})
    set(path ${PROJECT_SOURCE_DIR}/${dir}/${child})
    if(IS_DIRECTORY ${path} AND EXISTS ${path}/CMakeLists.txt)
      get_property(done GLOBAL PROPERTY DUELHALL_ADDED_DIRS)
      if(NOT "${path}" IN_LIST done)
        set_property(GLOBAL APPEND PROPERTY DUELHALL_ADDED_DIRS ${path})
        add_subdirectory(${path})
      endif()
    endif()
  endforeach()
endfunction()

# duelhall_module(<name> [DEPS ...]): library dh_<name> from every .cpp in the calling folder and
# its subfolders.
function(duelhall_module name)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(dh_${name} STATIC ${sources})
  target_link_libraries(dh_${name} PUBLIC duelhall_options ${M_DEPS})
endfunction()

# duelhall_test(<name> [DEPS ...]): test binary test_<name> from every .cpp in the calling folder.
function(duelhall_test name)
  cmake_parse_arguments(T "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(test_${name} ${sources})
  target_link_libraries(test_${name} PRIVATE duelhall_options ${T_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(test_${name} PRIVATE DUELHALL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES LABELS ${name})
endfunction()

# duelhall_game_library(<target> DIRS ... DEPS ...): one library from every .cpp in the listed
# src/ folders. Engine modules that exist are linked in automatically.
function(duelhall_game_library target)
  cmake_parse_arguments(G "" "" "DIRS;DEPS" ${ARGN})
  set(sources)
  foreach(dir ${G_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  add_library(${target} STATIC ${sources})
  set(engine)
  foreach(module physics nav anim audio ui input launch camera tween render ads analytics crosspromo)
    if(TARGET dh_${module})
      list(APPEND engine dh_${module})
    endif()
  endforeach()
  target_link_libraries(${target} PUBLIC duelhall_options ${G_DEPS} ${engine})
endfunction()
