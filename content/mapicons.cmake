# The map icons of the selection screen, drawn by tools/maptools from the staged map records with the staged
# tile art and staged into the menu's pack: gamemenu/sprites/mapicons_1 … mapicons_4 (the 385 campaign icons)
# and niceicons (the 17 picture maps), each a PNG with its atlas.
set(icon_sheets mapicons_1 mapicons_2 mapicons_3 mapicons_4 niceicons)
set(icon_outputs "")
foreach(sheet IN LISTS icon_sheets)
  list(APPEND icon_outputs "${ORVELLO_STAGE_DIR}/gamemenu/sprites/${sheet}.png"
       "${ORVELLO_STAGE_DIR}/gamemenu/sprites/${sheet}.atlas.json")
endforeach()
set(icon_inputs "")
foreach(number RANGE 1 420)
  list(APPEND icon_inputs "${ORVELLO_STAGE_DIR}/mapclassic/Map_${number}.json")
endforeach()
foreach(number RANGE 1 17)
  list(APPEND icon_inputs "${ORVELLO_STAGE_DIR}/mapnice/MapNice_${number}.json")
endforeach()
add_custom_command(
  OUTPUT ${icon_outputs}
  COMMAND orvello_maptools icons --stage "${ORVELLO_STAGE_DIR}" --out "${ORVELLO_STAGE_DIR}/gamemenu/sprites"
  DEPENDS orvello_maptools ${icon_inputs} "${ORVELLO_STAGE_DIR}/duplicate/sprites/tiles.png"
          "${ORVELLO_STAGE_DIR}/duplicate/sprites/tanks.png" "${ORVELLO_STAGE_DIR}/gameplay/sprites/battle.png"
  COMMENT "Drawing the map icons of the selection screen"
  VERBATIM)
set_property(GLOBAL APPEND PROPERTY ORVELLO_STAGED_FILES ${icon_outputs})
