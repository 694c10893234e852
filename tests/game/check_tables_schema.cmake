# The content check must stop on a broken copy of the tables and name each fault: bad JSON, repeated
# row keys and columns, missing tables and columns, cells of the wrong kind, repeated keys (a story
# chapter's line keys among them), codes that no table defines and rows a language lacks.
execute_process(COMMAND ${TOOL} check ${SRC} RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_VARIABLE out)
if(rc EQUAL 0)
  message(FATAL_ERROR "teashop-tables accepted the broken tables:\n${out}${err}")
endif()
foreach(expected
    [[JsonBroken.json: not valid JSON]]
    [[JsonItemData.json: duplicate row key "3101"]]
    [[Json_customer6.json: row "4": duplicate column "Context"]]
    [[JsonMissing.json: missing table]]
    [[JsonItemData.json: row "3102", column "ItemCode": must be a number]]
    [[JsonRecipeData.json: row "3": missing column "Material2"]]
    [[JsonRecipeData.json: row "3": duplicate key "3101"]]
    [[Json_customer6.json: row "4": duplicate key "Greentea_1 / 1"]]
    [[Json_customer6_Story_kor.json: row "Chapter1_02": duplicate key "Chapter1 / 1"]]
    [[JsonRecipeData.json: row "2", column "Material2": "1299" names no itemcode]]
    [[Json_customer6.json: row "2", column "ItemCode": "Greentea_9" names no item]]
    [[Json_customer6.json: row "3", column "Context": "customer6_404" names no customertext (kor)]]
    [[Json_customer6_Story_jp.json: row "Chapter2_00", column "RequireStory": "Chapter9" names no Chapter of this table]]
    [[JsonCustomer6_jp.json: lacks the row "customer6_002" of JsonCustomer6_kor.json]])
  string(FIND "${err}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "expected \"${expected}\" in:\n${err}")
  endif()
endforeach()
# Words that name nothing, zero codes and lines of other kinds are not faults.
foreach(unexpected [["음료" names]] [["0" names]] [["Happy_tea" names]] [[JsonCustomer6_kor.json: lacks]])
  string(FIND "${err}" "${unexpected}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "did not expect \"${unexpected}\" in:\n${err}")
  endif()
endforeach()
