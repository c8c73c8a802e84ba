# What the browser build adds (included by the top CMakeLists.txt when building with emscripten):
# the fonts it carries, cut down to the characters the game can show, and the link options of the
# page's program and of the tests that run under node.
# Debian's own Python, which has Debian's fonttools (python3-fonttools).
find_program(veltoro_debian_python python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
set(veltoro_web_dir ${CMAKE_CURRENT_LIST_DIR})

# A twin that stubs out a class (no signals to hold back, no X server to upload to) leaves the
# fields its Linux form needs unused; clang would stop the build on each.
add_compile_options(-Wno-unused-private-field)

# The tests catch the headless platform's end of the process as a C++ exception, which emcc
# leaves uncatchable unless asked; the game itself throws nothing, so its page goes without.
if(VELTORO_TESTS)
  add_compile_options(-fexceptions)
  add_link_options(-fexceptions)
endif()

# The libraries are built static only; their packages then name their targets "-static".
foreach(library SDL2 SDL2_ttf)
  if(NOT TARGET ${library}::${library} AND TARGET ${library}::${library}-static)
    add_library(${library}::${library} INTERFACE IMPORTED)
    target_link_libraries(${library}::${library} INTERFACE ${library}::${library}-static)
  endif()
endforeach()

# The Liberation faces the Windows build ships (fontconfig's Arial on Linux), kept to the
# Windows-1250 characters; hinting, kerning and names stay as they are.
set(veltoro_web_fonts_dir ${PROJECT_BINARY_DIR}/web/fonts)
set(veltoro_web_fonts "")
foreach(face Regular Bold)
  set(source /usr/share/fonts/truetype/liberation2/LiberationSans-${face}.ttf)
  set(subset ${veltoro_web_fonts_dir}/LiberationSans-${face}.ttf)
  add_custom_command(OUTPUT ${subset}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${veltoro_web_fonts_dir}
    COMMAND ${veltoro_debian_python} ${veltoro_web_dir}/subset_font.py ${source} ${subset}
    DEPENDS ${source} ${veltoro_web_dir}/subset_font.py
    COMMENT "Cutting down LiberationSans-${face}.ttf to Windows-1250")
  list(APPEND veltoro_web_fonts ${subset})
endforeach()
add_custom_target(veltoro_web_fonts DEPENDS ${veltoro_web_fonts})

# Everything the page's program and the node tests share: memory that grows, the stack the
# game's deep search needs, and ASYNCIFY, so the game's own loops (the glide loop, the nested
# message handling, a waited cue) run unchanged and sleep by giving the page its turn.
set(veltoro_web_link_options -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sTOTAL_STACK=4MB
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536)

# Makes target the page's program: veltoro.js and veltoro.wasm, with the fonts inside, the files
# on IndexedDB (the page's pre.js mounts them) and SDL's Web Audio helpers.
function(veltoro_web_program target)
  add_dependencies(${target} veltoro_web_fonts)
  # Through a file: a $ in a link option does not reach emcc whole through Ninja.
  set(helpers ${PROJECT_BINARY_DIR}/web/library_funcs.json)
  file(WRITE ${helpers} "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
  target_link_options(${target} PRIVATE ${veltoro_web_link_options} -sENVIRONMENT=web
    -lidbfs.js -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${helpers}
    --pre-js ${veltoro_web_dir}/pre.js --embed-file ${veltoro_web_fonts_dir}@/fonts)
  set_target_properties(${target} PROPERTIES SUFFIX ".js"
    LINK_DEPENDS "${veltoro_web_dir}/pre.js;${veltoro_web_fonts}")
endfunction()

# Makes target a test program run by node, on the build machine's own files (NODERAWFS); the
# fonts come from VELTORO_FONT_DIR.
function(veltoro_node_program target)
  add_dependencies(${target} veltoro_web_fonts)
  target_link_options(${target} PRIVATE ${veltoro_web_link_options} -sENVIRONMENT=node
    -sNODERAWFS=1 -sEXIT_RUNTIME=1 --pre-js ${veltoro_web_dir}/node_pre.js)
  set_target_properties(${target} PROPERTIES SUFFIX ".js"
    LINK_DEPENDS ${veltoro_web_dir}/node_pre.js)
endfunction()
