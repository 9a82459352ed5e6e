# No engine names a family's column: scripts/familycolumns.py lists the
# columns only one family's programs declare in their dictionaries (read from
# the .dict files, so nothing has to be built first) and every line of a
# source under common/ (its tests left out) whose SQL, or whose default of a
# field or column role, names one. An engine takes such a column from the
# program, through its profile or roles; code that only one family runs lives
# in families/<family>/.
#
# The hits not moved yet are listed in cmake/familycolumns-pending.txt, a file
# and a column a line with the reason it is still there. The configuration
# stops naming each hit the list does not hold, and each listed one that no
# longer occurs (take it off the list), so the list only shrinks.
# herdbook_check_family_columns() runs from herdbook_check_layers(), at each
# configuration: a new build tree, or a change to a CMakeLists.txt, a .dict
# file, the script or the list (a source's change alone configures nothing:
# run the script, or configure again).
set(HERDBOOK_FAMILY_COLUMNS_PENDING ${CMAKE_CURRENT_LIST_DIR}/familycolumns-pending.txt)

function(herdbook_check_family_columns)
    find_package(Python3 COMPONENTS Interpreter QUIET)
    if(NOT Python3_Interpreter_FOUND)
        message(WARNING "No Python 3: the engines are not checked for a family's columns")
        return()
    endif()
    set(script ${PROJECT_SOURCE_DIR}/scripts/familycolumns.py)
    set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
        ${script} ${HERDBOOK_FAMILY_COLUMNS_PENDING})
    execute_process(
        COMMAND ${Python3_EXECUTABLE} ${script} --root ${PROJECT_SOURCE_DIR} --pending ${HERDBOOK_FAMILY_COLUMNS_PENDING}
        RESULT_VARIABLE failed OUTPUT_VARIABLE found ERROR_VARIABLE errors)
    if(failed)
        string(STRIP "${found}${errors}" found)
        string(REPLACE "\n" "\n  " found "${found}")
        message(FATAL_ERROR "An engine of common/ names a family's column (give it through the engine's profile "
            "or roles, or move the code to the family in families/), or cmake/familycolumns-pending.txt lists "
            "one no longer named (take it off the list):\n  ${found}")
    endif()
endfunction()
