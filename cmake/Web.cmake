# The web build (emcmake cmake ..., see `make web`): the libraries come from the prefix that
# scripts/web-deps fills inside the build tree, header-only ones from the machine's -dev packages
# through a folder that links to those headers alone. Defines the same targets the desktop build
# gets from find_package and pkg-config, so the modules' own CMake files do not change.
set(TIPTOE_WEB_PREFIX "${PROJECT_BINARY_DIR}/deps/prefix" CACHE PATH "Libraries built for the web")
set(TIPTOE_WEB_FONTS "/usr/share/fonts/truetype/dejavu" CACHE PATH "Folder with DejaVuSans.ttf and DejaVuSans-Bold.ttf")
set(prefix "${TIPTOE_WEB_PREFIX}")
foreach(f lib/libSDL2.a lib/libSDL2_ttf.a lib/libfreetype.a lib/libBulletDynamics.a lib/libsqlite3.a)
  if(NOT EXISTS "${prefix}/${f}")
    message(FATAL_ERROR "${prefix}/${f} is missing: build the web libraries first (scripts/web-deps ${PROJECT_BINARY_DIR})")
  endif()
endforeach()

set(headers "${PROJECT_BINARY_DIR}/system-headers")
file(MAKE_DIRECTORY "${headers}")
foreach(h fmt toml++ CLI glm stb)
  if(NOT EXISTS "/usr/include/${h}")
    message(FATAL_ERROR "/usr/include/${h} is missing: run scripts/install-deps")
  endif()
  file(CREATE_LINK "/usr/include/${h}" "${headers}/${h}" SYMBOLIC)
endforeach()

# Routines hand control straight to the routine they await (symmetric transfer), which needs
# WebAssembly tail calls (Chrome 112, Firefox 121, Safari 18.2 and later).
add_compile_options(-fexceptions -mtail-call -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions -mtail-call)
include_directories(SYSTEM "${PROJECT_SOURCE_DIR}/cmake/web/include")

function(tiptoe_web_library name)
  cmake_parse_arguments(L "" "" "INCLUDES;LIBS;DEFINES" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${L_INCLUDES}"
                                           INTERFACE_LINK_LIBRARIES "${L_LIBS}"
                                           INTERFACE_COMPILE_DEFINITIONS "${L_DEFINES}")
endfunction()
tiptoe_web_library(fmt::fmt INCLUDES ${headers} DEFINES FMT_HEADER_ONLY)
tiptoe_web_library(tomlplusplus::tomlplusplus INCLUDES ${headers})
tiptoe_web_library(CLI11::CLI11 INCLUDES ${headers})
tiptoe_web_library(SQLite::SQLite3 INCLUDES ${prefix}/include LIBS ${prefix}/lib/libsqlite3.a)
tiptoe_web_library(PkgConfig::BULLET INCLUDES ${prefix}/include/bullet
  LIBS ${prefix}/lib/libBulletDynamics.a ${prefix}/lib/libBulletCollision.a ${prefix}/lib/libLinearMath.a)
tiptoe_web_library(PkgConfig::SDL2 INCLUDES ${prefix}/include/SDL2 LIBS ${prefix}/lib/libSDL2.a)
tiptoe_web_library(PkgConfig::SDL2TTF INCLUDES ${prefix}/include/SDL2
  LIBS ${prefix}/lib/libSDL2_ttf.a ${prefix}/lib/libfreetype.a)
tiptoe_web_library(PkgConfig::EPOXY)  # GL comes with the toolchain
# glm and stb are included as <glm/...> and <stb/...>
include_directories(SYSTEM ${headers})

# The page: the game as tiptoe.js + tiptoe.wasm + tiptoe.data (the fonts), beside the files of web/.
function(tiptoe_web_page target)
  set(page "${PROJECT_SOURCE_DIR}/web")
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
  target_link_options(${target} PRIVATE
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
    -sENVIRONMENT=web -sEXIT_RUNTIME=0 -lidbfs.js -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString
    # SDL's audio needs these JS helpers (the list sits in a file: '$' does not survive the shell)
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PROJECT_SOURCE_DIR}/cmake/web/library-functions.json"
    "SHELL:--pre-js ${page}/pre.js"
    "SHELL:--preload-file ${TIPTOE_WEB_FONTS}/DejaVuSans.ttf@/fonts/DejaVuSans.ttf"
    "SHELL:--preload-file ${TIPTOE_WEB_FONTS}/DejaVuSans-Bold.ttf@/fonts/DejaVuSans-Bold.ttf")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${page}/pre.js")
  file(GLOB files CONFIGURE_DEPENDS "${page}/*")
  list(REMOVE_ITEM files "${page}/pre.js")
  set(copied)
  foreach(f ${files})
    get_filename_component(n "${f}" NAME)
    add_custom_command(OUTPUT "${PROJECT_BINARY_DIR}/${n}" COMMAND ${CMAKE_COMMAND} -E copy "${f}" "${PROJECT_BINARY_DIR}/${n}"
                       DEPENDS "${f}" VERBATIM)
    list(APPEND copied "${PROJECT_BINARY_DIR}/${n}")
  endforeach()
  add_custom_target(${target}_page ALL DEPENDS ${copied})
endfunction()
