# The pictures of the desktop notifications, drawn by tools/art. The desktop's notification service reads them
# by file path, so they are files beside the game (<app data>/icons), not pack entries.
file(GLOB notify_icon_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/art/*.art")
set(notify_icons "${CMAKE_BINARY_DIR}/icons/icon_0.png" "${CMAKE_BINARY_DIR}/icons/icon_1.png")
add_custom_command(
  OUTPUT ${notify_icons}
  COMMAND orvello_art --source "${CMAKE_CURRENT_SOURCE_DIR}/art" --icons "${CMAKE_BINARY_DIR}/icons"
  DEPENDS orvello_art ${notify_icon_sources}
  COMMENT "Drawing the notification icons"
  VERBATIM)
set_property(GLOBAL APPEND PROPERTY ORVELLO_APP_DATA_FILES ${notify_icons})
