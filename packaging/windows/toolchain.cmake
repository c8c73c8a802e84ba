# Cross-building for 64-bit Windows with Debian's MinGW-w64 compilers (posix threads).
#   cmake -DCMAKE_TOOLCHAIN_FILE=packaging/windows/toolchain.cmake -DVELTORO_WINDOWS_PREFIX=DIR
# DIR holds the libraries built for Windows (scripts/windows builds them); only it is searched,
# never the build machine's own libraries.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(veltoro_windows_host x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${veltoro_windows_host}-gcc-posix)
set(CMAKE_CXX_COMPILER ${veltoro_windows_host}-g++-posix)
set(CMAKE_RC_COMPILER ${veltoro_windows_host}-windres)
set(CMAKE_ASM_COMPILER ${veltoro_windows_host}-gcc-posix)
set(CMAKE_CROSSCOMPILING_EMULATOR wine)

set(VELTORO_WINDOWS_PREFIX "" CACHE PATH "The libraries built for Windows")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VELTORO_WINDOWS_PREFIX)
set(CMAKE_FIND_ROOT_PATH /usr/${veltoro_windows_host} ${VELTORO_WINDOWS_PREFIX})
set(CMAKE_PREFIX_PATH ${VELTORO_WINDOWS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# pkg-config (FindFreetype's helpers and the like) sees only the Windows libraries.
set(ENV{PKG_CONFIG_LIBDIR} "${VELTORO_WINDOWS_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
# The C and C++ runtimes and the threads library go into the program: no DLLs beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
