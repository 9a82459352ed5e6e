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
# <target>_tests and registered with CTest test by test.

set(HERDBOOK_ROOT ${CMAKE_CURRENT_LIST_DIR}/..)

function(herdbook_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    if(HERDBOOK_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

function(herdbook_pch target)
    target_precompile_headers(${target} PRIVATE
        <QtCore/QString> <QtCore/QStringList> <QtCore/QByteArray> <QtCore/QVariant>
        <QtCore/QList> <QtCore/QHash> <QtCore/QObject> <vector> <memory> <optional>)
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

    if(HERDBOOK_TESTS AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/tests)
        file(GLOB test_sources CONFIGURE_DEPENDS
            ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.h)
        if(test_sources)
            add_executable(${target}_tests ${test_sources})
            target_link_libraries(${target}_tests PRIVATE ${target} ${HB_TEST_DEPENDS}
                GTest::gtest GTest::gmock herdbook_testmain)
            target_compile_definitions(${target}_tests PRIVATE
                HERDBOOK_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/tests/data")
            herdbook_warnings(${target}_tests)
            target_precompile_headers(${target}_tests PRIVATE <gtest/gtest.h> <QtCore/QString>)
            gtest_discover_tests(${target}_tests
                DISCOVERY_MODE PRE_TEST
                PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 600)
        endif()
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
