# Builds for finding faults rather than for shipping: every target, the tests included, under
# AddressSanitizer and UndefinedBehaviorSanitizer, and the libFuzzer targets of fuzz/.
option(MIRVALEN_SANITIZE "Build everything with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(MIRVALEN_FUZZ "Build the libFuzzer targets of fuzz/ (needs clang)" OFF)

if(MIRVALEN_SANITIZE OR MIRVALEN_FUZZ)
  # A finding ends the run, so that no test passes with one in its log.
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

if(MIRVALEN_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "libFuzzer comes with clang: configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  # Coverage feedback from everything the fuzz targets link, the core above all.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
