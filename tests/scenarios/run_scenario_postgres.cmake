# Runs one scenario script against a back end on PostgreSQL: a throw-away server in a fresh temporary
# folder, reached only through a Unix socket there (no TCP listener, so runs side by side never meet),
# stopped and deleted at the end whatever the run's outcome. Takes the arguments of run_scenario.cmake.
foreach(var TEASHOP SCRIPT WORK RESOURCES)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "run_scenario_postgres: ${var} is not set")
  endif()
endforeach()

file(GLOB initdb_candidates /usr/lib/postgresql/*/bin/initdb)
if(NOT initdb_candidates)
  message(FATAL_ERROR "run_scenario_postgres: the PostgreSQL server programs (initdb, pg_ctl) are not installed; scripts/setup installs them")
endif()
list(SORT initdb_candidates COMPARE NATURAL ORDER DESCENDING)
list(GET initdb_candidates 0 initdb)
get_filename_component(bin ${initdb} DIRECTORY)

execute_process(COMMAND mktemp -d /tmp/teashop-pg-XXXXXX OUTPUT_VARIABLE dir OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE made)
if(NOT made EQUAL 0 OR dir STREQUAL "")
  message(FATAL_ERROR "run_scenario_postgres: no temporary folder")
endif()
# The server refuses to run as root: it then runs as the postgres user, who owns the folder.
set(as)
execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
if(uid STREQUAL "0")
  set(as runuser -u postgres --)
  execute_process(COMMAND chown postgres ${dir})
endif()
# The port only names the socket file inside the private folder; a random one keeps logs apart.
string(RANDOM LENGTH 4 ALPHABET 123456789 port)
math(EXPR port "20000 + ${port}")

function(stop_and_clean)
  execute_process(COMMAND ${as} ${bin}/pg_ctl -D ${dir}/data -m immediate stop OUTPUT_QUIET ERROR_QUIET)
  file(REMOVE_RECURSE ${dir})
endfunction()

execute_process(COMMAND ${as} ${bin}/initdb -D ${dir}/data -A trust -U teashop
                RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT result EQUAL 0)
  file(REMOVE_RECURSE ${dir})
  message(FATAL_ERROR "run_scenario_postgres: initdb failed:\n${log}")
endif()
execute_process(COMMAND ${as} ${bin}/pg_ctl -D ${dir}/data -o "-c listen_addresses='' -k ${dir} -p ${port}"
                        -l ${dir}/server.log -w start
                RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT result EQUAL 0)
  file(READ ${dir}/server.log server_log)
  stop_and_clean()
  message(FATAL_ERROR "run_scenario_postgres: the server did not start:\n${log}\n${server_log}")
endif()

set(extra)
if(DEFINED LANGUAGE)
  set(extra -DLANGUAGE=${LANGUAGE})
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -DTEASHOP=${TEASHOP} -DSCRIPT=${SCRIPT} -DWORK=${WORK} -DRESOURCES=${RESOURCES}
          "-DBACKEND=postgresql:///postgres?host=${dir}&port=${port}&user=teashop" ${extra}
          -P ${CMAKE_CURRENT_LIST_DIR}/run_scenario.cmake
  RESULT_VARIABLE result)
stop_and_clean()
if(NOT result EQUAL 0)
  message(FATAL_ERROR "run_scenario_postgres: ${SCRIPT} failed on PostgreSQL (${result})")
endif()
