# A tree that takes its content from another build (-DGEM_CONTENT_FROM=DIR,
# the game folder of a normal build): the levels, pictures, sounds, music
# and their catalogues are copied into this tree's game folder instead of
# generated again, which takes minutes and would only repeat the same bytes.
# The level compiler is still built, so its checks run in this tree too.
get_filename_component(GEM_CONTENT_FROM_DIR "${GEM_CONTENT_FROM}" ABSOLUTE BASE_DIR "${CMAKE_SOURCE_DIR}")
if(NOT EXISTS "${GEM_CONTENT_FROM_DIR}/levels/lvl1.dat")
  message(FATAL_ERROR "GEM_CONTENT_FROM=${GEM_CONTENT_FROM}: no generated game folder there (build the normal tree first)")
endif()
add_custom_target(content ALL
  COMMAND ${CMAKE_COMMAND} -DFROM=${GEM_CONTENT_FROM_DIR} -DTO=${GEM_GAME_DIR}
          -P ${CMAKE_CURRENT_LIST_DIR}/copy_content.cmake
  COMMENT "Copying the generated content from ${GEM_CONTENT_FROM_DIR}"
  VERBATIM)
add_subdirectory(${CMAKE_SOURCE_DIR}/tools/levelc ${CMAKE_BINARY_DIR}/tools/levelc)
