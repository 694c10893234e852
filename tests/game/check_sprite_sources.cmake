# The content check must refuse a manifest whose sprites lack picture sources, naming each: a sprite
# with no "svg", recipe or file (a "pending" atlas included; an SVG beside it by name alone is not a
# source), one with two sources, an "svg" that is not there or points outside the art folder, a recipe
# part that is not there, and an SVG no sprite names; a placeholder field (colour, label, shape,
# radius, pending) anywhere; a nine-slice border that is malformed or leaves no middle; a drawing scale
# above one. An "svg" (two sprites may share one), a recipe, a file and a border that fits are fine.
execute_process(COMMAND ${TOOL} check ${SRC}/tables --sprites ${SRC}/sprites.json
                RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_VARIABLE out)
if(rc EQUAL 0)
  message(FATAL_ERROR "teashop-tables accepted sprites with no picture source:\n${out}${err}")
endif()
foreach(expected
    [[Icon/icon_bare: no picture source]]
    [[Icon/icon_unnamed_svg: no picture source]]
    [[Icon/icon_two_sources: names more than one picture source]]
    [[Icon/icon_svg_gone: its "svg"]]
    [[Icon/icon_svg_outside: its "svg" is not an .svg path inside]]
    [[Icon/icon_lost_part: its recipe draws the part "teapot"]]
    [[icon_misspelt.svg: no sprite of]]
    [[Banner/banner_still_a_box: no picture source]]
    [[Icon/icon_painted: carries the placeholder field "color"]]
    [[Icon/icon_painted: carries the placeholder field "label"]]
    [[Banner: carries the placeholder field "pending"]]
    [[Banner defaults: carries the placeholder field "shape"]]
    [[Icon/icon_wide_frame: its "border" leaves no middle of its 96x96 picture]]
    [[Icon/icon_odd_frame: its "border" is neither a number nor]]
    [[Icon/icon_grown: its "scale"]])
  string(FIND "${err}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "expected \"${expected}\" in:\n${err}")
  endif()
endforeach()
foreach(unexpected icon_drawn icon_own_svg icon_shared_svg icon_file icon_framed icon_halved banner_drawn_early)
  string(FIND "${err}" "${unexpected}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "did not expect \"${unexpected}\" in:\n${err}")
  endif()
endforeach()
