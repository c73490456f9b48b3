# Runs the playtest's gallery into a fresh folder: it exits 0, logs no error, and leaves a picture
# of every screen at each of the four shapes under the screen's and the shape's name.
file(REMOVE_RECURSE ${WORK}/gallery)
# The GL driver under the offscreen pictures keeps a few hundred bytes per context past its unload,
# which the sanitizer build reports as a leak of an unknown module (`--shots` shows the same);
# every other sanitizer check stays on.
set(ENV{ASAN_OPTIONS} "$ENV{ASAN_OPTIONS}:detect_leaks=0")
execute_process(COMMAND ${PLAYTEST} --gallery ${WORK}/gallery
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "vantor-playtest --gallery exited ${code}\n${err}")
endif()
if(NOT out MATCHES "\"errors\":0")
  message(FATAL_ERROR "the summary reports errors:\n${out}")
endif()
foreach(screen main-menu lobby-drag lobby-tap hud pause win fail tutorial transition dialog lock-screen advert
        debriefing game-over toast leaderboard settings rate-us health-bars flying-coins flying-labels touch-stick)
  foreach(shape 9x16 9x19.5 9x21 3x4)
    if(NOT EXISTS ${WORK}/gallery/${screen}-${shape}.png)
      message(FATAL_ERROR "the gallery has no ${screen}-${shape}.png\n${out}")
    endif()
  endforeach()
endforeach()
