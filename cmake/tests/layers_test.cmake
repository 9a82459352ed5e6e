cmake_minimum_required(VERSION 3.20)
# The layer rule's cases (cmake -P): who may use whom, and a small project
# whose engine includes a family's header refused at its configuration, or
# whose engine's SQL names a family's column.
#   cmake -DHERDBOOK_ROOT=<project> -DWORK=<scratch folder> -P layers_test.cmake
set(PROJECT_SOURCE_DIR ${HERDBOOK_ROOT})
include(${HERDBOOK_ROOT}/cmake/Layers.cmake)
set(failures 0)

# path -> layer
foreach(case
        "platform/data/view.h=platform"
        "common/owners/ownerquery.h=common"
        "families/flock/shows/flocksummary.h=family:flock"
        "families/cattle/dictionary/cowprofile.h=family:cattle"
        "koze/registry/showdeletion.cpp=program:koze"
        "konji/frame/main.cpp=program:konji"
        "tools/dictgen/main.cpp=tools"
        "bench/ui/ui_bench.cpp="
        "tests/finance/x.cpp="
        "QtCore/QString=")
    string(REPLACE "=" ";" parts "${case}")
    list(GET parts 0 path)
    list(LENGTH parts n)
    set(want "")
    if(n GREATER 1)
        list(GET parts 1 want)
    endif()
    herdbook_layer_of(${path} got)
    if(NOT got STREQUAL want)
        message(SEND_ERROR "layer of ${path}: ${got}, expected ${want}")
        math(EXPR failures "${failures}+1")
    endif()
endforeach()

# user, used -> allowed
foreach(case
        "program:koze family:flock ON"
        "program:ovce family:flock ON"
        "program:torvik family:cattle ON"
        "program:goveda family:cattle ON"
        "program:koze family:cattle OFF"
        "program:svinje family:flock OFF"
        "program:koze program:ovce OFF"
        "program:goveda program:krave OFF"
        "program:krave common ON"
        "family:flock common ON"
        "family:flock family:cattle OFF"
        "family:cattle program:krave OFF"
        "common family:flock OFF"
        "common program:krave OFF"
        "common platform ON"
        "platform common OFF"
        "platform tools ON"
        "tools common ON"
        "tools program:krave OFF")
    string(REPLACE " " ";" parts "${case}")
    list(GET parts 0 user)
    list(GET parts 1 used)
    list(GET parts 2 want)
    herdbook_layer_allows(${user} ${used} got)
    if(NOT got STREQUAL want)
        message(SEND_ERROR "${user} using ${used}: ${got}, expected ${want}")
        math(EXPR failures "${failures}+1")
    endif()
endforeach()

# A project laid out as ours: an engine in common/ including a flock header
# stops the configuration, naming the include, whichever way the include is
# spelt; the same include from Koze configures. A link to the family's library,
# plain or inside a generator expression, is refused the same way.
function(configure_sample name includer include expect_failure)
    set(dir ${WORK}/${name})
    file(REMOVE_RECURSE ${dir})
    file(MAKE_DIRECTORY ${dir}/cmake ${dir}/common/shows ${dir}/families/flock/shows ${dir}/koze/shows)
    file(COPY ${HERDBOOK_ROOT}/cmake/Layers.cmake ${HERDBOOK_ROOT}/cmake/FamilyColumns.cmake DESTINATION ${dir}/cmake)
    file(COPY ${HERDBOOK_ROOT}/scripts/familycolumns.py DESTINATION ${dir}/scripts)
    file(WRITE ${dir}/families/flock/shows/flocksummary.h "#pragma once\n")
    file(WRITE ${dir}/families/flock/shows/flocksummary.cpp "int summary() { return 0; }\n")
    file(WRITE ${dir}/families/flock/shows/CMakeLists.txt "add_library(flock_shows STATIC flocksummary.cpp)\n"
        "add_library(flock::shows ALIAS flock_shows)\n")
    set(link "")
    if(include MATCHES "^link (.*)")
        set(link "target_link_libraries(sample PRIVATE ${CMAKE_MATCH_1})\n")
        set(include "")
    endif()
    file(WRITE ${dir}/${includer} "${include}\nint used() { return 0; }\n")
    get_filename_component(folder ${includer} DIRECTORY)
    file(WRITE ${dir}/${folder}/CMakeLists.txt "add_library(sample STATIC ${dir}/${includer})\n${link}")
    file(WRITE ${dir}/CMakeLists.txt "cmake_minimum_required(VERSION 3.20)\nproject(sample CXX)\n"
        "include(cmake/Layers.cmake)\nadd_subdirectory(families/flock/shows)\nadd_subdirectory(${folder})\n"
        "herdbook_check_layers()\n")
    execute_process(COMMAND ${CMAKE_COMMAND} -S ${dir} -B ${dir}/build
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(link)
        set(expected "sample \\(common\\) links flock_shows \\(family:flock\\)")
    else()
        set(expected "${includer} \\(common\\) includes families/flock/shows/flocksummary.h")
    endif()
    if(expect_failure)
        if(rc EQUAL 0 OR NOT err MATCHES "${expected}")
            message(SEND_ERROR "${name}: the engine's use was not refused:\n${err}")
        endif()
    elseif(NOT rc EQUAL 0)
        message(SEND_ERROR "${name}: refused:\n${err}")
    endif()
endfunction()
set(header families/flock/shows/flocksummary.h)
foreach(case
        "engine|#include \"${header}\""
        "engine_angle|#include <${header}>"
        "engine_up|#include \"../../${header}\""
        "engine_here_up|#include \"./../../${header}\""
        "engine_spaced|#  include<${header}>"
        "engine_link|link flock_shows"
        "engine_genex_link|link $<BUILD_INTERFACE:flock_shows>"
        "engine_nested_genex_link|link $<$<CONFIG:Debug>:flock_shows>"
        "engine_alias_genex_link|link $<$<CONFIG:Debug>:flock::shows>")
    string(REPLACE "|" ";" parts "${case}")
    list(GET parts 0 name)
    list(GET parts 1 include)
    configure_sample(${name} common/shows/showengine.cpp "${include}" ON)
endforeach()
configure_sample(program koze/shows/showprofile.cpp "#include \"${header}\"" OFF)
configure_sample(program_up koze/shows/showprofile.cpp "#include \"../../${header}\"" OFF)
configure_sample(program_link koze/shows/showprofile.cpp "link $<BUILD_INTERFACE:flock_shows>" OFF)

# The same project with a flock column: the engine whose SQL names it stops the
# configuration, naming the line, unless the pending list holds it; a listed
# hit that is gone stops it too.
function(configure_columns name pending source expect)
    set(dir ${WORK}/${name})
    file(REMOVE_RECURSE ${dir})
    file(MAKE_DIRECTORY ${dir}/cmake ${dir}/common/shows ${dir}/families/flock/dictionary)
    file(COPY ${HERDBOOK_ROOT}/cmake/Layers.cmake ${HERDBOOK_ROOT}/cmake/FamilyColumns.cmake DESTINATION ${dir}/cmake)
    file(COPY ${HERDBOOK_ROOT}/scripts/familycolumns.py DESTINATION ${dir}/scripts)
    file(WRITE ${dir}/families/flock/dictionary/sheep.dict
        "table OVCE prefix OV sql OVCE connection VezaSQL\n  field ACS CSTRING(14)\nend\n")
    file(WRITE ${dir}/common/shows/showengine.cpp "${source}")
    if(pending)
        file(WRITE ${dir}/cmake/familycolumns-pending.txt "${pending}\n")
    endif()
    file(WRITE ${dir}/common/shows/CMakeLists.txt "add_library(sample STATIC ${dir}/common/shows/showengine.cpp)\n")
    file(WRITE ${dir}/CMakeLists.txt "cmake_minimum_required(VERSION 3.20)\nproject(sample CXX)\n"
        "include(cmake/Layers.cmake)\nadd_subdirectory(common/shows)\nherdbook_check_layers()\n")
    execute_process(COMMAND ${CMAKE_COMMAND} -S ${dir} -B ${dir}/build
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    string(REGEX REPLACE "[ \t\n]+" " " err "${err}")
    if(expect STREQUAL "")
        if(NOT rc EQUAL 0)
            message(SEND_ERROR "${name}: refused:\n${err}")
        endif()
    elseif(rc EQUAL 0 OR NOT err MATCHES "${expect}")
        message(SEND_ERROR "${name}: not refused with \"${expect}\":\n${err}")
    endif()
endfunction()
set(sql "const char *sql = \"SELECT ACS FROM OVCE\";\n")
configure_columns(column_named "" "${sql}" "common/shows/showengine.cpp:1: ACS \\(flock\\)")
configure_columns(column_listed "common/shows/showengine.cpp ACS the flock's, to move" "${sql}" "")
configure_columns(column_gone "common/shows/showengine.cpp ACS the flock's, to move" "int n = 0;\n"
    "common/shows/showengine.cpp: ACS: listed, no longer named")
