# Building for the browser (WebAssembly) with Debian's emscripten.
#   cmake -DCMAKE_TOOLCHAIN_FILE=packaging/web/toolchain.cmake -DVELTORO_WEB_PREFIX=DIR
# DIR holds the libraries built with emcc (scripts/web builds them); only it and emscripten's own
# system folder are searched, never the build machine's libraries.
set(veltoro_emscripten_root /usr/share/emscripten CACHE PATH "Emscripten's folder")
include(${veltoro_emscripten_root}/cmake/Modules/Platform/Emscripten.cmake)

set(VELTORO_WEB_PREFIX "" CACHE PATH "The libraries built with emcc")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VELTORO_WEB_PREFIX)
# Before emscripten's own folder, which holds stand-ins for its downloaded SDL2 port.
list(PREPEND CMAKE_FIND_ROOT_PATH ${VELTORO_WEB_PREFIX})
set(CMAKE_PREFIX_PATH ${VELTORO_WEB_PREFIX})
set(ENV{PKG_CONFIG_LIBDIR} "${VELTORO_WEB_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
# Tests run their .js under node; node 20 loads a wasm file only without its fetch.
set(CMAKE_CROSSCOMPILING_EMULATOR node --no-experimental-fetch)
