# The two DejaVu fonts of the text layer (Debian package fonts-dejavu-core), staged into the shared pack.
set(font_outputs "")
foreach(font DejaVuSans DejaVuSans-Bold)
  find_file(ORVELLO_FONT_${font} "${font}.ttf" PATHS /usr/share/fonts/truetype/dejavu REQUIRED NO_DEFAULT_PATH)
  set(staged "${ORVELLO_STAGE_DIR}/duplicate/fonts/${font}.ttf")
  add_custom_command(
    OUTPUT "${staged}"
    COMMAND "${CMAKE_COMMAND}" -E copy_if_different "${ORVELLO_FONT_${font}}" "${staged}"
    DEPENDS "${ORVELLO_FONT_${font}}"
    COMMENT "Staging font ${font}"
    VERBATIM)
  list(APPEND font_outputs "${staged}")
endforeach()
set_property(GLOBAL APPEND PROPERTY ORVELLO_STAGED_FILES ${font_outputs})
