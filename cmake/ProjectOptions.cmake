# Flags every target of the project gets: strict standard C++, no float
# contraction (results must not depend on FMA), never fast-math.
add_library(cogmire_options INTERFACE)
target_compile_options(cogmire_options INTERFACE
  -Wall -Wextra -Wpedantic -ffp-contract=off -fno-fast-math)
# Debug information compressed: the test programs each link the whole game.
include(CheckCXXCompilerFlag)
check_cxx_compiler_flag(-gz COGMIRE_HAVE_GZ)
if(COGMIRE_HAVE_GZ)
  target_compile_options(cogmire_options INTERFACE $<$<CONFIG:Debug,RelWithDebInfo>:-gz>)
  target_link_options(cogmire_options INTERFACE $<$<CONFIG:Debug,RelWithDebInfo>:-gz>)
endif()
# lld links the large debug programs several times faster than the default linker.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld COGMIRE_HAVE_LLD)
if(COGMIRE_HAVE_LLD)
  target_link_options(cogmire_options INTERFACE -fuse-ld=lld)
endif()
if(COGMIRE_WERROR)
  target_compile_options(cogmire_options INTERFACE -Werror)
endif()
if(COGMIRE_SANITIZE)
  target_compile_options(cogmire_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(cogmire_options INTERFACE -fsanitize=address,undefined)
endif()

# Each library takes every source below its folder; one class per file pair.
function(cogmire_library name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
  endif()
endfunction()

if(COGMIRE_FUZZ)
  target_compile_options(cogmire_options INTERFACE -fsanitize=fuzzer-no-link)
  # clang 14 cannot emit the function-type check inside coroutines when the
  # fuzzer instrumentation is on.
  if(COGMIRE_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_compile_options(cogmire_options INTERFACE -fno-sanitize=function)
  endif()
endif()
