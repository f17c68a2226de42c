# Compiles SOURCE (syntax only) with INCLUDE as its include path and fails when the translation unit does not
# compile or reaches a header whose path matches the regular expression FORBIDDEN. DEPS is where the
# compiler writes the headers it read.
foreach(name COMPILER INCLUDE SOURCE DEPS FORBIDDEN)
  if(NOT DEFINED ${name})
    message(FATAL_ERROR "CheckIncludes.cmake needs -D${name}=...")
  endif()
endforeach()

file(REMOVE ${DEPS})
execute_process(
  COMMAND ${COMPILER} -std=c++20 -fsyntax-only -MD -MF ${DEPS} -I${INCLUDE} ${SOURCE}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${SOURCE} does not compile on its own:\n${output}")
endif()

file(READ ${DEPS} headers)
string(REGEX REPLACE "\\\\\n" " " headers "${headers}")
string(REGEX REPLACE "[ \t\n]+" ";" headers "${headers}")
set(reached "")
foreach(header ${headers})
  if(header MATCHES "${FORBIDDEN}")
    list(APPEND reached ${header})
  endif()
endforeach()
if(reached)
  list(JOIN reached "\n  " shown)
  message(FATAL_ERROR "${SOURCE} reaches headers it must not:\n  ${shown}")
endif()
message(STATUS "${SOURCE}: no forbidden header among the ones it reads")
