# Runs one scenario script: cmake -DTEASHOP=... -DSCRIPT=... -DWORK=... -DRESOURCES=... [-DEXPECT_FAILURE=ON]
# [-DLANGUAGE=kor|jp] [-DBACKEND=address] -P
# The data folder is emptied first, so every run starts from a fresh device. LANGUAGE plays a script that
# names no language of its own in that one.
foreach(var TEASHOP SCRIPT WORK RESOURCES)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "run_scenario: ${var} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)
set(language_args)
if(DEFINED LANGUAGE)
  set(language_args --language ${LANGUAGE})
endif()
# Each run has a back end of its own, beside its data folder, unless it is given one (a PostgreSQL address).
if(DEFINED BACKEND)
  set(ENV{TEASHOP_BACKEND} ${BACKEND})
else()
  set(ENV{TEASHOP_BACKEND} ${WORK}/backend/backend.sqlite3)
endif()
execute_process(
  COMMAND ${TEASHOP} --headless --script ${SCRIPT} --data-dir ${WORK}/data --resources ${RESOURCES} ${language_args}
  WORKING_DIRECTORY ${WORK}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
message("${out}")
message("${err}")

if(EXPECT_FAILURE)
  if(result EQUAL 0)
    message(FATAL_ERROR "run_scenario: ${SCRIPT} passed, but its check is false and it should fail")
  endif()
  # A script that fails on an error, not on a check, names it in a "# error: ..." line.
  file(STRINGS ${SCRIPT} error_line REGEX "^# error: ")
  if(error_line)
    string(REGEX REPLACE "^# " "" wanted "${error_line}")
    string(FIND "${err}" "${wanted}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "run_scenario: ${SCRIPT} failed (${result}) without saying \"${wanted}\"")
    endif()
  else()
    string(FIND "${err}" "expected:" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "run_scenario: ${SCRIPT} failed (${result}) without saying what it expected")
    endif()
  endif()
elseif(NOT result EQUAL 0)
  message(FATAL_ERROR "run_scenario: ${SCRIPT} failed (${result})")
endif()
