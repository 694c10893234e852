# The content check must refuse a manifest whose sprites lack picture sources, naming each: a sprite
# of a drawn atlas with neither its own SVG nor a recipe nor a file, a recipe part that is not there,
# and an SVG named after no sprite. A pending atlas's placeholders, an SVG by the naming convention,
# a recipe and a file are all sources.
execute_process(COMMAND ${TOOL} check ${SRC}/tables --sprites ${SRC}/sprites.json
                RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_VARIABLE out)
if(rc EQUAL 0)
  message(FATAL_ERROR "teashop-tables accepted sprites with no picture source:\n${out}${err}")
endif()
foreach(expected
    [[Icon/icon_bare: no picture source]]
    [[Icon/icon_lost_part: its recipe draws the part "teapot"]]
    [[icon_misspelt.svg: no sprite Icon/icon_misspelt]])
  string(FIND "${err}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "expected \"${expected}\" in:\n${err}")
  endif()
endforeach()
foreach(unexpected icon_drawn icon_own_svg icon_file banner_still_a_box banner_drawn_early)
  string(FIND "${err}" "${unexpected}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "did not expect \"${unexpected}\" in:\n${err}")
  endif()
endforeach()
