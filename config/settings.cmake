# Build settings kept in one place. The pass phrases are settings, not literals in the code:
# override them with -D on the cmake command line.
set(TEASHOP_FONT_PATH "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc" CACHE STRING "Regular font with Korean and Japanese glyphs")
set(TEASHOP_EMOJI_FONT_PATH "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf" CACHE STRING "Colour emoji font the sprite pages draw their glyphs from")
set(TEASHOP_FONT_BOLD_PATH "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc" CACHE STRING "Bold font with Korean and Japanese glyphs")

# Pass phrases of the encrypted tables (7 characters), saves (12) and the server id (10). Tables and
# saves can only be read with the phrase they were written with. Printable ASCII without quotes or
# backslashes.
set(TEASHOP_TABLE_PASSPHRASE "tEa7pOt" CACHE STRING "Pass phrase of the data tables (7 characters)")
set(TEASHOP_SAVE_PASSPHRASE "LeafSteepX12" CACHE STRING "Pass phrase of the save files (12 characters)")
set(TEASHOP_SERVER_ID_PASSPHRASE "Kettle0Srv" CACHE STRING "Pass phrase of the server id in report mails (10 characters)")
mark_as_advanced(TEASHOP_TABLE_PASSPHRASE TEASHOP_SAVE_PASSPHRASE TEASHOP_SERVER_ID_PASSPHRASE)
foreach(phrase TABLE:7 SAVE:12 SERVER_ID:10)
  string(REPLACE ":" ";" phrase "${phrase}")
  list(GET phrase 0 which)
  list(GET phrase 1 wanted)
  string(LENGTH "${TEASHOP_${which}_PASSPHRASE}" got)
  if(NOT got EQUAL wanted)
    message(FATAL_ERROR "TEASHOP_${which}_PASSPHRASE must be ${wanted} characters long")
  endif()
endforeach()
set(TEASHOP_SECRET_DEFINES
  TEASHOP_TABLE_PASSPHRASE="${TEASHOP_TABLE_PASSPHRASE}"
  TEASHOP_SAVE_PASSPHRASE="${TEASHOP_SAVE_PASSPHRASE}"
  TEASHOP_SERVER_ID_PASSPHRASE="${TEASHOP_SERVER_ID_PASSPHRASE}")
