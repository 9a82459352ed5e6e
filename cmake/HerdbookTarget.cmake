# One helper creates every library target of the project.
#
#   herdbook_library(<target>
#       [DEPENDS <targets...>]        libraries this one uses (public)
#       [TEST_DEPENDS <targets...>]   extra libraries for its tests
#       [SOURCES <files...>]          extra sources, e.g. generated ones
#       [PCH core|ui]                 its precompiled headers (default ui; see below)
#   )
#
# The sources are the *.cpp and *.h files of the calling directory and of its
# sub-folders other than tests/, bench/ and a sub-folder with a CMakeLists.txt
# of its own (a target of its own); the tests are tests/*.cpp, built into
# <target>_tests, and <sub>/tests/*.cpp of a sub-folder into <target>_<sub>_tests,
# registered with CTest test by test.
#
#   herdbook_test_support(<target> <library> <folder>)
#
# A static library of what the tests of several layers share: the *.cpp and *.h
# of <folder>, headers included by name, linked with <library> and GoogleTest.
# Built only with the tests; name it in a library's TEST_DEPENDS.

set(HERDBOOK_ROOT ${CMAKE_CURRENT_LIST_DIR}/..)

function(herdbook_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    # A designated initializer leaves the members it does not name at their
    # defaults, as the profiles and declarations mean it to; GCC (unlike
    # clang) counts each of them as a missing initializer.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${target} PRIVATE -Wno-missing-field-initializers)
    endif()
    if(HERDBOOK_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
        # GCC's optimiser takes the unset members of a std::optional moved in
        # an inlined copy for values read uninitialised (GCC 12 at -O2 and
        # over): still said, but no error.
        if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
            target_compile_options(${target} PRIVATE -Wno-error=maybe-uninitialized)
        endif()
    endif()
endfunction()

function(herdbook_test_support target library folder)
    if(NOT HERDBOOK_TESTS)
        return()
    endif()
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${folder})
    # Widgets as the test programs have them, for their precompiled headers.
    target_link_libraries(${target} PUBLIC ${library} GTest::gtest Qt6::Widgets)
    herdbook_warnings(${target})
    herdbook_pch(${target} tests)
    herdbook_unity(${target} TESTS)
endfunction()

# Debug information of the tests. The libraries keep line tables
# (HERDBOOK_DEBUG_INFO: a backtrace through the program's code names its files
# and lines, also under a test program); the test programs, their support
# libraries and their header set get none (-g0): a test's failure names its
# file and line without it, and the merged test programs' batches compile 5 to
# 10 % cheaper. -DHERDBOOK_TEST_DEBUG=-g1 gives the tests line tables again,
# -g full information for a debugger.
set(HERDBOOK_TEST_DEBUG -g0 CACHE STRING "Debug information of the test programs (-g0 none, -g1 line tables, -g full)")

function(herdbook_test_debug target)
    if(CMAKE_BUILD_TYPE MATCHES "^(Debug|RelWithDebInfo)$" AND HERDBOOK_TEST_DEBUG)
        target_compile_options(${target} PRIVATE ${HERDBOOK_TEST_DEBUG})
    endif()
endfunction()

# Precompiled headers: three header sets (five with clang, below), each
# compiled once by a target of its own and reused by every target of its kind, in place of one per target (each
# costs as much as compiling a few sources, and the cache stores each again).
#   core   Qt's value types and the standard library: the layers without widgets
#   ui     the same headers, compiled with the widget layers' definitions
#   tests  the same and GoogleTest: every test program
#   app, apptests  (clang) ui and tests with the platform's most used headers:
#          the targets above the platform (herdbook_pch picks them)
# With GCC the sets are small on purpose: GCC loads the whole set for every
# source it compiles, and with debug information a set with Qt's widgets (200 MB
# and more) costs more to load than it saves in parsing. Clang's sets are wider
# (below). A target reusing a set must
# have every definition of the target that made it and the same options (all get
# herdbook_warnings()); GCC refuses the set otherwise, and -Winvalid-pch with
# -Werror stops the build.
option(HERDBOOK_PCH "Precompile the common headers" ON)
set(HERDBOOK_PCH_core
    <QtCore/QString> <QtCore/QStringList> <QtCore/QByteArray> <QtCore/QVariant>
    <QtCore/QList> <QtCore/QHash> <QtCore/QSet> <QtCore/QObject> <QtCore/QDate>
    <QtCore/QDir> <QtCore/QFile> <QtCore/QFileInfo> <QtCore/QTimer> <QtCore/QPointer>
    <algorithm> <functional> <memory> <optional> <vector>)
set(HERDBOOK_PCH_ui ${HERDBOOK_PCH_core})
# Clang reads a set lazily, only the declarations a source uses, so a set with
# the widgets and GoogleTest's mocks costs a source little to load; it saves
# parsing them in every batch (a tenth to a third of a batch, docs/build.md).
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    list(APPEND HERDBOOK_PCH_ui
        <QtCore/QCoreApplication> <QtCore/QDateTime> <QtCore/QRegularExpression>
        <QtGui/QAction> <QtGui/QColor> <QtGui/QPainter> <QtGui/QShortcut> <QtGui/QTextDocument>
        <QtWidgets/QAbstractButton> <QtWidgets/QApplication> <QtWidgets/QCheckBox>
        <QtWidgets/QComboBox> <QtWidgets/QDialog> <QtWidgets/QFormLayout> <QtWidgets/QGridLayout>
        <QtWidgets/QHBoxLayout> <QtWidgets/QLabel> <QtWidgets/QLineEdit> <QtWidgets/QMdiArea>
        <QtWidgets/QMdiSubWindow> <QtWidgets/QMessageBox> <QtWidgets/QPushButton>
        <QtWidgets/QRadioButton> <QtWidgets/QSpinBox> <QtWidgets/QStyle> <QtWidgets/QTabBar>
        <QtWidgets/QTableView> <QtWidgets/QVBoxLayout> <QtWidgets/QWidget>)
    set(HERDBOOK_PCH_tests ${HERDBOOK_PCH_ui} <QtCore/QTemporaryDir> <gtest/gtest.h> <gmock/gmock.h>)
    # The engines, the families and the programs (and their tests) read the
    # platform's most used headers from sets of their own, `app` and
    # `apptests`: parsing them and instantiating their templates was a tenth
    # to a fifth of every batch above the platform. The platform's own
    # targets keep the sets without them, so that no layer of the platform is
    # recorded as reading a layer above it.
    set(HERDBOOK_PCH_platform)
    foreach(header
            core/clippedtext.h core/clock.h core/dataroot.h core/daynumber.h core/picture.h
            data/condition.h data/connection.h data/dialect.h data/error.h data/exec.h
            data/fieldvalue.h data/filterexpression.h data/session.h data/statement.h
            data/tableaccess.h data/tabledef.h data/view.h
            report/columnreport.h report/reportcontroller.h report/reportdefinition.h
            report/reportengine.h report/row.h report/textrenderer.h report/viewreport.h
            ui/appstate.h ui/errormanager.h ui/form/formfield.h ui/form/formwindow.h ui/frame.h
            ui/inimanager.h ui/list/listdeclaration.h ui/list/listwindow.h
            ui/list/recordlistview.h ui/messagebox.h ui/procedure.h ui/procedureregistry.h
            ui/processwindow.h ui/reportui/reportrunner.h ui/windowcontroller.h)
        list(APPEND HERDBOOK_PCH_platform ${HERDBOOK_ROOT}/platform/${header})
    endforeach()
    set(HERDBOOK_PCH_app ${HERDBOOK_PCH_ui} ${HERDBOOK_PCH_platform})
    set(HERDBOOK_PCH_apptests ${HERDBOOK_PCH_tests} ${HERDBOOK_PCH_platform})
else()
    set(HERDBOOK_PCH_tests ${HERDBOOK_PCH_core} <gtest/gtest.h>)
endif()

function(herdbook_pch_set kind)
    if(NOT HERDBOOK_PCH)
        return()
    endif()
    set(target herdbook_pch_${kind})
    set(source ${CMAKE_BINARY_DIR}/pch/${kind}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "// Makes the ${kind} precompiled headers.\n")
    add_library(${target} OBJECT ${source})
    set_target_properties(${target} PROPERTIES AUTOMOC OFF)
    target_link_libraries(${target} PRIVATE ${ARGN})
    herdbook_warnings(${target})
    if(kind MATCHES "tests$")
        herdbook_test_debug(${target})
    endif()
    target_precompile_headers(${target} PRIVATE ${HERDBOOK_PCH_${kind}})
    if(kind MATCHES "^app")
        # The platform's headers, found as the sources above it find them.
        target_include_directories(${target} PRIVATE ${HERDBOOK_ROOT} ${CMAKE_BINARY_DIR}/generated)
    endif()
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        # Clang instantiates the set's templates once, when it makes the set,
        # in place of at the end of every batch that loads it; without its
        # timestamp in the set, the compiler cache can cache the sources that
        # use it.
        set_target_properties(${target} PROPERTIES PCH_INSTANTIATE_TEMPLATES ON)
        target_compile_options(${target} PRIVATE -Xclang -fno-pch-timestamp)
    endif()
endfunction()

# herdbook_pch(<target> core|ui|tests)
# In a build file by file (in batches it is part of the last batch, see
# herdbook_unity_mocs below) the meta-object compiler's collected output
# (mocs_compilation.cpp) is compiled without the set when it is empty: for
# most targets their classes' moc output is included by the sources
# themselves, and loading a set for an empty file
# costs as much as compiling a small source. When a header's moc output is
# included by no source, the collected file holds it (with the header and what
# it includes) and compiles with the set, a third to a fifth faster.
# A target of the tests kind gets the tests' debug information (below), as
# its set has it: GCC refuses a set made with other debug information.
function(herdbook_pch target kind)
    if(DEFINED HERDBOOK_PCH_app AND kind MATCHES "^(ui|tests)$")
        get_target_property(folder ${target} SOURCE_DIR)
        file(RELATIVE_PATH inside ${PROJECT_SOURCE_DIR} ${folder})
        if(NOT inside MATCHES "^(platform|tools|bench)(/|$)")
            if(kind STREQUAL "ui")
                set(kind app)
            else()
                set(kind apptests)
            endif()
        endif()
    endif()
    if(kind MATCHES "tests$")
        herdbook_test_debug(${target})
    endif()
    if(HERDBOOK_PCH)
        target_precompile_headers(${target} REUSE_FROM herdbook_pch_${kind})
        herdbook_moc_collected(${target} collected)
        if(NOT collected)
            set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp
                PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
        endif()
    endif()
endfunction()

# Whether the meta-object compiler collects output for <target>: a header of
# its sources declares a Q_OBJECT, Q_GADGET or Q_NAMESPACE and no source
# includes its moc_<header>.cpp. Read when the build is configured; a guess
# gone stale (a source that includes its moc output since) only costs time.
function(herdbook_moc_collected target out)
    set(${out} OFF PARENT_SCOPE)
    get_target_property(sources ${target} SOURCES)
    get_target_property(dir ${target} SOURCE_DIR)
    set(declaring)
    set(included)
    foreach(source ${sources})
        if(NOT IS_ABSOLUTE ${source})
            set(source ${dir}/${source})
        endif()
        if(NOT EXISTS ${source})
            continue()
        endif()
        if(source MATCHES "\\.h$")
            file(STRINGS ${source} macros REGEX "^[ \t]*Q_(OBJECT|GADGET|NAMESPACE)")
            if(macros)
                get_filename_component(stem ${source} NAME_WE)
                list(APPEND declaring ${stem})
            endif()
        elseif(source MATCHES "\\.cpp$")
            file(STRINGS ${source} includes REGEX "#[ \t]*include[ \t]+\"moc_")
            list(APPEND included ${includes})
        endif()
    endforeach()
    foreach(stem ${declaring})
        if(NOT "${included}" MATCHES "moc_${stem}\\.cpp")
            set(${out} ON PARENT_SCOPE)
            return()
        endif()
    endforeach()
endfunction()

# Unity builds: a target's sources compiled a few at a time as one translation
# unit, which parses the headers they share once. File-local names (an unnamed
# namespace's, a static function's) must then differ between the sources of one
# target. A source that still shares such a name with another is kept out of the
# batches: it is listed in HERDBOOK_UNITY_SKIP below (relative to the source
# tree), until the name is changed. On by default: every translation unit loads
# a precompiled header set, which costs seconds on its own, so a clean build
# takes far less compiler time in batches (README, "Build time").
# -DHERDBOOK_UNITY=OFF compiles file by file.
# In a batch every source but the first is an included file, so GCC takes a
# file-local type used by a class of that source (a test fixture in an unnamed
# namespace, a Private struct) for a header's; that warning is for headers and
# stays on in builds file by file.
# Batch size: what a batch saves is the headers its sources share (parsed once)
# and the inline functions and templates they use (compiled once), so a
# library's sources go up to 256 to a batch, which is one batch for every
# library (the largest, the small ruminants' family, has about 140 sources:
# under 1 GB for clang in one batch; at 128 a batch its last ten sources cost
# 7 compiler seconds in a batch of their own), and a test program's 16 (the
# largest programs have about that many; a test batch takes more memory,
# GoogleTest's templates with the widgets). On two CPUs both are busy from the
# first minute of a clean build to the last, so a batch split in two only adds
# the headers and templates its halves both compile.
option(HERDBOOK_UNITY "Compile each target's sources in batches" ON)
set(HERDBOOK_UNITY_BATCH 256 CACHE STRING "Sources per unity batch of a library")
set(HERDBOOK_UNITY_TEST_BATCH 16 CACHE STRING "Sources per unity batch of a test program")
# A merged test program (herdbook_merged_tests below) is one batch up to 96
# sources: its folders' headers and templates are compiled once. User + system
# seconds of each program whole against in batches of 24 (docs/build.md):
# Krave's 93 sources 79.6 against 94.0, the six programs 366 against 418; in
# two batches Krave's took 89.5. Krave's one batch takes 1.39 GB of the
# compiler's memory, about 15 MB a source; over 96 a program is split into
# batches of about equal size, so that none needs much over 1.4 GB beside the
# other builds. The folders of a batch must not share a file-local name.
set(HERDBOOK_MERGED_TEST_BATCH 96 CACHE STRING "Most sources in one batch of a merged test program")

# None today: every source compiles in its target's batches.
set(HERDBOOK_UNITY_SKIP)

# The meta-object compiler's collected output of a target in batches
# (mocs_compilation.cpp: the moc output of the headers no source includes) is
# compiled in the target's last batch, in place of a translation unit of its
# own: a source of the target (<target>_mocs.cpp in its build folder) includes
# it, and the collected file itself is not compiled. A batch has parsed the
# headers whose moc output it holds already, so that output costs only its own
# code (alone it was 0.5 s for an empty file and 2 to 10 s for a library's
# collected headers). The batches take one source more, so that the included
# file never makes a batch of its own.
function(herdbook_unity_mocs target)
    get_target_property(automoc ${target} AUTOMOC)
    if(NOT automoc)
        return()
    endif()
    get_target_property(dir ${target} BINARY_DIR)
    set(collected ${dir}/${target}_autogen/mocs_compilation.cpp)
    set(wrapper ${dir}/${target}_mocs.cpp)
    file(CONFIGURE OUTPUT ${wrapper} CONTENT
        "// The meta-object compiler's collected output of ${target}, compiled in its last batch.\n#include \"${collected}\"\n")
    target_sources(${target} PRIVATE ${wrapper})
    set_source_files_properties(${wrapper} TARGET_DIRECTORY ${target} PROPERTIES SKIP_AUTOGEN ON)
    set_source_files_properties(${collected} TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
endfunction()

# herdbook_unity(<target> [TESTS]): TESTS for a test program's batch size.
function(herdbook_unity target)
    if(HERDBOOK_UNITY)
        set(size ${HERDBOOK_UNITY_BATCH})
        if(ARGV1 STREQUAL "TESTS")
            set(size ${HERDBOOK_UNITY_TEST_BATCH})
        endif()
        herdbook_unity_mocs(${target})
        math(EXPR size "${size} + 1")
        foreach(file ${HERDBOOK_UNITY_SKIP})
            set_source_files_properties(${CMAKE_SOURCE_DIR}/${file} TARGET_DIRECTORY ${target}
                PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
        endforeach()
        set_target_properties(${target} PROPERTIES
            UNITY_BUILD ON UNITY_BUILD_MODE BATCH UNITY_BUILD_BATCH_SIZE ${size})
        if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
            target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
        endif()
    endif()
endfunction()

# Test programs under CTest: each program one CTest test by default, all of its
# tests in one process, which prints only what failed (GoogleTest's brief
# output). A test in a process of its own costs four to five times the
# processor time: the program's start, its widgets and its first database are
# paid again for each test. A program with many tests that wait (every window
# of a program opened in turn) runs in SHARDS parts, each a CTest test of its
# own (GoogleTest's sharding), so that the parts share the CPUs. Give an odd
# number: GoogleTest deals the tests out to the parts in turn, and a test run
# on both engines is two tests in a row, so with an even number every case on
# PostgreSQL (the dearer) falls into the odd parts (Krave's four were 36 to 83 s).
# GTEST_FILTER in the environment chooses tests inside the programs
# (GTEST_FILTER='*Picture*' ./test.sh -R platform_report).
# -DHERDBOOK_TEST_EACH=ON registers every test apart (ctest -R <test name>), in
# a process of its own.
#
#   herdbook_register_tests(<test program> [SHARDS <n>])
option(HERDBOOK_TEST_EACH "Register every test apart with CTest" OFF)

function(herdbook_register_tests name)
    cmake_parse_arguments(HB "" "SHARDS" "" ${ARGN})
    if(HERDBOOK_TEST_EACH)
        gtest_discover_tests(${name}
            DISCOVERY_MODE PRE_TEST
            PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 600)
        return()
    endif()
    if(NOT HB_SHARDS)
        set(HB_SHARDS 1)
    endif()
    # The bigger programs first (by their sources), so that the CPUs end together.
    get_target_property(sources ${name} SOURCES)
    list(LENGTH sources cost)
    if(HB_SHARDS EQUAL 1)
        add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
        set_tests_properties(${name} PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 1800 COST ${cost})
        return()
    endif()
    math(EXPR last "${HB_SHARDS} - 1")
    foreach(shard RANGE ${last})
        add_test(NAME ${name}_${shard} COMMAND ${name} --gtest_brief=1)
        set_tests_properties(${name}_${shard} PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;GTEST_TOTAL_SHARDS=${HB_SHARDS};GTEST_SHARD_INDEX=${shard}"
            TIMEOUT 1800 COST ${cost})
    endforeach()
endfunction()

# The whole-program tests of a program: its menu walk and every window it
# registers, from the shared sources in common/frame/tests/wholeprogram, over
# the program's own sources that say what it is (programUnderTest()) and hold
# its small organisation database.
#   herdbook_program_tests(<target> PROGRAM <the program's library> SOURCES ... [SHARDS n])
function(herdbook_program_tests name)
    cmake_parse_arguments(HB "" "PROGRAM;SHARDS" "SOURCES" ${ARGN})
    set(shared ${CMAKE_SOURCE_DIR}/common/frame/tests/wholeprogram)
    add_executable(${name} ${shared}/main.cpp ${shared}/menuwalk_test.cpp ${shared}/rights_test.cpp ${shared}/windows_test.cpp
        ${shared}/failures_test.cpp ${shared}/signbuttons_test.cpp
        ${HB_SOURCES})
    target_include_directories(${name} PRIVATE ${shared} ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE ${HB_PROGRAM} platform_ui_testsupport platform_data_testsupport
        Qt6::Test GTest::gtest)
    target_compile_definitions(${name} PRIVATE HERDBOOK_TEST_DATA="${CMAKE_SOURCE_DIR}/platform/ui/tests/support")
    herdbook_warnings(${name})
    herdbook_pch(${name} tests)
    if(HB_SHARDS)
        herdbook_register_tests(${name} SHARDS ${HB_SHARDS})
    else()
        herdbook_register_tests(${name})
    endif()
endfunction()

function(herdbook_add_tests name dir target extra)
    if(NOT IS_DIRECTORY ${dir})
        return()
    endif()
    # A tests folder that holds only helpers other tests include makes no
    # program of its own.
    file(GLOB test_sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    if(NOT test_sources)
        return()
    endif()
    # A folder of a merged test program (herdbook_merged_tests) gives it its
    # sources and its libraries in place of making a program.
    get_property(merged GLOBAL PROPERTY HERDBOOK_MERGED_INTO_${dir})
    if(merged)
        set_property(GLOBAL APPEND PROPERTY HERDBOOK_MERGED_${merged}_FOLDERS ${dir})
        set_property(GLOBAL APPEND PROPERTY HERDBOOK_MERGED_${merged}_LIBRARIES ${target} ${extra})
        # A program with folders outside the directory that named it is made
        # at the end of the directory that adds its last folder.
        get_property(late GLOBAL PROPERTY HERDBOOK_MERGED_${merged}_LATE)
        get_property(folders GLOBAL PROPERTY HERDBOOK_MERGED_${merged}_FOLDERS)
        get_property(declared GLOBAL PROPERTY HERDBOOK_MERGED_${merged}_DECLARED)
        list(LENGTH folders found)
        list(LENGTH declared wanted)
        if(late AND found EQUAL wanted)
            get_property(shards GLOBAL PROPERTY HERDBOOK_MERGED_${merged}_SHARDS)
            cmake_language(EVAL CODE "cmake_language(DEFER CALL herdbook_make_merged_tests ${merged} ${shards})")
        endif()
        return()
    endif()
    file(GLOB test_headers CONFIGURE_DEPENDS ${dir}/*.h)
    list(APPEND test_sources ${test_headers})
    add_executable(${name} ${test_sources})
    target_link_libraries(${name} PRIVATE ${target} ${extra} GTest::gtest GTest::gmock herdbook_testmain)
    target_compile_definitions(${name} PRIVATE HERDBOOK_TEST_DATA="${dir}/data")
    # Qt's test library defines the build folder into every source of a program
    # that links it, which would make the compiler cache miss each source in
    # every other build folder; the tests look for their data in the sources.
    set_target_properties(${name} PROPERTIES QT_TESTCASE_BUILDDIR ${CMAKE_CURRENT_SOURCE_DIR})
    herdbook_warnings(${name})
    herdbook_pch(${name} tests)
    herdbook_unity(${name} TESTS)
    herdbook_register_tests(${name})
endfunction()

# Merged test programs: the tests folders of several libraries of one program
# (or layer) built into one test program, in one batch (a few for the largest). What a test
# batch costs is mostly the project's headers its sources share and the
# templates they instantiate, which the precompiled headers do not hold, so
# that the folders' sources compile in one batch in far less time than in a
# batch each, and the program is linked once (docs/build.md, "Test programs").
#
#   herdbook_merged_tests(<name> FOLDERS <folders...> [SHARDS <n>] [SOURCES <files...>])
#
# FOLDERS are relative to the calling directory, each one whose tests/ a
# herdbook_library() of the calling directory or below would make a program of
# (`admin`, `registry/reviews`; `.` for the calling directory's own), or of a
# directory added after it (`../ui`: the platform's layers are sibling
# folders). Call it before those libraries are added; the program is made once
# the calling directory is done, or, when a folder lies outside it, once the
# directory that adds the last folder is done, linked with every library the
# folders' programs would have had. SOURCES (relative to the calling
# directory) are compiled into the program too, a .cpp below a folder's
# tests/ in that folder's batch (one that declares no Qt object: the batch
# includes it without its being a source of the program, so that another
# target of its folder still compiles it). Each folder's sources keep their
# own HERDBOOK_TEST_DATA: the batches are written here, each redefining it
# before a folder's sources (built file by file, each source has it as a definition of its own). The
# sources are still the program's (their meta-object output, a .moc they
# include, is made as before), marked as included by the batches.
# File-local names (an unnamed namespace's, a static function's, a fixture's,
# a type alias's) and GoogleTest's suite names must then differ between the
# folders, and a using-directive at file scope reaches every source after it:
# a name two of the namespaces it brings in declare is then ambiguous.
# SHARDS as for herdbook_register_tests().
function(herdbook_merged_tests name)
    if(NOT HERDBOOK_TESTS)
        return()
    endif()
    cmake_parse_arguments(HB "" "SHARDS" "FOLDERS;SOURCES" ${ARGN})
    set(outside OFF)
    foreach(folder ${HB_FOLDERS})
        get_filename_component(dir ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/tests ABSOLUTE)
        if(NOT IS_DIRECTORY ${dir})
            message(FATAL_ERROR "herdbook_merged_tests(${name}): ${folder} has no tests folder")
        endif()
        set_property(GLOBAL PROPERTY HERDBOOK_MERGED_INTO_${dir} ${name})
        file(RELATIVE_PATH inside ${CMAKE_CURRENT_SOURCE_DIR} ${dir})
        if(inside MATCHES "^\\.\\./")
            set(outside ON)
        endif()
    endforeach()
    set(extra)
    foreach(source ${HB_SOURCES})
        get_filename_component(source ${CMAKE_CURRENT_SOURCE_DIR}/${source} ABSOLUTE)
        list(APPEND extra ${source})
    endforeach()
    set_property(GLOBAL PROPERTY HERDBOOK_MERGED_${name}_DECLARED ${HB_FOLDERS})
    set_property(GLOBAL PROPERTY HERDBOOK_MERGED_${name}_SOURCES ${extra})
    set_property(GLOBAL PROPERTY HERDBOOK_MERGED_${name}_SHARDS ${HB_SHARDS})
    if(outside)
        # Made by herdbook_add_tests() at the end of the directory that adds
        # its last folder; that it was made is checked once every directory is done.
        set_property(GLOBAL PROPERTY HERDBOOK_MERGED_${name}_LATE ON)
        cmake_language(EVAL CODE
            "cmake_language(DEFER DIRECTORY \"${PROJECT_SOURCE_DIR}\" CALL herdbook_check_merged_tests ${name})")
        return()
    endif()
    # A deferred call reads its arguments when it runs: they are spelt out now.
    cmake_language(EVAL CODE "cmake_language(DEFER CALL herdbook_make_merged_tests ${name} ${HB_SHARDS})")
endfunction()

function(herdbook_check_merged_tests name)
    if(NOT TARGET ${name})
        get_property(declared GLOBAL PROPERTY HERDBOOK_MERGED_${name}_DECLARED)
        get_property(folders GLOBAL PROPERTY HERDBOOK_MERGED_${name}_FOLDERS)
        message(FATAL_ERROR "herdbook_merged_tests(${name}): folders named (${declared}), "
            "made by a library: ${folders}")
    endif()
endfunction()

function(herdbook_make_merged_tests name)
    set(shards ${ARGN})
    get_property(folders GLOBAL PROPERTY HERDBOOK_MERGED_${name}_FOLDERS)
    get_property(libraries GLOBAL PROPERTY HERDBOOK_MERGED_${name}_LIBRARIES)
    get_property(declared GLOBAL PROPERTY HERDBOOK_MERGED_${name}_DECLARED)
    get_property(extra GLOBAL PROPERTY HERDBOOK_MERGED_${name}_SOURCES)
    list(LENGTH declared wanted)
    list(LENGTH folders found)
    if(NOT found EQUAL wanted)
        message(FATAL_ERROR "herdbook_merged_tests(${name}): ${wanted} folders named (${declared}), "
            "${found} made by a library of ${CMAKE_CURRENT_SOURCE_DIR} (${folders})")
    endif()
    list(REMOVE_DUPLICATES libraries)
    set(sources)
    set(units)
    set(batched)
    set(extra_cpp)
    foreach(source ${extra})
        if(source MATCHES "\\.cpp$")
            list(APPEND extra_cpp ${source})
        else()
            list(APPEND sources ${source})
        endif()
    endforeach()
    foreach(dir ${folders})
        file(GLOB cpp CONFIGURE_DEPENDS ${dir}/*.cpp)
        file(GLOB headers CONFIGURE_DEPENDS ${dir}/*.h)
        list(APPEND sources ${cpp} ${headers})
        # The named sources below the folder come in its batch after its own.
        foreach(source ${extra_cpp})
            string(FIND "${source}" "${dir}/" at)
            if(at EQUAL 0)
                list(APPEND cpp ${source})
            endif()
        endforeach()
        foreach(source ${cpp})
            list(APPEND units "${dir}|${source}")
        endforeach()
        list(APPEND batched ${cpp})
    endforeach()
    foreach(source ${extra_cpp})
        if(NOT source IN_LIST batched)
            message(FATAL_ERROR "herdbook_merged_tests(${name}): ${source} is below none of its folders' tests")
        endif()
    endforeach()
    # In batches the named sources are included by a batch and are no sources
    # of the program, so that another target of their folder (which shares
    # their properties) still compiles them; file by file they are its sources.
    if(NOT HERDBOOK_UNITY)
        list(APPEND sources ${extra_cpp})
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${libraries} GTest::gtest GTest::gmock herdbook_testmain)
    set_target_properties(${name} PROPERTIES QT_TESTCASE_BUILDDIR ${CMAKE_CURRENT_SOURCE_DIR})
    herdbook_warnings(${name})
    herdbook_pch(${name} tests)
    if(NOT HERDBOOK_UNITY)
        foreach(unit ${units})
            string(REPLACE "|" ";" unit "${unit}")
            list(GET unit 0 dir)
            list(GET unit 1 source)
            set_source_files_properties(${source} PROPERTIES
                COMPILE_DEFINITIONS "HERDBOOK_TEST_DATA=\"${dir}/data\"")
        endforeach()
    else()
        # As few batches as HERDBOOK_MERGED_TEST_BATCH sources a batch
        # allow, of about equal size, in the folders' order; the meta-object
        # compiler's collected output in the last.
        set(batches)
        set(text)
        set(current "")
        list(LENGTH units total)
        set(left ${total})
        math(EXPR parts "(${total} + ${HERDBOOK_MERGED_TEST_BATCH} - 1) / ${HERDBOOK_MERGED_TEST_BATCH}")
        foreach(unit ${units})
            string(REPLACE "|" ";" unit "${unit}")
            list(GET unit 0 dir)
            list(GET unit 1 source)
            if(NOT dir STREQUAL current)
                string(APPEND text "#undef HERDBOOK_TEST_DATA\n#define HERDBOOK_TEST_DATA \"${dir}/data\"\n")
                set(current ${dir})
            endif()
            string(APPEND text "#include \"${source}\"\n")
            if(NOT source IN_LIST extra_cpp)
                set_source_files_properties(${source} PROPERTIES HEADER_FILE_ONLY ON)
            endif()
            math(EXPR left "${left} - 1")
            if(left EQUAL 0)
                get_target_property(automoc ${name} AUTOMOC)
                if(automoc)
                    set(collected ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/mocs_compilation.cpp)
                    string(APPEND text "#include \"${collected}\"\n")
                    set_source_files_properties(${collected} PROPERTIES HEADER_FILE_ONLY ON)
                endif()
            endif()
            list(LENGTH batches index)
            math(EXPR end "(${index} + 1) * ${total} / ${parts}")
            math(EXPR done "${total} - ${left}")
            if(done EQUAL end)
                set(batch ${CMAKE_CURRENT_BINARY_DIR}/${name}_batches/batch_${index}.cpp)
                file(CONFIGURE OUTPUT ${batch} CONTENT
                    "// Batch ${index} of the merged test program ${name}.\n${text}")
                list(APPEND batches ${batch})
                set(text)
                set(current "")
            endif()
        endforeach()
        target_sources(${name} PRIVATE ${batches})
        set_source_files_properties(${batches} PROPERTIES SKIP_AUTOGEN ON)
        if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
            target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
        endif()
    endif()
    herdbook_register_tests(${name} SHARDS ${shards})
endfunction()

function(herdbook_library target)
    cmake_parse_arguments(HB "" "PCH" "DEPENDS;TEST_DEPENDS;SOURCES" ${ARGN})
    if(NOT HB_PCH)
        set(HB_PCH ui)
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    # Tests and benchmarks below the folder build apart; judged on the path
    # inside the folder, so that a checkout under a folder of that name builds.
    set(found ${sources})
    set(sources)
    file(GLOB_RECURSE own_lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
    set(apart)
    foreach(list ${own_lists})
        get_filename_component(folder ${list} DIRECTORY)
        file(RELATIVE_PATH folder ${CMAKE_CURRENT_SOURCE_DIR} ${folder})
        list(APPEND apart "${folder}/")
    endforeach()
    foreach(source ${found})
        file(RELATIVE_PATH inside ${CMAKE_CURRENT_SOURCE_DIR} ${source})
        if(inside MATCHES "(^|/)(tests|bench)/")
            continue()
        endif()
        set(own ON)
        foreach(folder ${apart})
            string(FIND "${inside}" "${folder}" at)
            if(at EQUAL 0)
                set(own OFF)
            endif()
        endforeach()
        if(own)
            list(APPEND sources ${source})
        endif()
    endforeach()
    if(NOT sources AND NOT HB_SOURCES)
        # A layer whose first sources have not landed yet.
        set(placeholder ${CMAKE_CURRENT_BINARY_DIR}/${target}_placeholder.cpp)
        file(WRITE ${placeholder} "namespace { [[maybe_unused]] int placeholder; }\n")
        set(sources ${placeholder})
    endif()
    # A program's folders compile in one target of the program (cmake/MergedLibraries.cmake).
    herdbook_merged_library(${target} ${HB_PCH} "${sources};${HB_SOURCES}" "${HB_DEPENDS}" merged)
    if(NOT merged)
        add_library(${target} STATIC ${sources} ${HB_SOURCES})
        target_include_directories(${target} PUBLIC ${HERDBOOK_ROOT} ${CMAKE_BINARY_DIR}/generated)
        target_link_libraries(${target} PUBLIC ${HB_DEPENDS})
        herdbook_warnings(${target})
        herdbook_pch(${target} ${HB_PCH})
        herdbook_unity(${target})
    endif()

    if(HERDBOOK_TESTS)
        # tests/ of the library, and tests/ of each sub-folder (<sub>/tests), each
        # its own test program, so that one part's tests build apart from another's.
        herdbook_add_tests(${target}_tests ${CMAKE_CURRENT_SOURCE_DIR}/tests ${target} "${HB_TEST_DEPENDS}")
        file(GLOB subdirs LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/tests)
        foreach(dir ${subdirs})
            get_filename_component(parent ${dir} DIRECTORY)
            get_filename_component(sub ${parent} NAME)
            if(EXISTS ${parent}/CMakeLists.txt)
                continue()
            endif()
            herdbook_add_tests(${target}_${sub}_tests ${dir} ${target} "${HB_TEST_DEPENDS}")
        endforeach()
    endif()
endfunction()

# A program: main.cpp of the calling directory, linked with its libraries.
function(herdbook_program target)
    cmake_parse_arguments(HB "" "" "DEPENDS;SOURCES" ${ARGN})
    add_executable(${target} ${HB_SOURCES})
    target_link_libraries(${target} PRIVATE ${HB_DEPENDS})
    herdbook_warnings(${target})
    herdbook_pch(${target} ui)
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
endfunction()
