# Language level, warnings, sanitizers and the tools that keep builds quick.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}")

add_compile_options(-Wall -Wextra -Wpedantic -Werror -Woverloaded-virtual -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 raises these inside its own <string> and <optional>.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -fpch-preprocess)
else()
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

if(GULLHAVEN_TESTS)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_options(${sanitizers})
    add_link_options(${sanitizers})
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Depend mode looks a result up by the contents of every file that went into it. Without it, a header that changed
    # only in a comment preprocesses as before, and the cache hands back a precompiled header whose record of the
    # files it includes no longer matches them: the compiler then reads those headers a second time.
    set(CMAKE_CXX_COMPILER_LAUNCHER "${CMAKE_COMMAND}" -E env
        "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime" "CCACHE_DEPEND=1" "${CCACHE}")
endif()

if(EMSCRIPTEN)
    enable_language(C)
    set(exceptions -fwasm-exceptions -sSUPPORT_LONGJMP=wasm)
    add_compile_options(${exceptions})
    add_link_options(${exceptions})
    return()
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_package(PkgConfig REQUIRED)
