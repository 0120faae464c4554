# `cmake --install BUILD --prefix P` lays the game out as a desktop program:
#   P/bin/gemhaven                      the program
#   P/share/gemhaven/                   its read-only data (levels, pictures,
#                                       sounds, music, settings defaults)
#   P/share/applications/gemhaven.desktop, P/share/icons/hicolor/*/apps/gemhaven.png
#   P/share/man/man6/gemhaven.6
# The program finds its data as ../share/gemhaven from its own folder, so
# the two folder names are fixed here, whatever the prefix. The files the
# game writes go to the player's own folder (diagnostics/game_folders.h).
#
# `cpack -G DEB` in the build folder (or ./package.sh) makes the Debian
# package from the same layout with the prefix /usr.

set(GEM_SHARE_DIR share/gemhaven)

install(TARGETS gemhaven RUNTIME DESTINATION bin)

# The game folder as the build made it, less the program and everything a
# run of the game writes there (a developer may have played in it); the
# defaults the game rewrites come from their pristine copies instead.
install(DIRECTORY ${GEM_GAME_DIR}/ DESTINATION ${GEM_SHARE_DIR}
        PATTERN "gemhaven" EXCLUDE
        REGEX "/[sS][aA][vV][eE][sS]$" EXCLUDE
        PATTERN "config.dat" EXCLUDE
        PATTERN "apo.dat" EXCLUDE
        PATTERN "pbar.val" EXCLUDE
        PATTERN "debug.dat" EXCLUDE
        PATTERN "*.log" EXCLUDE
        PATTERN "*.bad" EXCLUDE
        PATTERN "*.tmp" EXCLUDE
        PATTERN ".write-probe-*" EXCLUDE)
install(FILES ${GEM_INSTALL_EXTRAS_DIR}/defaults/config.dat ${GEM_INSTALL_EXTRAS_DIR}/defaults/apo.dat
        DESTINATION ${GEM_SHARE_DIR})

install(FILES ${CMAKE_CURRENT_LIST_DIR}/gemhaven.desktop DESTINATION share/applications)
install(DIRECTORY ${GEM_INSTALL_EXTRAS_DIR}/icons/hicolor DESTINATION share/icons)

configure_file(${CMAKE_CURRENT_LIST_DIR}/gemhaven.6.in ${GEM_INSTALL_EXTRAS_DIR}/gemhaven.6 @ONLY)
install(FILES ${GEM_INSTALL_EXTRAS_DIR}/gemhaven.6 DESTINATION share/man/man6)

# ---- The Debian package -------------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME gemhaven)
set(CPACK_PACKAGE_VENDOR "Gemhaven developers")
set(CPACK_PACKAGE_CONTACT "Gemhaven developers <gemhaven@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "match-three jewel game")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Swap two neighbouring jewels on a board of 116 hexagonal cells to line up\n"
    "three or more; every matched jewel turns its tile to gold. 65 levels in 7\n"
    "stages, bonus items, keys and stars, a shop and a map between levels,\n"
    "player profiles, high scores and a saved game.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The shared libraries (SDL2, SDL2_image, SDL2_ttf, OpenAL, libsndfile and
# the C++ runtime) come from dpkg-shlibdeps; the fonts the program opens
# from /usr/share/fonts are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-liberation")
include(CPack)
