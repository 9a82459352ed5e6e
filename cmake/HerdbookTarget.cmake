# One helper creates every library target of the project.
#
#   herdbook_library(<target>
#       [DEPENDS <targets...>]        libraries this one uses (public)
#       [TEST_DEPENDS <targets...>]   extra libraries for its tests
#       [SOURCES <files...>]          extra sources, e.g. generated ones
#   )
#
# The sources are the *.cpp and *.h files of the calling directory and of its
# sub-folders other than tests/ and bench/; the tests are tests/*.cpp, built into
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
    if(HERDBOOK_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

function(herdbook_test_support target library folder)
    if(NOT HERDBOOK_TESTS)
        return()
    endif()
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${folder})
    target_link_libraries(${target} PUBLIC ${library} GTest::gtest)
    herdbook_warnings(${target})
endfunction()

function(herdbook_pch target)
    target_precompile_headers(${target} PRIVATE
        <QtCore/QString> <QtCore/QStringList> <QtCore/QByteArray> <QtCore/QVariant>
        <QtCore/QList> <QtCore/QHash> <QtCore/QObject> <vector> <memory> <optional>)
endfunction()

function(herdbook_add_tests name dir target extra)
    if(NOT IS_DIRECTORY ${dir})
        return()
    endif()
    file(GLOB test_sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
    if(NOT test_sources)
        return()
    endif()
    add_executable(${name} ${test_sources})
    target_link_libraries(${name} PRIVATE ${target} ${extra} GTest::gtest GTest::gmock herdbook_testmain)
    target_compile_definitions(${name} PRIVATE HERDBOOK_TEST_DATA="${dir}/data")
    herdbook_warnings(${name})
    target_precompile_headers(${name} PRIVATE <gtest/gtest.h> <QtCore/QString>)
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 600)
endfunction()

function(herdbook_library target)
    cmake_parse_arguments(HB "" "" "DEPENDS;TEST_DEPENDS;SOURCES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    list(FILTER sources EXCLUDE REGEX "/(tests|bench)/")
    if(NOT sources AND NOT HB_SOURCES)
        # A layer whose first sources have not landed yet.
        set(placeholder ${CMAKE_CURRENT_BINARY_DIR}/${target}_placeholder.cpp)
        file(WRITE ${placeholder} "namespace { [[maybe_unused]] int placeholder; }\n")
        set(sources ${placeholder})
    endif()
    add_library(${target} STATIC ${sources} ${HB_SOURCES})
    target_include_directories(${target} PUBLIC ${HERDBOOK_ROOT} ${CMAKE_BINARY_DIR}/generated)
    target_link_libraries(${target} PUBLIC ${HB_DEPENDS})
    herdbook_warnings(${target})
    herdbook_pch(${target})

    if(HERDBOOK_TESTS)
        # tests/ of the library, and tests/ of each sub-folder (<sub>/tests), each
        # its own test program, so that one part's tests build apart from another's.
        herdbook_add_tests(${target}_tests ${CMAKE_CURRENT_SOURCE_DIR}/tests ${target} "${HB_TEST_DEPENDS}")
        file(GLOB subdirs LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/tests)
        foreach(dir ${subdirs})
            get_filename_component(parent ${dir} DIRECTORY)
            get_filename_component(sub ${parent} NAME)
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
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
endfunction()
