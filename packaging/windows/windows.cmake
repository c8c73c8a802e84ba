# What the Windows build adds (included by the top CMakeLists.txt when building for Windows):
# the Windows API in its Unicode form, and the program's resources.
enable_language(RC)
# SDL_MAIN_HANDLED: every program has its own main(), without SDL's WinMain.
add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0A00
  SDL_MAIN_HANDLED)
# The user and group number types the file operations' shared declarations name.
add_compile_options(
  "$<$<COMPILE_LANGUAGE:CXX>:SHELL:-include ${PROJECT_SOURCE_DIR}/src/platform/files/posix_ids_win.h>")
# No link time in the program's header: the same sources give the same veltoro.exe.
add_link_options(-Wl,--no-insert-timestamp)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(veltoro_windows_dir ${CMAKE_CURRENT_LIST_DIR})

# The libraries are built static only; their packages then name their targets "-static".
foreach(library SDL2_ttf)
  if(NOT TARGET ${library}::${library} AND TARGET ${library}::${library}-static)
    add_library(${library}::${library} INTERFACE IMPORTED)
    target_link_libraries(${library}::${library} INTERFACE ${library}::${library}-static)
  endif()
endforeach()

# Who publishes the game and its copyright, as the program's version information and the
# installer (names.nsh, which the installer includes) both say it; debian/copyright agrees.
set(VELTORO_PUBLISHER "The Veltoro developers")
set(VELTORO_COPYRIGHT "Copyright (C) 2026 The Veltoro developers")
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/windows)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/windows/names.nsh
  CONTENT "!define PUBLISHER \"@VELTORO_PUBLISHER@\"\n!define COPYRIGHT \"@VELTORO_COPYRIGHT@\"\n"
  @ONLY)

# The program's icon from the icon sizes in data/icons, as one .ico file.
set(veltoro_icon_sizes 16 32 48 64 128 256)
set(veltoro_icon_pngs "")
foreach(size ${veltoro_icon_sizes})
  list(APPEND veltoro_icon_pngs ${PROJECT_SOURCE_DIR}/data/icons/${size}x${size}/veltoro.png)
endforeach()
# Made when CMake configures; a changed picture or script configures again.
set(veltoro_icon ${PROJECT_BINARY_DIR}/windows/veltoro.ico)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/windows)
execute_process(
  COMMAND ${Python3_EXECUTABLE} ${veltoro_windows_dir}/make_ico.py ${veltoro_icon}
    ${veltoro_icon_pngs}
  COMMAND_ERROR_IS_FATAL ANY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${veltoro_windows_dir}/make_ico.py ${veltoro_icon_pngs})

# Makes target a Windows program: no console window, the game's own main(), and the icon,
# version information and manifest (per-monitor DPI awareness) as resources.
function(veltoro_windows_program target)
  set(rc ${PROJECT_BINARY_DIR}/windows/${target}.rc)
  set(VELTORO_ICON ${veltoro_icon})
  set(VELTORO_MANIFEST ${veltoro_windows_dir}/veltoro.manifest)
  configure_file(${veltoro_windows_dir}/veltoro.rc.in ${rc} @ONLY)
  set_source_files_properties(${rc} PROPERTIES
    OBJECT_DEPENDS "${veltoro_icon};${veltoro_windows_dir}/veltoro.manifest")
  target_sources(${target} PRIVATE ${rc})
  set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
endfunction()

# The fonts the game ships for Windows without Arial: Debian's Liberation 2 files, which
# fontconfig gives for Arial on Linux.
set(VELTORO_WINDOWS_FONTS /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf
  /usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf)

# Puts the shipped fonts in the fonts folder beside target's program, as the zip has them.
function(veltoro_windows_fonts_beside target)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E make_directory $<TARGET_FILE_DIR:${target}>/fonts
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${VELTORO_WINDOWS_FONTS}
      $<TARGET_FILE_DIR:${target}>/fonts/)
endfunction()
