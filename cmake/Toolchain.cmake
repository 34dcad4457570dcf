set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Designated initializers leave fields out on purpose. -pthread is set for everything, because the
# precompiled header only serves files that are compiled with the same flags.
add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers -Wnon-virtual-dtor -pthread)
add_link_options(-pthread)
if(ZORVA_WARNINGS_AS_ERRORS)
    add_compile_options(-Werror)
endif()

# Otherwise a tight loop runs up to a third faster or slower, depending on where the linker happens to put it.
add_compile_options(-falign-loops=32 -falign-functions=32)

if(ZORVA_SANITIZE)
    add_compile_options(-fsanitize=${ZORVA_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${ZORVA_SANITIZE})
    # The instrumentation makes g++ see uninitialized values inside the standard library.
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
endif()

find_program(ZORVA_MOLD mold)
if(ZORVA_MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_program(ZORVA_CCACHE ccache)
if(ZORVA_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${ZORVA_CCACHE})
endif()
