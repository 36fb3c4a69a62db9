find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(THEORA_ENCODER REQUIRED theoraenc)
include(GoogleTest)
enable_testing()

add_library(ovix-test-precompiled OBJECT cmake/Empty.cpp)
target_precompile_headers(ovix-test-precompiled PRIVATE <tests/support/Precompiled.h>)
# The test library's flags change what its headers define, so whatever shares the header must have them too.
target_link_libraries(ovix-test-precompiled PRIVATE GTest::gmock)

# A fixture belongs to the highest layer that it includes.
ovix_sources(support tests/support)
foreach(file ${support})
    file(STRINGS ${file} includes REGEX "^#include")
    if(includes MATCHES "porting/|support/Port")
        list(APPEND porting_support ${file})
    elseif(includes MATCHES "framework/|support/Game")
        list(APPEND framework_support ${file})
    else()
        list(APPEND engine_support ${file})
    endif()
endforeach()

function(ovix_test_program name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "FOLDERS;LINK")
    ovix_sources(sources ${ARG_FOLDERS})
    list(FILTER sources INCLUDE REGEX "${OVIX_TEST_FILES}")
    list(FILTER sources EXCLUDE REGEX "^bench/window/")
    add_executable(${name} cmake/Empty.cpp ${sources})
    target_precompile_headers(${name} REUSE_FROM ovix-test-precompiled)
    target_link_libraries(${name} PRIVATE ${ARG_LINK} ${OVIX_LIBRARIES} ${THEORA_ENCODER_LINK_LIBRARIES})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/source SYMBOLIC)
endfunction()

# The leak checker does not follow thread-local storage, where the graphics libraries keep what they loaded.
if(OVIX_SANITIZE)
    set(test_environment "LSAN_OPTIONS=use_tls=0:suppressions=${PROJECT_SOURCE_DIR}/tests/support/leaks.supp")
endif()

# Each layer is tested without those above it, whose load-time hooks would otherwise run.
foreach(layer engine framework porting)
    add_library(${layer}-support OBJECT cmake/Empty.cpp ${${layer}_support})
    target_precompile_headers(${layer}-support REUSE_FROM ovix-test-precompiled)
    target_link_libraries(${layer}-support PRIVATE GTest::gmock)
    list(APPEND layers ${layer} ${layer}-support)

    set(folders tests/${layer})
    if(layer STREQUAL "porting")
        list(APPEND folders tests/sample)
    endif()
    ovix_test_program(ovix-${layer}-tests FOLDERS ${folders} LINK ${layers} GTest::gmock_main)
    gtest_discover_tests(ovix-${layer}-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
        PROPERTIES TIMEOUT 600 ENVIRONMENT "${test_environment}")
endforeach()

# The reference writer, over every layer, with types of its own.
ovix_test_program(ovix-tools-tests FOLDERS tests/tools LINK reference ${layers} GTest::gmock_main)
gtest_discover_tests(ovix-tools-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 600 ENVIRONMENT "${test_environment}")

# The sample's figures are taken with its porting layer, which their own bootstrap starts.
list(REMOVE_ITEM layers porting-support)
ovix_test_program(ovix-bench FOLDERS bench LINK ${layers} GTest::gmock benchmark::benchmark_main)

# The bare window that the game's windowed figures are measured against (scripts/bench).
add_executable(ovix-bare-window bench/window/BareSdlWindow.cpp)
target_link_libraries(ovix-bare-window PRIVATE ${OVIX_LIBRARIES})
