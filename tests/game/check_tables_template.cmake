# The content check must stop on a save template whose sections the game cannot read, naming each
# member: a section of the wrong shape, one it lacks, one the game does not read.
# The folder holds nothing but the template, so every fault is the template's.
execute_process(COMMAND ${TOOL} check ${SRC} --plain SaveData.json --template ${SRC}/SaveData.json RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_VARIABLE out)
if(rc EQUAL 0)
  message(FATAL_ERROR "teashop-tables accepted the bad template:\n${out}${err}")
endif()
foreach(expected
    [[SaveData.json: member "General" is an array; the game reads it as an object]]
    [[SaveData.json: lacks the section "KitchenDisplayInfo" (an object)]]
    [[SaveData.json: member "Book" is a value; the game reads it as an object]]
    [[SaveData.json: member "Book_Favorite" is a value; the game reads it as an object]]
    [[SaveData.json: member "ReviewTime" is no section the game reads]])
  string(FIND "${err}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "expected \"${expected}\" in:\n${err}")
  endif()
endforeach()
string(FIND "${err}" [["InventoryItem"]] at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "did not expect the sound \"InventoryItem\" in:\n${err}")
endif()
string(FIND "${err}" [[5 fault(s)]] at)
if(at EQUAL -1)
  message(FATAL_ERROR "expected the template's five faults alone in:\n${err}")
endif()
