# The player's guide, made from README.md's "How to play" at build time: the manual page's RULES
# (Linux) or the README.txt of the zip and the installer (Windows, in the build folder).
set(veltoro_guide_script ${CMAKE_CURRENT_LIST_DIR}/make_guide.cmake)

# Makes output from template in the given form (text or man), again whenever README.md, the
# template or the generator change.
function(veltoro_guide target form template output)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DREADME=${PROJECT_SOURCE_DIR}/README.md -DTEMPLATE=${template}
      -DOUTPUT=${output} -DFORM=${form} -P ${veltoro_guide_script}
    DEPENDS ${PROJECT_SOURCE_DIR}/README.md ${template} ${veltoro_guide_script}
    COMMENT "Making ${output} from README.md's How to play")
  add_custom_target(${target} ALL DEPENDS ${output})
endfunction()

if(WIN32)
  veltoro_guide(windows_readme text ${PROJECT_SOURCE_DIR}/packaging/windows/README.txt
    ${PROJECT_BINARY_DIR}/README.txt)
else()
  veltoro_guide(manual_page man ${PROJECT_SOURCE_DIR}/packaging/veltoro.6
    ${PROJECT_BINARY_DIR}/packaging/veltoro.6)
endif()
