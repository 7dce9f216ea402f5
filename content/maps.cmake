# The campaign maps, made by tools/mapgen from the campaign seed and staged as mapclassic/Map_<n>.json, and the
# picture maps, made from the drawings in content/maps/pictures and staged as mapnice/MapNice_<n>.json. The
# campaign maps are made at every build from the generator's code rather than checked in: the generator is
# deterministic (own random numbers, integer arithmetic), so the same sources always give the same bytes, and a
# change to the design rules shows up as a change of code, not of 420 record files. mapgen checks every map
# against the map rules and fails the build on a map that breaks one.
set(map_outputs "")
foreach(number RANGE 1 420)
  list(APPEND map_outputs "${ORVELLO_STAGE_DIR}/mapclassic/Map_${number}.json")
endforeach()
foreach(number RANGE 1 17)
  list(APPEND map_outputs "${ORVELLO_STAGE_DIR}/mapnice/MapNice_${number}.json")
endforeach()
file(GLOB picture_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/maps/pictures/*.txt")
add_custom_command(
  OUTPUT ${map_outputs}
  COMMAND orvello_mapgen --classic "${ORVELLO_STAGE_DIR}/mapclassic" --pictures "${CMAKE_CURRENT_SOURCE_DIR}/maps/pictures"
          --nice "${ORVELLO_STAGE_DIR}/mapnice"
  DEPENDS orvello_mapgen ${picture_sources}
  COMMENT "Making the campaign maps and the picture maps"
  VERBATIM)
set_property(GLOBAL APPEND PROPERTY ORVELLO_STAGED_FILES ${map_outputs})

# Labelled contact sheets of stage 1, stage 12 and the picture maps, drawn with the staged tile art:
# build/<preset>/map-contact/maps_stage_01.png, maps_stage_12.png, maps_pictures.png.
add_custom_target(map_contact_sheets
  COMMAND orvello_maptools sheets --stage "${ORVELLO_STAGE_DIR}" --out "${CMAKE_BINARY_DIR}/map-contact"
  DEPENDS orvello_maptools ${map_outputs} "${ORVELLO_STAGE_DIR}/duplicate/sprites/tiles.png"
          "${ORVELLO_STAGE_DIR}/duplicate/sprites/tanks.png" "${ORVELLO_STAGE_DIR}/gameplay/sprites/battle.png"
  COMMENT "Writing map contact sheets into ${CMAKE_BINARY_DIR}/map-contact"
  VERBATIM)
