# Every program of a sanitizer or fuzzing tree gets the sanitizers' default
# options: stop at the first report with a non-zero status, print the stack,
# and read the leak suppressions of lsan.supp. The environment
# (ASAN_OPTIONS, UBSAN_OPTIONS, LSAN_OPTIONS) still overrides them.
configure_file(${CMAKE_CURRENT_LIST_DIR}/sanitizer_defaults.cpp.in
               ${CMAKE_BINARY_DIR}/sanitizer_defaults.cpp @ONLY)
foreach(program gemhaven gemtests savecheck levelc fuzz_replay ${GEM_FUZZ_PROGRAMS})
  if(TARGET ${program})
    target_sources(${program} PRIVATE ${CMAKE_BINARY_DIR}/sanitizer_defaults.cpp)
  endif()
endforeach()
