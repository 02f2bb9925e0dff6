# The browser game: duelhall.js + duelhall.wasm + duelhall.data (the assets and the font, packed),
# loaded by our own page (web/index.html). Included from app/CMakeLists.txt under emscripten.

set(DUELHALL_WEB_FONT /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
if(NOT EXISTS ${DUELHALL_WEB_FONT})
  message(FATAL_ERROR "${DUELHALL_WEB_FONT} is missing: run scripts/install-deps --web")
endif()

file(GLOB web_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/web_*.cpp)
add_executable(duelhall ${web_sources}
  desktop_controls.cpp desktop_audio.cpp desktop_crowd.cpp)
target_link_libraries(duelhall PRIVATE duelhall_options dh_game dh_crosspromo dh_window dh_gl dh_openal)
target_compile_definitions(duelhall PRIVATE DUELHALL_HAVE_OPENAL)
target_link_options(duelhall PRIVATE
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sEXPORTED_RUNTIME_METHODS=ccall
  -lidbfs.js
  "SHELL:--js-library ${CMAKE_CURRENT_SOURCE_DIR}/web_page_library.js"
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${DUELHALL_WEB_FONT}@${DUELHALL_WEB_FONT}")
# The packed data changes with the assets, which the linker does not know about.
file(GLOB_RECURSE web_assets CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
set_property(TARGET duelhall APPEND PROPERTY LINK_DEPENDS ${web_assets} ${CMAKE_CURRENT_SOURCE_DIR}/web_page_library.js)
