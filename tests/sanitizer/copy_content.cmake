# cmake -DFROM=GAME_DIR -DTO=GAME_DIR -P copy_content.cmake: copies a game
# folder's content, leaving out the program and what runs write (saves,
# logs, set-aside and temporary files). Unchanged files are not copied again.
file(GLOB entries RELATIVE "${FROM}" "${FROM}/*")
foreach(entry IN LISTS entries)
  if(entry MATCHES "^(gemhaven|saves|Saves)$" OR entry MATCHES "\\.(log|bad|tmp)$")
    continue()
  endif()
  file(COPY "${FROM}/${entry}" DESTINATION "${TO}")
endforeach()
