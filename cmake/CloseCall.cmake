# cc_module(NAME DIR DEPS...) makes one static library from the sources of a folder under src/.
# Every module links the warnings target; its public include root is src/.
function(cc_module name dir)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${dir}/*.cpp)
    if(sources)
        add_library(${name} STATIC ${sources})
        target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(${name} PRIVATE cc_warnings PUBLIC ${ARGN})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(${name} INTERFACE ${ARGN})
    endif()
endfunction()

# cc_test_dir(DIR LIBS...) builds every test source under tests/DIR into one executable
# cc_tests_<dir> and registers its cases with CTest.
function(cc_test_dir dir)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${dir}/*.cpp)
    if(NOT sources)
        return()
    endif()
    string(REPLACE "/" "_" tname "cc_tests_${dir}")
    add_executable(${tname} ${sources})
    target_include_directories(${tname} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${tname} PRIVATE cc_warnings cc_test_support ${ARGN} GTest::gtest GTest::gtest_main)
    if("cc_content" IN_LIST ARGN)
        # Scenes built in the test process keep their sounds in the suite's shared cache; the scene
        # fixtures bind save data to a folder.
        target_sources(${tname} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/shared_sound_cache.cpp
                                        ${PROJECT_SOURCE_DIR}/tests/support/test_save_stores.cpp)
        set_source_files_properties(${PROJECT_SOURCE_DIR}/tests/support/shared_sound_cache.cpp
                                    PROPERTIES COMPILE_DEFINITIONS CC_TEST_BINARY_DIR="${CMAKE_BINARY_DIR}")
    endif()
    # A game run without --data-dir keeps progress in the default preference folder: in tests that
    # is one under the build tree, never the user's own saved game. (One variable per property:
    # a list in ENVIRONMENT does not survive test discovery.)
    gtest_discover_tests(${tname} DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "CC_BINARY=$<TARGET_FILE:closecall>"
        ENVIRONMENT_MODIFICATION "XDG_DATA_HOME=set:${CMAKE_BINARY_DIR}/test-data-home")
    add_dependencies(${tname} closecall)
endfunction()
