# A program's folder libraries compiled as one target.
#
# Every folder stays a library target of its own, named as before, which links
# and is linked as before: the programs, the test programs, the layer checks
# and herdbook_declare_use() see the same targets. What changes is where its
# sources are compiled: the folder libraries of one program with the widget layers' header set are INTERFACE targets that name their
# dependencies and one compiled target of the program, <group>_merged (made in
# the program's folder once it is done), which compiles all their sources in
# shared batches. A batch pays a fixed cost for the project's headers its
# sources include and the inline and template code they use, so a program's
# twenty-odd folders compile in far less time in one or two batches than in a
# batch each (docs/build.md, "What keeps it fast").
#
# Left apart, each a library of its own: the platform's folders (their layers
# read one another only upwards, which a target over several of them would
# hide), the families' (one library each with the widgets), common's (its
# folders of the core header set and those with the widgets use one another
# both ways, which two compiled targets of common would make a cycle of), a
# program's libraries of the core header set (the dictionaries, to which
# herdbook_dictionary() adds generated sources later) and a folder with no
# sources yet.
#
# File-local names (an unnamed namespace's, a static function's) must then
# differ between the folders of one program, not only within a folder. The
# compiler reports two types or aliases of one name, but not a helper that
# overloads another folder's, nor one of an unnamed namespace that hides from
# that namespace's later code a function of the program's namespace or of a
# namespace a using-directive brings in.
# -DHERDBOOK_MERGED_LIBRARIES=OFF gives back one compiled library per folder.
option(HERDBOOK_MERGED_LIBRARIES "Compile a program's folder libraries as one target" ON)
# The programs whose folders compile as one target (konji/ is Rudiv's).
# Torvik stays a library: it has one folder.
set(HERDBOOK_MERGED_PROGRAMS krave goveda ovce koze konji svinje)
# A program's sources in batches of up to this many: one batch a program (the
# largest, Krave, has about 250 sources: about 1 GB for clang).
set(HERDBOOK_MERGED_LIBRARY_BATCH 400 CACHE STRING "Sources per batch of a program's merged libraries")

# The group a library of the calling directory joins: the program's name;
# empty when the library stays apart.
function(herdbook_merged_group pch out)
    set(${out} "" PARENT_SCOPE)
    if(NOT HERDBOOK_MERGED_LIBRARIES OR NOT pch STREQUAL "ui")
        return()
    endif()
    file(RELATIVE_PATH inside ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    if(NOT inside MATCHES "^([^/]+)/")
        return()
    endif()
    set(top ${CMAKE_MATCH_1})
    if(top IN_LIST HERDBOOK_MERGED_PROGRAMS)
        set(${out} ${top} PARENT_SCOPE)
    endif()
endfunction()

# herdbook_merged_library(<target> <pch> <sources> <depends> <out>)
# Called by herdbook_library() in place of making a compiled library: when the
# folder joins a group, makes <target> the INTERFACE target of that group's
# compiled target, records its sources and dependencies for it, and sets
# <out> ON; otherwise sets <out> OFF and does nothing.
function(herdbook_merged_library target pch sources depends out)
    set(${out} OFF PARENT_SCOPE)
    herdbook_merged_group("${pch}" group)
    if(NOT group OR NOT sources)
        return()
    endif()
    set(compiled ${group}_merged)
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${HERDBOOK_ROOT} ${CMAKE_BINARY_DIR}/generated)
    target_link_libraries(${target} INTERFACE ${depends} ${compiled})
    set_property(GLOBAL APPEND PROPERTY HERDBOOK_MERGED_LIBRARY_${group}_MEMBERS ${target})
    set_property(GLOBAL APPEND PROPERTY HERDBOOK_MERGED_LIBRARY_${group}_SOURCES ${sources})
    set_property(GLOBAL APPEND PROPERTY HERDBOOK_MERGED_LIBRARY_${group}_DEPENDS ${depends})
    get_property(scheduled GLOBAL PROPERTY HERDBOOK_MERGED_LIBRARY_${group}_SCHEDULED)
    if(NOT scheduled)
        set_property(GLOBAL PROPERTY HERDBOOK_MERGED_LIBRARY_${group}_SCHEDULED ON)
        # Made once the group's folder (every folder of the program) is done.
        # (A deferred call reads its arguments when it runs: spelt out now.)
        cmake_language(EVAL CODE
            "cmake_language(DEFER DIRECTORY \"${PROJECT_SOURCE_DIR}/${group}\" CALL herdbook_make_merged_library ${group})")
    endif()
    set(${out} ON PARENT_SCOPE)
endfunction()

function(herdbook_make_merged_library group)
    get_property(members GLOBAL PROPERTY HERDBOOK_MERGED_LIBRARY_${group}_MEMBERS)
    get_property(sources GLOBAL PROPERTY HERDBOOK_MERGED_LIBRARY_${group}_SOURCES)
    get_property(depends GLOBAL PROPERTY HERDBOOK_MERGED_LIBRARY_${group}_DEPENDS)
    # What the folders use outside the group; among themselves they are one target.
    list(REMOVE_DUPLICATES depends)
    list(REMOVE_ITEM depends ${members})
    set(target ${group}_merged)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${HERDBOOK_ROOT} ${CMAKE_BINARY_DIR}/generated)
    target_link_libraries(${target} PUBLIC ${depends})
    herdbook_warnings(${target})
    herdbook_pch(${target} ui)
    herdbook_unity(${target})
    if(HERDBOOK_UNITY)
        math(EXPR size "${HERDBOOK_MERGED_LIBRARY_BATCH} + 1")
        set_target_properties(${target} PROPERTIES UNITY_BUILD_BATCH_SIZE ${size})
    endif()
endfunction()
