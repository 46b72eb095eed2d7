# Sources are found by folder, so adding a file is all it takes.

function(gullhaven_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# gullhaven_library(<name> [STATIC] FOLDERS <folder>... [WITHOUT <folder>]
#                   [PUBLIC <library>...] [PRIVATE <library>...] [PRECOMPILE <header>...])
# A library is shared where BUILD_SHARED_LIBS says so, as in the tests, which then hold one copy of the game
# between them. STATIC keeps one an archive, as a library that carries GoogleTest must be: two copies of
# its globals in one process break it.
function(gullhaven_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "STATIC" "WITHOUT" "FOLDERS;PUBLIC;PRIVATE;PRECOMPILE")
    gullhaven_sources(sources ${arg_FOLDERS})
    if(arg_WITHOUT)
        gullhaven_sources(unwanted ${arg_WITHOUT})
        list(REMOVE_ITEM sources ${unwanted})
    endif()
    if(arg_STATIC)
        add_library(${name} STATIC ${sources})
    else()
        add_library(${name} ${sources})
    endif()
    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    if(arg_PRECOMPILE)
        target_precompile_headers(${name} PRIVATE ${arg_PRECOMPILE})
    endif()
endfunction()

# Has a library count the branches that it takes. It costs the tests little, and spares the fuzzers a build of their own.
function(gullhaven_guide_fuzzers name)
    target_compile_options(${name} PRIVATE -fsanitize-coverage=inline-8bit-counters,pc-table)
endfunction()

# gullhaven_tests(<name> FOLDERS <folder>... LINK <library>... [PRECOMPILE <header>...])
function(gullhaven_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;LINK;PRECOMPILE")
    gullhaven_sources(sources ${arg_FOLDERS})
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
    target_compile_definitions(${name} PRIVATE
        GULLHAVEN_DATA_DIR="${GULLHAVEN_DATA_DIR}" GULLHAVEN_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} PRIVATE ${arg_LINK} GTest::gmock)
    target_precompile_headers(${name} PRIVATE <gmock/gmock.h> ${arg_PRECOMPILE})
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()
