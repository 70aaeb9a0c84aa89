# Installs the build into a scratch prefix and checks that the KWin script
# and the GNOME Shell extension land where Vantrel and GNOME look for them.
set(prefix ${BUILD_DIR}/install-check)
file(REMOVE_RECURSE ${prefix})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
foreach(file
    share/vantrel/kwin/vantrel-frontmost/metadata.json
    share/vantrel/kwin/vantrel-frontmost/contents/code/main.js
    share/gnome-shell/extensions/vantrel-frontmost@vantrel.org/metadata.json
    share/gnome-shell/extensions/vantrel-frontmost@vantrel.org/extension.js)
  if(NOT EXISTS ${prefix}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
file(REMOVE_RECURSE ${prefix})
