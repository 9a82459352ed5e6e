# The layers and who may use whom, checked once every folder is added
# (herdbook_check_layers(), at the end of the top CMakeLists.txt):
#
#   platform/           uses only itself (and runs the tools' generator)
#   common/             uses the platform: the engines, which know no program
#   families/<family>/  uses common/ and the platform: what the programs of one
#                       kind of animal share (cattle: Krave, Goveda, Torvik;
#                       flock: Ovce, Koze)
#   <program>/          uses its own family, common/ and the platform
#
# A use is a link of a target, an #include "<folder>/..." in a source of a
# target (its tests too), or a dictionary file a target's dictionary is made
# from (herdbook_dictionary records each). The configuration stops naming
# every use against the rule, as the sources spell it; after a build the test
# layers_as_built checks the same rule on what the compiler read and the
# linker was given (herdbook_layers_as_built() below). The top-level bench/
# and tests/ folders may set programs side by side and are not checked; a
# folder's own tests/ (and the headers in it) are its layer's and are.

# herdbook_check_layers() also runs the check that no engine names a family's
# column (cmake/FamilyColumns.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/FamilyColumns.cmake)

set(HERDBOOK_PROGRAMS krave goveda ovce koze svinje konji torvik)
set(HERDBOOK_FAMILIES cattle flock)
# Each program's family; a program not named here has none.
set(HERDBOOK_FAMILY_OF_krave cattle)
set(HERDBOOK_FAMILY_OF_goveda cattle)
set(HERDBOOK_FAMILY_OF_torvik cattle)
set(HERDBOOK_FAMILY_OF_ovce flock)
set(HERDBOOK_FAMILY_OF_koze flock)

# The layer of a path inside the project: "platform", "tools", "common",
# "family:<name>", "program:<name>", or "" for a folder the rule leaves alone.
function(herdbook_layer_of path out)
    if(IS_ABSOLUTE "${path}")
        file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${path})
    endif()
    set(layer "")
    if(path MATCHES "^(platform|tools|common)(/|$)")
        set(layer ${CMAKE_MATCH_1})
    elseif(path MATCHES "^families/([^/]+)")
        set(layer "family:${CMAKE_MATCH_1}")
    elseif(path MATCHES "^([^/]+)")
        if(CMAKE_MATCH_1 IN_LIST HERDBOOK_PROGRAMS)
            set(layer "program:${CMAKE_MATCH_1}")
        endif()
    endif()
    set(${out} "${layer}" PARENT_SCOPE)
endfunction()

# A use the rule would refuse, declared where it is made, with its reason:
#   herdbook_declare_use(<target> family:<name>|program:<name> "<why>")
# The check then lets `target` use that layer (and only that target).
function(herdbook_declare_use target layer why)
    if(NOT why)
        message(FATAL_ERROR "herdbook_declare_use(${target} ${layer}) needs its reason")
    endif()
    set_property(GLOBAL APPEND PROPERTY HERDBOOK_DECLARED_USES "${target}|${layer}")
endfunction()

# Whether a user in layer `user` may use what lies in layer `used`.
# tools/ (the dictionary generator, the screenshot maker) stands beside the
# layers: the platform runs the generator, the screenshot maker starts a
# program through common/.
function(herdbook_layer_allows user used out)
    set(ok OFF)
    if(used STREQUAL "" OR used STREQUAL user OR used STREQUAL "platform" OR used STREQUAL "tools")
        set(ok ON)
    elseif(used STREQUAL "common")
        if(NOT user STREQUAL "platform")
            set(ok ON)
        endif()
    elseif(used MATCHES "^family:(.*)" AND user MATCHES "^program:(.*)")
        string(REGEX REPLACE "^family:" "" family "${used}")
        string(REGEX REPLACE "^program:" "" program "${user}")
        if(family STREQUAL "${HERDBOOK_FAMILY_OF_${program}}")
            set(ok ON)
        endif()
    endif()
    set(${out} ${ok} PARENT_SCOPE)
endfunction()

# Every target made in `dir` and the folders below it.
function(herdbook_targets_below dir out)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(sub ${subdirs})
        herdbook_targets_below(${sub} below)
        list(APPEND targets ${below})
    endforeach()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()

# What a herdbook_dictionary() call of namespace `ns` reads, and where the
# generated headers (<ns>_dict/...) come from, for the check.
function(herdbook_record_dictionary_reads target ns)
    set_property(GLOBAL PROPERTY HERDBOOK_DICTIONARY_DIR_${ns} ${CMAKE_CURRENT_SOURCE_DIR})
    set_property(GLOBAL APPEND PROPERTY HERDBOOK_DICTIONARY_NAMESPACES ${ns})
    foreach(file ${ARGN})
        get_filename_component(abs ${file} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
        set_property(GLOBAL APPEND PROPERTY HERDBOOK_DICTIONARY_READS "${CMAKE_CURRENT_SOURCE_DIR}|${target}|${abs}")
    endforeach()
endfunction()

# The names a list of link items can link: each plain item, and every name
# inside a generator expression ($<BUILD_INTERFACE:x>, $<$<CONFIG:Debug>:x>,
# $<LINK_ONLY:x>, ...), whichever way the expression would resolve. A
# namespaced name (an alias, krave::registry) stays whole.
function(herdbook_link_names items out)
    set(names)
    foreach(item IN LISTS items)
        if(item MATCHES "\\$<")
            string(REPLACE "::" "_HERDBOOK_SCOPE_" item "${item}")
            string(REGEX REPLACE "[$<>:,;]" ";" words "${item}")
            list(TRANSFORM words REPLACE "_HERDBOOK_SCOPE_" "::")
            list(APPEND names ${words})
        else()
            list(APPEND names ${item})
        endif()
    endforeach()
    list(REMOVE_ITEM names "")
    set(${out} ${names} PARENT_SCOPE)
endfunction()

# The rule as the build resolves it, for the check after a build
# (scripts/layersasbuilt.py, CTest `layers_as_built`): written at generation to
# ${CMAKE_BINARY_DIR}/layers_as_built-<config>.txt, a record a line, its
# fields apart by tabs:
#   folder <path> <layer>        the layer of a folder of the tree (the deepest
#                                one a path lies in gives its layer)
#   generated <ns>_dict <layer>  the layer of a generated dictionary's headers
#   allows <user> <used>         each pair of layers the rule lets through
#   target <name> <layer>        each target made in the tree, with its layer
#   declared <target> <layer>    each herdbook_declare_use()
#   alias <name> <target>        each alias a link of the tree can name
#   links <target> <names>       the target's links (its own and its
#                                interface's), generator expressions evaluated
# The configuration's own check reads what the sources spell; this reads what
# the compiler and the linker were given.
function(herdbook_layers_as_built)
    herdbook_targets_below(${PROJECT_SOURCE_DIR} targets)
    set(tab "\t")
    set(lines "# The layers as this build resolves them (cmake/Layers.cmake), read by scripts/layersasbuilt.py.")
    file(GLOB top LIST_DIRECTORIES true RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/*)
    set(layers)
    foreach(folder IN LISTS top)
        if(NOT IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${folder})
            continue()
        endif()
        herdbook_layer_of(${folder} layer)
        if(layer)
            list(APPEND lines "folder${tab}${folder}${tab}${layer}")
            list(APPEND layers ${layer})
        endif()
        # A folder below that lies in another layer than its parent (a family).
        file(GLOB below LIST_DIRECTORIES true RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/${folder}/*)
        foreach(sub IN LISTS below)
            herdbook_layer_of(${sub} sublayer)
            if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${sub} AND NOT sublayer STREQUAL layer)
                list(APPEND lines "folder${tab}${sub}${tab}${sublayer}")
                list(APPEND layers ${sublayer})
            endif()
        endforeach()
    endforeach()
    get_property(namespaces GLOBAL PROPERTY HERDBOOK_DICTIONARY_NAMESPACES)
    list(REMOVE_DUPLICATES namespaces)
    foreach(ns IN LISTS namespaces)
        get_property(made GLOBAL PROPERTY HERDBOOK_DICTIONARY_DIR_${ns})
        herdbook_layer_of("${made}" layer)
        list(APPEND lines "generated${tab}${ns}_dict${tab}${layer}")
    endforeach()
    list(REMOVE_ITEM layers "")
    list(REMOVE_DUPLICATES layers)
    foreach(user IN LISTS layers)
        foreach(used IN LISTS layers)
            herdbook_layer_allows("${user}" "${used}" ok)
            if(ok)
                list(APPEND lines "allows${tab}${user}${tab}${used}")
            endif()
        endforeach()
    endforeach()
    get_property(uses GLOBAL PROPERTY HERDBOOK_DECLARED_USES)
    foreach(use IN LISTS uses)
        string(REPLACE "|" "${tab}" use "${use}")
        list(APPEND lines "declared${tab}${use}")
    endforeach()
    set(aliases)
    foreach(target IN LISTS targets)
        get_target_property(dir ${target} SOURCE_DIR)
        herdbook_layer_of(${dir} layer)
        list(APPEND lines "target${tab}${target}${tab}${layer}")
        get_target_property(type ${target} TYPE)
        if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|INTERFACE_LIBRARY|EXECUTABLE)$")
            continue()
        endif()
        set(evaluated)
        foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
            get_target_property(items ${target} ${property})
            if(items)
                list(APPEND evaluated "$<TARGET_GENEX_EVAL:${target},$<TARGET_PROPERTY:${target},${property}>>")
                herdbook_link_names("${items}" names)
                foreach(name IN LISTS names)
                    if(TARGET "${name}")
                        get_target_property(aliased ${name} ALIASED_TARGET)
                        if(aliased)
                            list(APPEND aliases "alias${tab}${name}${tab}${aliased}")
                        endif()
                    endif()
                endforeach()
            endif()
        endforeach()
        if(evaluated)
            list(JOIN evaluated "$<SEMICOLON>" evaluated)
            list(APPEND lines "links${tab}${target}${tab}${evaluated}")
        endif()
    endforeach()
    list(REMOVE_DUPLICATES aliases)
    list(APPEND lines ${aliases})
    list(JOIN lines "\n" content)
    file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/layers_as_built-$<CONFIG>.txt CONTENT "${content}\n")
endfunction()

function(herdbook_check_layers)
    herdbook_layers_as_built()
    herdbook_targets_below(${PROJECT_SOURCE_DIR} targets)
    get_property(uses GLOBAL PROPERTY HERDBOOK_DECLARED_USES)
    set(refused)
    foreach(target ${targets})
        get_target_property(dir ${target} SOURCE_DIR)
        herdbook_layer_of(${dir} user)
        if(user STREQUAL "")
            continue()
        endif()
        set(declared)
        foreach(use IN LISTS uses)
            if(use MATCHES "^${target}\\|(.*)")
                list(APPEND declared ${CMAKE_MATCH_1})
            endif()
        endforeach()
        # Links.
        get_target_property(links ${target} LINK_LIBRARIES)
        get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
        herdbook_link_names("${links};${interface}" linked)
        foreach(link IN LISTS linked)
            if(NOT TARGET "${link}")
                continue()
            endif()
            get_target_property(aliased ${link} ALIASED_TARGET)
            if(aliased)
                set(link ${aliased})
            endif()
            get_target_property(imported ${link} IMPORTED)
            if(imported)
                continue()
            endif()
            get_target_property(linkdir ${link} SOURCE_DIR)
            herdbook_layer_of(${linkdir} used)
            herdbook_layer_allows("${user}" "${used}" ok)
            if(NOT ok AND NOT used IN_LIST declared)
                list(APPEND refused "  ${target} (${user}) links ${link} (${used})")
            endif()
        endforeach()
        # Includes.
        get_target_property(sources ${target} SOURCES)
        foreach(source IN LISTS sources)
            if(NOT IS_ABSOLUTE "${source}")
                set(source ${dir}/${source})
            endif()
            if(NOT source MATCHES "\\.(h|cpp)$" OR NOT EXISTS ${source})
                continue()
            endif()
            file(RELATIVE_PATH inside ${PROJECT_SOURCE_DIR} ${source})
            if(inside MATCHES "^\\.\\.")
                continue()
            endif()
            # Quoted or in angle brackets, from the project's root or relative
            # to the source ("../", "./../"): each is the file it names.
            file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][a-z_.]+/")
            get_filename_component(sourcedir ${source} DIRECTORY)
            foreach(line IN LISTS includes)
                string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]+)[\">].*" "\\1" header "${line}")
                if(header MATCHES "^\\.")
                    get_filename_component(named ${header} ABSOLUTE BASE_DIR ${sourcedir})
                    file(RELATIVE_PATH header ${PROJECT_SOURCE_DIR} ${named})
                endif()
                if(header MATCHES "^([a-z_]+)_dict/")
                    # a generated dictionary: the layer of the folder that makes it
                    get_property(made GLOBAL PROPERTY HERDBOOK_DICTIONARY_DIR_${CMAKE_MATCH_1})
                    herdbook_layer_of("${made}" used)
                else()
                    herdbook_layer_of("${header}" used)
                endif()
                herdbook_layer_allows("${user}" "${used}" ok)
                if(NOT ok AND NOT used IN_LIST declared)
                    list(APPEND refused "  ${inside} (${user}) includes ${header} (${used})")
                endif()
            endforeach()
        endforeach()
    endforeach()
    # Dictionary files.
    get_property(reads GLOBAL PROPERTY HERDBOOK_DICTIONARY_READS)
    foreach(read IN LISTS reads)
        string(REPLACE "|" ";" parts "${read}")
        list(GET parts 0 dir)
        list(GET parts 1 target)
        list(GET parts 2 file)
        herdbook_layer_of(${dir} user)
        if(user STREQUAL "")
            continue()
        endif()
        herdbook_layer_of(${file} used)
        herdbook_layer_allows("${user}" "${used}" ok)
        if(NOT ok AND NOT "${target}|${used}" IN_LIST uses)
            file(RELATIVE_PATH shown ${PROJECT_SOURCE_DIR} ${file})
            list(APPEND refused "  ${target} (${user}) reads ${shown} (${used})")
        endif()
    endforeach()
    if(refused)
        list(REMOVE_DUPLICATES refused)
        list(JOIN refused "\n" lines)
        message(FATAL_ERROR "A use across the layers (what two programs of one kind share moves to their family "
            "in families/, what programs of different kinds share to common/):\n${lines}")
    endif()
    herdbook_check_family_columns()
endfunction()
