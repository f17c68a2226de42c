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

# Unity builds compile a batch of sources as one unit, so the headers they share are parsed and their inline
# code generated once per batch instead of once per source.
option(COGMIRE_UNITY "Compile the libraries and test programs in batches of sources" ON)
set(COGMIRE_UNITY_BATCH 8 CACHE STRING "Sources per unity batch")

# Sources given after the target compile alone: gcc flags a class (a coroutine frame too) whose member has
# a type of an anonymous namespace once the file defining both is included into another unit.
function(cogmire_unity target)
  if(COGMIRE_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${COGMIRE_UNITY_BATCH})
    if(ARGN)
      set_source_files_properties(${ARGN} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endif()
endfunction()

# Each library takes every source below its folder; one class per file pair.
function(cogmire_library name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    cogmire_unity(${name})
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
