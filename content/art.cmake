# Sprite sheets drawn by tools/art from the sources in content/art, staged as <pack>/sprites/<sheet>.png with
# <sheet>.atlas.json. The list names every sheet the tool makes; the tool checks it against its own.
set(art_sheets duplicate/tanks duplicate/tiles duplicate/ui duplicate/backgrounds gameplay/battle gameplay/hud
               gamemenu/menu construction/editor)
file(GLOB art_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/art/*.art")
set(art_outputs "")
foreach(sheet IN LISTS art_sheets)
  string(REPLACE "/" "/sprites/" staged "${sheet}")
  list(APPEND art_outputs "${ORVELLO_STAGE_DIR}/${staged}.png" "${ORVELLO_STAGE_DIR}/${staged}.atlas.json")
endforeach()
add_custom_command(
  OUTPUT ${art_outputs}
  COMMAND orvello_art --source "${CMAKE_CURRENT_SOURCE_DIR}/art" --stage "${ORVELLO_STAGE_DIR}" --expect ${art_sheets}
  DEPENDS orvello_art ${art_sources}
  COMMENT "Drawing the sprite sheets"
  VERBATIM)
set_property(GLOBAL APPEND PROPERTY ORVELLO_STAGED_FILES ${art_outputs})

# Labelled contact sheets of every sprite and animation frame, for looking at the art: build/<preset>/art-contact.
add_custom_target(art_contact_sheets
  COMMAND orvello_art --source "${CMAKE_CURRENT_SOURCE_DIR}/art" --contact "${CMAKE_BINARY_DIR}/art-contact"
  DEPENDS orvello_art ${art_sources}
  COMMENT "Writing contact sheets into ${CMAKE_BINARY_DIR}/art-contact"
  VERBATIM)
