# The WebAssembly build (emscripten). Its toolchain searches only its own sysroot, so the
# header-only libraries the game uses from the host (nlohmann json, stb) are put on the include
# path through a folder of symlinks to just them: adding /usr/include itself would mix the host's
# C library headers into the browser build.

set(DUELHALL_WEB_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${DUELHALL_WEB_HEADERS})
foreach(entry nlohmann:/usr/include/nlohmann stb:/usr/include/stb)
  string(REPLACE ":" ";" parts ${entry})
  list(GET parts 0 name)
  list(GET parts 1 target)
  if(NOT EXISTS ${target})
    message(FATAL_ERROR "${target} is missing: run scripts/install-deps --web")
  endif()
  file(CREATE_LINK ${target} ${DUELHALL_WEB_HEADERS}/${name} SYMBOLIC)
endforeach()

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${DUELHALL_WEB_HEADERS})

# Exceptions carry asset errors to the host, so they stay on (emscripten turns them off by default).
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# clang 14 has only the pre-standard coroutine library (platform/core/coroutine_compat.h picks it)
# and warns that it will go away.
add_compile_options(-Wno-deprecated-experimental-coroutine)
