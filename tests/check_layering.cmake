# Fails when an include points against the layers: cmake -DROOT=<tree> -P
#   engine includes nothing of platform, game, app or tests; platform nothing of game, app or tests;
#   game nothing of app or tests; every file (.h and .cpp) of game/core, game/data, game/widgets and
#   game/popup includes no feature folder and not the composition root (any other folder of game/);
#   no feature includes the composition root, game/shell, which sits above them all.
# There is no list of allowed breaches: a lower folder that must reach a feature owns an interface.
cmake_minimum_required(VERSION 3.25)
if(NOT DEFINED ROOT)
  message(FATAL_ERROR "check_layering: ROOT is not set")
endif()

set(lower_game_folders core data widgets popup)

# The rule an include breaks, or "" when the edge is allowed.
function(broken_rule file target out)
  set(rule "")
  string(REGEX MATCH "^[^/]+" layer "${file}")
  string(REGEX MATCH "^[^/]+" to "${target}")
  if(layer STREQUAL "engine" AND to MATCHES "^(platform|game|app|tests)$")
    set(rule "the engine includes no upper layer")
  elseif(layer STREQUAL "platform" AND to MATCHES "^(game|app|tests)$")
    set(rule "the platform includes no game or app")
  elseif(layer STREQUAL "game" AND to MATCHES "^(app|tests)$")
    set(rule "the game includes no app or tests")
  elseif(layer STREQUAL "game" AND to STREQUAL "game")
    string(REGEX REPLACE "^game/([^/]+)/.*" "\\1" from_folder "${file}")
    string(REGEX REPLACE "^game/([^/]+)/.*" "\\1" to_folder "${target}")
    if(from_folder IN_LIST lower_game_folders AND NOT to_folder IN_LIST lower_game_folders)
      set(rule "core, data, widgets and popups include no feature folder")
    elseif(to_folder STREQUAL "shell" AND NOT from_folder STREQUAL "shell")
      set(rule "only the composition root and the app include game/shell")
    endif()
  endif()
  set(${out} "${rule}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE "${ROOT}" "${ROOT}/engine/*.h" "${ROOT}/engine/*.cpp" "${ROOT}/platform/*.h"
     "${ROOT}/platform/*.cpp" "${ROOT}/game/*.h" "${ROOT}/game/*.cpp")
list(SORT files)
set(bad "")
foreach(f ${files})
  file(STRINGS "${ROOT}/${f}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](engine|platform|game|app|tests)/")
  foreach(inc ${includes})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"].*" "\\1" target "${inc}")
    broken_rule("${f}" "${target}" rule)
    if(rule)
      string(APPEND bad "\n  ${f} -> ${target}  (${rule})")
    endif()
  endforeach()
endforeach()

if(bad)
  message(FATAL_ERROR "includes against the layers:${bad}\n")
endif()
