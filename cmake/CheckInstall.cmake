# A test of the install rules: installs BINARY_DIR into a fresh prefix under WORK_DIR, checks that
# the game, its desktop entry, its icons in every standard size and its AppStream metadata land
# where desktops look for them, validates the two metadata files, and runs the installed game's
# --version. Run by CTest: cmake -DBINARY_DIR=... -DWORK_DIR=... -P CheckInstall.cmake
set(prefix ${WORK_DIR}/prefix)
file(REMOVE_RECURSE ${prefix})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BINARY_DIR} --prefix ${prefix}
                RESULT_VARIABLE failed OUTPUT_QUIET)
if(failed)
    message(FATAL_ERROR "cmake --install failed")
endif()
set(id net.closecall.CloseCall)
set(expected bin/closecall share/applications/${id}.desktop share/metainfo/${id}.metainfo.xml)
foreach(size 16 22 24 32 48 64 128 256 512)
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/closecall.png)
endforeach()
foreach(f ${expected})
    if(NOT EXISTS ${prefix}/${f})
        message(FATAL_ERROR "the install lacks ${f}")
    endif()
endforeach()
execute_process(COMMAND desktop-file-validate ${prefix}/share/applications/${id}.desktop
                RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(failed)
    message(FATAL_ERROR "desktop-file-validate: ${out}")
endif()
execute_process(COMMAND appstreamcli validate --no-net ${prefix}/share/metainfo/${id}.metainfo.xml
                RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(failed)
    message(FATAL_ERROR "appstreamcli validate: ${out}")
endif()
execute_process(COMMAND ${prefix}/bin/closecall --version RESULT_VARIABLE failed OUTPUT_VARIABLE version)
if(failed OR NOT version MATCHES "^closecall [0-9]+\\.[0-9]+\\.[0-9]+ \\(build [^)]+\\)")
    message(FATAL_ERROR "the installed game's --version says \"${version}\"")
endif()
file(REMOVE_RECURSE ${prefix})
