# Starts the game where it cannot run and checks that it refuses at once: exit code 2 and one line saying
# why. cmake -DTEASHOP=... -DRESOURCES=... -DWORK=... -DSCRIPT=... -DCASE=data-under-file|no-resources|
# empty-resources -DMODE=script|headless|window -P
foreach(var TEASHOP RESOURCES WORK SCRIPT CASE MODE)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "start_refusal: ${var} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
# A plain file where a folder would have to be: no one, root included, can make a folder under it.
file(WRITE ${WORK}/plain-file "not a folder")
set(data ${WORK}/data)
set(resources ${RESOURCES})
if(CASE STREQUAL "data-under-file")
  set(data ${WORK}/plain-file/data)
  set(reason "the data folder ${data} cannot keep the save")
elseif(CASE STREQUAL "no-resources")
  set(resources ${WORK}/no-such-folder)
  set(reason "the resources folder ${resources} holds no game: there is no such folder")
elseif(CASE STREQUAL "empty-resources")
  set(resources ${WORK}/empty)
  file(MAKE_DIRECTORY ${resources})
  set(reason "the resources folder ${resources} holds no game: it has no item table")
else()
  message(FATAL_ERROR "start_refusal: unknown case ${CASE}")
endif()

if(MODE STREQUAL "script")
  set(mode_args --headless --script ${SCRIPT})
elseif(MODE STREQUAL "headless")
  set(mode_args --headless --frames 600)
elseif(MODE STREQUAL "window")
  # Were the check missing, one frame in a window (or a failure to open one) would follow.
  set(mode_args --frames 1)
else()
  message(FATAL_ERROR "start_refusal: unknown mode ${MODE}")
endif()

execute_process(
  COMMAND ${TEASHOP} ${mode_args} --data-dir ${data} --resources ${resources}
  WORKING_DIRECTORY ${WORK}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)

if(NOT result EQUAL 2)
  message(FATAL_ERROR "start_refusal: ${CASE} in ${MODE} mode exited with ${result}, not 2\n${out}\n${err}")
endif()
string(FIND "${err}" "teashop: cannot start: ${reason}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "start_refusal: ${CASE} in ${MODE} mode did not say \"${reason}\"\n${err}")
endif()
string(REGEX MATCHALL "\n" breaks "${err}")
list(LENGTH breaks lines)
if(NOT lines EQUAL 1)
  message(FATAL_ERROR "start_refusal: ${CASE} in ${MODE} mode wrote ${lines} lines, not one\n${err}")
endif()
if(NOT out STREQUAL "")
  message(FATAL_ERROR "start_refusal: ${CASE} in ${MODE} mode ran anyway\n${out}")
endif()
