# Build settings kept in one place. The pass phrases are settings, not literals in the code:
# override them with -D on the cmake command line.
set(TEASHOP_FONT_PATH "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc" CACHE STRING "Regular font with Korean and Japanese glyphs")
set(TEASHOP_FONT_BOLD_PATH "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc" CACHE STRING "Bold font with Korean and Japanese glyphs")
set(TEASHOP_SECRET_DEFINES "")
