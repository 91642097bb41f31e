# Every source folder is one target, named after its path: src/TolvaneCore/Text is TolvaneCore.Text.
#
# A target sees the headers of the folders it USES and no others, and it may only use folders that were added
# before it. So a wrong dependency or a cycle fails to build.
#
# Each function below takes:
#   USES      targets whose headers this folder's own headers may include
#   PRIVATE   targets that only its .cpp files need
#   PACKAGES  pkg-config modules, always private

# Sets `folder` to the current folder as includes write it, and `target` to the target named after it.
macro(_tolvane_name_folder)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REGEX REPLACE "^src/" "" folder "${folder}")
    string(REGEX REPLACE "^tests/support/" "support/" folder "${folder}")
    string(REPLACE "/" "." target "${folder}")
    file(GLOB sources CONFIGURE_DEPENDS *.cpp *.h)
endmacro()

function(_tolvane_set_up target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;PRIVATE;PACKAGES")
    foreach(used IN LISTS arg_USES arg_PRIVATE)
        if(used MATCHES "^(Tolvane|support\\.)" AND NOT TARGET ${used})
            message(FATAL_ERROR "${target} uses ${used}, which does not come before it")
        endif()
    endforeach()
    target_link_libraries(${target} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})
    if(arg_PACKAGES)
        pkg_check_modules(packages.${target} REQUIRED QUIET IMPORTED_TARGET ${arg_PACKAGES})
        target_link_libraries(${target} PRIVATE PkgConfig::packages.${target})
    endif()
    set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOGEN_ORIGIN_DEPENDS OFF)
    _tolvane_use_precompiled(${target})
endfunction()

function(_tolvane_expose_headers target folder)
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()

# The nearest enclosing folder that called tolvane_precompile() decides which headers a target gets precompiled.
function(_tolvane_use_precompiled target)
    if(TOLVANE_PRECOMPILED)
        target_precompile_headers(${target} REUSE_FROM ${TOLVANE_PRECOMPILED})
        target_link_libraries(${target} PRIVATE $<TARGET_PROPERTY:${TOLVANE_PRECOMPILED},LINK_LIBRARIES>)
    endif()
endfunction()

function(tolvane_precompile name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;HEADERS")
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(precompiled.${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(precompiled.${name} PRIVATE Qt6::Core ${arg_USES})
    target_precompile_headers(precompiled.${name} PRIVATE
        <algorithm> <chrono> <condition_variable> <functional> <map> <memory> <mutex> <optional> <set> <span>
        <stop_token> <thread> <variant> <vector>
        <QCoreApplication> <QDateTime> <QHash> <QJsonArray> <QJsonObject> <QObject> <QPointer> <QRegularExpression>
        <QString> <QUrl> <QUuid> ${arg_HEADERS})
    set(TOLVANE_PRECOMPILED precompiled.${name} PARENT_SCOPE)
endfunction()

function(tolvane_library)
    _tolvane_name_folder()
    add_library(${target} STATIC ${sources})
    _tolvane_expose_headers(${target} ${folder})
    _tolvane_set_up(${target} ${ARGN})
endfunction()

# A program that is installed. Its sources are the files directly in the current folder. It goes to bin/ in the
# build tree and when installed alike, since it finds its resources in ../share/tolvane from there.
function(tolvane_program name)
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    add_executable(${name} ${sources})
    _tolvane_set_up(${name} ${ARGN})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
    add_dependencies(programs ${name})
    install(TARGETS ${name} RUNTIME DESTINATION bin)
endfunction()

# A program for developers, written to `<build>/<output>/`, from where it finds the resources as the real ones do.
function(_tolvane_developer_program output)
    _tolvane_name_folder()
    add_executable(${target} ${sources})
    _tolvane_expose_headers(${target} ${folder})
    _tolvane_set_up(${target} ${ARGN})
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/${output})
    set(target ${target} PARENT_SCOPE)
endfunction()

# A program with its own main() that tests start or that a developer runs by hand.
function(tolvane_tool name)
    _tolvane_developer_program(tools ${ARGN})
    set_target_properties(${target} PROPERTIES OUTPUT_NAME ${name})
endfunction()

# The tests of one folder. CTest runs each in a process of its own.
#   WIDGETS  they get a QApplication on the offscreen platform
#   DESKTOP  they drive the real programs, and are not repeated under the sanitizers
#   NEEDS    programs and tools that they start
function(tolvane_tests)
    cmake_parse_arguments(PARSE_ARGV 0 arg "WIDGETS;DESKTOP" "" "NEEDS;USES;PRIVATE;PACKAGES")
    set(main $<IF:$<BOOL:${arg_WIDGETS}>,support.WidgetMain,support.CoreMain>)
    _tolvane_developer_program(test-bin USES ${arg_USES} PRIVATE ${arg_PRIVATE} ${main} PACKAGES ${arg_PACKAGES})
    if(arg_NEEDS)
        add_dependencies(${target} ${arg_NEEDS})
    endif()
    set(properties LABELS in-process)
    if(arg_DESKTOP)
        # A test of the real program runs a whole desktop: an X server, a window manager, a sound server, a keyring,
        # an editor and the program itself. Counting it as one process let CTest start more of them than the machine
        # could run, and their waits then ran out.
        set(properties LABELS desktop PROCESSORS 3)
    endif()
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
endfunction()

# The benchmarks of one folder; takes WIDGETS and NEEDS as tolvane_tests() does.
function(tolvane_benchmarks)
    cmake_parse_arguments(PARSE_ARGV 0 arg "WIDGETS" "" "NEEDS;USES;PRIVATE;PACKAGES")
    set(main $<IF:$<BOOL:${arg_WIDGETS}>,bench.support.WidgetMain,bench.support.CoreMain>)
    _tolvane_developer_program(bench-bin USES ${arg_USES} PRIVATE ${arg_PRIVATE} ${main} PACKAGES ${arg_PACKAGES})
    if(arg_NEEDS)
        add_dependencies(${target} ${arg_NEEDS})
    endif()
endfunction()

# Adds the folders in the given order. A wildcard stands for folders that do not use each other.
function(tolvane_folders)
    foreach(pattern IN LISTS ARGN)
        file(GLOB lists CONFIGURE_DEPENDS ${pattern}/CMakeLists.txt)
        foreach(list IN LISTS lists)
            cmake_path(GET list PARENT_PATH folder)
            add_subdirectory(${folder})
        endforeach()
    endforeach()
endfunction()
