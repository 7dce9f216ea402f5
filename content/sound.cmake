# Effects and music loops synthesised by tools/sound from the recipes in content/sound, staged into the shared
# pack as sounds/<effect>.wav and music/<piece>.wav (the sound service outlives every scene).
set(sound_files
  sounds/button sounds/start_game sounds/game_over sounds/give_item sounds/fire_tank_3_4
  sounds/effect_tank_normal sounds/effect_tank_item sounds/effect_fire_bullet sounds/engine_noise_tank
  sounds/summarizing_point music/menu music/battle_1 music/battle_2)
file(GLOB sound_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/sound/*.sound")
set(sound_outputs "")
foreach(file IN LISTS sound_files)
  list(APPEND sound_outputs "${ORVELLO_STAGE_DIR}/duplicate/${file}.wav")
endforeach()
add_custom_command(
  OUTPUT ${sound_outputs}
  COMMAND orvello_sound --source "${CMAKE_CURRENT_SOURCE_DIR}/sound" --out "${ORVELLO_STAGE_DIR}/duplicate"
          --expect ${sound_files}
  DEPENDS orvello_sound ${sound_sources}
  COMMENT "Synthesising the sound effects and music loops"
  VERBATIM)
set_property(GLOBAL APPEND PROPERTY ORVELLO_STAGED_FILES ${sound_outputs})
