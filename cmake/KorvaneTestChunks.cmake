# Registers a GoogleTest executable's cases with CTest a few at a time, each group one process.
#
# Under the sanitizers a process costs a good part of a second to start and to check for leaks
# on its way out, which is more than most cases cost to run: one process per case would spend
# half the suite's time starting processes. Each group holds the cases of one test suite only
# (a suite's cases are written to follow each other in one process, as GoogleTest runs them), at
# most CHUNK_SIZE of them, so that the groups are still short enough to share out over the cores.
#
#   korvane_add_test_chunks (TARGET target
#                            [CHUNK_SIZE n]               default 8
#                            [TIMEOUT seconds]            default 600, for one group
#                            [LOCKED_PATTERNS glob ...]   cases that must never run beside each
#                                                         other (they hold the lock "xvfb_pointer"))
#
# The list is read from the executable after each link, as gtest_discover_tests does.
function(korvane_add_test_chunks)
    cmake_parse_arguments(arg "" "TARGET;CHUNK_SIZE;TIMEOUT" "LOCKED_PATTERNS" ${ARGN})
    if(NOT arg_CHUNK_SIZE)
        set(arg_CHUNK_SIZE 8)
    endif()
    if(NOT arg_TIMEOUT)
        set(arg_TIMEOUT 600)
    endif()
    set(ctest_file "${CMAKE_CURRENT_BINARY_DIR}/${arg_TARGET}_chunks.cmake")
    list(JOIN arg_LOCKED_PATTERNS "|" locked)
    add_custom_command(TARGET ${arg_TARGET} POST_BUILD
        COMMAND "${CMAKE_COMMAND}"
            -D "TEST_EXECUTABLE=$<TARGET_FILE:${arg_TARGET}>"
            -D "TEST_WORKING_DIR=${CMAKE_CURRENT_BINARY_DIR}"
            -D "CTEST_FILE=${ctest_file}"
            -D "CHUNK_SIZE=${arg_CHUNK_SIZE}"
            -D "TIMEOUT=${arg_TIMEOUT}"
            -D "LOCKED_PATTERNS=${locked}"
            -P "${CMAKE_SOURCE_DIR}/cmake/KorvaneTestChunksWrite.cmake"
        BYPRODUCTS "${ctest_file}"
        VERBATIM)
    # Until the first link there is no list: CTest then shows one case that says so.
    set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${arg_TARGET}_include.cmake")
    file(WRITE "${include_file}"
        "if(EXISTS [==[${ctest_file}]==])\n"
        "    include([==[${ctest_file}]==])\n"
        "else()\n"
        "    add_test(${arg_TARGET}_NOT_BUILT ${arg_TARGET}_NOT_BUILT)\n"
        "endif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
