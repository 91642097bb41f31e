# Installs the build into a fresh prefix and checks that what lands there is complete and works from there:
#   cmake -DBUILD=<build tree> -DPREFIX=<empty folder> -P Install.cmake
cmake_minimum_required(VERSION 3.25)

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT code EQUAL 0)
        list(JOIN ARGN " " command)
        message(FATAL_ERROR "${command} failed (${code}):\n${output}")
    endif()
    set(output "${output}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${PREFIX})
run(${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX})

file(GLOB prompts RELATIVE ${PREFIX}/share/tolvane ${PREFIX}/share/tolvane/*.md)
if(NOT prompts)
    message(FATAL_ERROR "No prompts were installed")
endif()
foreach(file bin/tolvane bin/tolvane-mcp share/tolvane/Info.json share/tolvane/tolvane.png
             share/icons/hicolor/256x256/apps/tolvane.png share/applications/tolvane.desktop)
    if(NOT EXISTS ${PREFIX}/${file})
        message(FATAL_ERROR "${file} was not installed")
    endif()
endforeach()

run(desktop-file-validate ${PREFIX}/share/applications/tolvane.desktop)
if(output)
    message(FATAL_ERROR "The desktop entry has faults:\n${output}")
endif()

# A program that still looked into the build tree would run here as well, so the check on that is its search path.
foreach(program tolvane tolvane-mcp)
    run(readelf --dynamic ${PREFIX}/bin/${program})
    if(output MATCHES "R(UN)?PATH[^\n]*")
        message(FATAL_ERROR "${program} has a library search path: ${CMAKE_MATCH_0}")
    endif()
endforeach()

set(request [[{"jsonrpc":"2.0","id":1,"method":"initialize","params":{"protocolVersion":"2025-06-18","capabilities":{},"clientInfo":{"name":"install","version":"1"}}}]])
file(WRITE ${PREFIX}/request.json "${request}\n")
execute_process(COMMAND ${CMAKE_COMMAND} -E env TOLVANE_DATA_DIR=${PREFIX}/data ${PREFIX}/bin/tolvane-mcp
                INPUT_FILE ${PREFIX}/request.json OUTPUT_VARIABLE answer RESULT_VARIABLE code TIMEOUT 30)
if(NOT code EQUAL 0 OR NOT answer MATCHES [["serverInfo"]])
    message(FATAL_ERROR "The installed tolvane-mcp did not answer (${code}): ${answer}")
endif()

file(REMOVE_RECURSE ${PREFIX})
