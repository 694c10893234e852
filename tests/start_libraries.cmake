# Starts the game headless on the SQLite back end, plays its opening frames, and checks from the dynamic
# loader's own account that the PostgreSQL and mail clients were never loaded: they come in only when a
# postgresql:// back end connects or mail is sent. cmake -DTEASHOP=... -DRESOURCES=... -DWORK=... -P
if(NOT TEASHOP OR NOT RESOURCES OR NOT WORK)
  message(FATAL_ERROR "start_libraries: TEASHOP, RESOURCES and WORK must be set")
endif()
file(REMOVE_RECURSE ${WORK})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env LD_DEBUG=files
          ${TEASHOP} --headless --frames 120 --data-dir ${WORK}/data --backend ${WORK}/backend.sqlite3
          --resources ${RESOURCES}
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "start_libraries: the game ended with ${result}:\n${err}")
endif()
if(NOT err MATCHES "file=libSDL2-2.0.so.0")
  message(FATAL_ERROR "start_libraries: the loader's account of the files is missing")
endif()
foreach(library libpq.so libcurl.so)
  if(err MATCHES "file=${library}")
    message(FATAL_ERROR "start_libraries: the start loaded ${library}, which only a postgresql:// back end or mail needs")
  endif()
endforeach()
