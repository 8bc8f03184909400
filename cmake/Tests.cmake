# One test program for each folder of tests/. CTest runs each in shards, side by side.
enable_testing()
find_package(GTest REQUIRED)

glob_sources(sources tests/support)
add_library(test-support STATIC ${sources})
target_include_directories(test-support PUBLIC tests tools)
target_link_libraries(test-support PUBLIC game GTest::gmock harness)

function(add_test_program area shards)
    glob_sources(sources tests/${area})
    add_executable(${area}-tests ${sources})
    target_include_directories(${area}-tests PRIVATE tests tools)
    target_link_libraries(${area}-tests PRIVATE test-support game GTest::gmock_main)
    foreach(shard RANGE 1 ${shards})
        math(EXPR index "${shard} - 1")
        add_test(NAME ${area}-${shard} COMMAND ${area}-tests --gtest_brief=1)
        set_tests_properties(${area}-${shard} PROPERTIES
            ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index}" TIMEOUT 900)
    endforeach()
endfunction()

add_test_program(engine 2)
# Some run out of memory on purpose, through the benchmark's operator new.
target_sources(engine-tests PRIVATE tools/playtest/bench/Allocations.cpp)
add_test_program(core 2)
add_test_program(game 2)
add_test_program(ui 2)
add_test_program(celebrations 4)
add_test_program(net 1)
add_test_program(play 8)

file(GLOB scripts CONFIGURE_DEPENDS tests/content/*.test.mjs)
add_test(NAME content COMMAND node --test ${scripts} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})

# The built programs, from the outside.
file(GLOB scripts CONFIGURE_DEPENDS tests/programs/*.test.mjs)
add_test(NAME programs COMMAND node --test ${scripts})
set_tests_properties(programs PROPERTIES ENVIRONMENT PROGRAMS=${CMAKE_BINARY_DIR})
add_test(NAME whole-game COMMAND playtest play --size 480x270)
foreach(seed RANGE 1 3)
    add_test(NAME monkey-${seed} COMMAND playtest monkey --frames 10000 --seed ${seed})
endforeach()
