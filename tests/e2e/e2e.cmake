# Headless end-to-end runs: the program on a copy of the installation
# directory, driven by a small script, with no display.
enable_testing()
add_test(NAME e2e_headless_start
         COMMAND ${CMAKE_COMMAND} -E env bash ${CMAKE_SOURCE_DIR}/tests/e2e/run_e2e.sh
                 $<TARGET_FILE:gemhaven> ${GEM_GAME_DIR} ${CMAKE_SOURCE_DIR}/tests/e2e)
set_tests_properties(e2e_headless_start PROPERTIES TIMEOUT 300)

add_test(NAME e2e_autoplay_level_one
         COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/run_autoplay.sh
                 $<TARGET_FILE:gemhaven> ${GEM_GAME_DIR} ${CMAKE_SOURCE_DIR}/tests/e2e)
set_tests_properties(e2e_autoplay_level_one PROPERTIES TIMEOUT 300)

add_test(NAME e2e_board_checks
         COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/run_board_checks.sh $<TARGET_FILE:gemhaven> ${GEM_GAME_DIR})
set_tests_properties(e2e_board_checks PROPERTIES TIMEOUT 600)

add_test(NAME e2e_screens
         COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/run_screens.sh $<TARGET_FILE:gemhaven> ${GEM_GAME_DIR})
set_tests_properties(e2e_screens PROPERTIES TIMEOUT 600)

add_test(NAME e2e_game_end
         COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/run_game_end.sh $<TARGET_FILE:gemhaven> ${GEM_GAME_DIR})
set_tests_properties(e2e_game_end PROPERTIES TIMEOUT 600)

add_test(NAME e2e_options
         COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/run_options.sh $<TARGET_FILE:gemhaven> ${GEM_GAME_DIR})
set_tests_properties(e2e_options PROPERTIES TIMEOUT 600)

add_test(NAME e2e_bonus_cheats
         COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/run_bonus_cheats.sh $<TARGET_FILE:gemhaven> ${GEM_GAME_DIR})
set_tests_properties(e2e_bonus_cheats PROPERTIES TIMEOUT 300)

add_test(NAME e2e_autoplay_bonuses
         COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/run_autoplay_bonuses.sh $<TARGET_FILE:gemhaven> ${GEM_GAME_DIR})
set_tests_properties(e2e_autoplay_bonuses PROPERTIES TIMEOUT 600)

add_test(NAME e2e_shop
         COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/run_shop.sh $<TARGET_FILE:gemhaven> ${GEM_GAME_DIR})
set_tests_properties(e2e_shop PROPERTIES TIMEOUT 600)

add_test(NAME e2e_machine_faults
         COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/run_machine_faults.sh $<TARGET_FILE:gemhaven> ${GEM_GAME_DIR})
set_tests_properties(e2e_machine_faults PROPERTIES TIMEOUT 600)

# The kill test with a few cycles; run it by hand with more
# (tests/e2e/run_kill_test.sh PROGRAM GAME_DIR SAVECHECK 1000).
add_test(NAME e2e_kill
         COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/run_kill_test.sh $<TARGET_FILE:gemhaven> ${GEM_GAME_DIR}
                 $<TARGET_FILE:savecheck> 10)
set_tests_properties(e2e_kill PROPERTIES TIMEOUT 600)

# A short soak (ten virtual minutes); the long one runs by hand
# (tests/e2e/run_soak.sh PROGRAM GAME_DIR 120 samples.csv).
add_test(NAME e2e_soak_short
         COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/run_soak.sh $<TARGET_FILE:gemhaven> ${GEM_GAME_DIR} 10)
set_tests_properties(e2e_soak_short PROPERTIES TIMEOUT 900)

# The look of the resampled drawing against the plain drawing.
add_executable(look_compare ${CMAKE_SOURCE_DIR}/tests/e2e/look_compare.cpp)
target_link_libraries(look_compare PRIVATE PkgConfig::GEM_SDL)
add_test(NAME e2e_look
         COMMAND ${CMAKE_SOURCE_DIR}/tests/e2e/run_look.sh $<TARGET_FILE:gemhaven> ${GEM_GAME_DIR}
                 $<TARGET_FILE:look_compare>)
set_tests_properties(e2e_look PROPERTIES TIMEOUT 300)

# The game's PNG and JPEG decoder against SDL_image, and damaged pictures.
add_executable(decode_compare ${CMAKE_SOURCE_DIR}/tests/e2e/decode_compare.cpp)
target_link_libraries(decode_compare PRIVATE gemplatform)
add_test(NAME graphics_decode
         COMMAND sh -c "d=$(mktemp -d) && $<TARGET_FILE:decode_compare> ${GEM_GAME_DIR} $d; s=$?; rm -rf $d; exit $s")
