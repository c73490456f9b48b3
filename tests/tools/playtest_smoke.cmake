# Runs the playtest twice with one seed: both exit 0, report no errors, log the start-up line, and
# end on the same state hash.
foreach(run 1 2)
  execute_process(COMMAND ${PLAYTEST} --frames 600 --seed 7
                  RESULT_VARIABLE code OUTPUT_VARIABLE out${run} ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "vantor-playtest exited ${code}\n${err}")
  endif()
  if(NOT out${run} MATCHES "\"errors\":0")
    message(FATAL_ERROR "the summary reports errors:\n${out${run}}")
  endif()
  if(NOT err MATCHES "Game Template v1.3.2")
    message(FATAL_ERROR "stderr lacks the start-up line:\n${err}")
  endif()
  string(REGEX MATCH "\"stateHash\":\"[0-9a-f]+\"" hash${run} "${out${run}}")
endforeach()
if(NOT hash1 STREQUAL hash2 OR hash1 STREQUAL "")
  message(FATAL_ERROR "the same seed gave different state hashes: ${hash1} and ${hash2}")
endif()
