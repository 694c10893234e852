# Runs the layering check on a one-file tree and asserts its verdict:
#   cmake -DCHECK=... -DWORK=... -DFILE=<path in tree> -DINCLUDE=<included path> -DEXPECT=pass|<text> -P
# EXPECT=pass wants the check to pass; any other text wants it to fail and say that text.
foreach(var CHECK WORK FILE INCLUDE EXPECT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "check_layering_case: ${var} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK}")
file(WRITE "${WORK}/tree/${FILE}" "#pragma once\n#include \"${INCLUDE}\"\n")

execute_process(
  COMMAND ${CMAKE_COMMAND} -DROOT=${WORK}/tree -P ${CHECK}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)

if(EXPECT STREQUAL "pass")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the check should pass ${FILE} -> ${INCLUDE} but failed:\n${err}")
  endif()
else()
  if(result EQUAL 0)
    message(FATAL_ERROR "the check should fail ${FILE} -> ${INCLUDE} but passed")
  endif()
  string(FIND "${err}" "${EXPECT}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the check failed without saying '${EXPECT}':\n${err}")
  endif()
endif()
