find_package(PkgConfig REQUIRED)
find_package(Boost 1.81 CONFIG REQUIRED)
find_package(fmt CONFIG REQUIRED)
find_package(glm CONFIG REQUIRED)

add_compile_definitions(GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT)

# Library headers that nearly every file reads are compiled once. None of our own belongs here.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PRIVATE Boost::headers fmt::fmt glm::glm)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional>
    <span> <string> <typeindex> <unordered_map> <vector>
    <boost/describe.hpp> <boost/mp11.hpp> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Gives `target` every source file in and below the calling folder.
function(zorva_sources target)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    target_sources(${target} PRIVATE ${sources})
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# zorva_package(<name> [USES <targets>] [HIDES <targets>]) makes the calling folder a library.
# Its headers may include what it USES; what it HIDES stays in its source files.
function(zorva_package name)
    cmake_parse_arguments(PARSE_ARGV 1 package "" "" "USES;HIDES")
    add_library(${name} STATIC)
    zorva_sources(${name})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${package_USES} PRIVATE ${package_HIDES})
endfunction()

# zorva_tests(<name> <targets>) makes the calling folder the program `test-<name>`, labelled <name> in CTest.
function(zorva_tests name)
    add_executable(test-${name})
    zorva_sources(test-${name})
    set_target_properties(test-${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    target_link_libraries(test-${name} PRIVATE test-support ${ARGN})
    gtest_discover_tests(test-${name} TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
        NO_PRETTY_VALUES PROPERTIES LABELS ${name})
endfunction()

# Adds every folder below the calling one that describes a target.
function(zorva_add_folders)
    file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()
