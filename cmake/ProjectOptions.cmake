# Project-wide compile options: warnings, sanitizers, fuzzing.

add_library(project_options INTERFACE)
target_compile_options(project_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow
                                                 -Wnon-virtual-dtor -Woverloaded-virtual)
if(WARNINGS_AS_ERRORS)
    target_compile_options(project_options INTERFACE -Werror)
endif()

if(ENABLE_SANITIZERS)
    set(_san -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_options(${_san})
    add_link_options(${_san})
endif()

# ThreadSanitizer: everything is compiled with it, but scripts/test --tsan builds only the
# target thread_tests (tests/CMakeLists.txt). It cannot be combined with the address sanitizer.
if(ENABLE_TSAN)
    if(ENABLE_SANITIZERS)
        message(FATAL_ERROR "ENABLE_TSAN and ENABLE_SANITIZERS exclude each other")
    endif()
    set(_tsan -fsanitize=thread -fno-omit-frame-pointer)
    add_compile_options(${_tsan})
    add_link_options(${_tsan})
endif()

if(ENABLE_FUZZING AND NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "ENABLE_FUZZING needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
endif()

# The fuzz build: every library the targets call carries libFuzzer's coverage (without its
# main, which only the targets link) and runs under ASan and UBSan, so a finding deep in a codec
# is both reached and reported. Any undefined behaviour stops the run.
if(ENABLE_FUZZING)
    set(_fuzz -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
              -fno-omit-frame-pointer)
    add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:${_fuzz}>")
    add_link_options(-fsanitize=address,undefined)
endif()

# project_library(<name> <sources...> [LIBS <libs...>])
#   A static library whose headers are included as "area/sub/File.h" from the repository root.
function(project_library name)
    cmake_parse_arguments(arg "" "" "LIBS" ${ARGN})
    add_library(${name} STATIC ${arg_UNPARSED_ARGUMENTS})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${arg_LIBS} PRIVATE project_options)
endfunction()

# project_executable(<name> <sources...> [LIBS <libs...>])
function(project_executable name)
    cmake_parse_arguments(arg "" "" "LIBS" ${ARGN})
    add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE ${arg_LIBS} project_options)
endfunction()
