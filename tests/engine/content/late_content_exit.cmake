# Content that only shows its mistake after boot (a model recipe is read when a model is first
# drawn) still ends the playtest as bad content: exit 2, naming file, line and field.
set(work ${WORK}/late_content)
file(REMOVE_RECURSE ${work})
file(COPY ${CONTENT} DESTINATION ${work})
get_filename_component(name ${CONTENT} NAME)
file(APPEND ${work}/${name}/models/clouds.yaml "shapes: []\n")
execute_process(COMMAND ${PLAYTEST} --frames 120 --content ${work}/${name}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(REMOVE_RECURSE ${work})
if(NOT code EQUAL 2)
  message(FATAL_ERROR "vantor-playtest exited ${code}, not 2\n${err}")
endif()
if(NOT err MATCHES "${name}/models/clouds.yaml:[0-9]+: `shapes`: unknown key")
  message(FATAL_ERROR "stderr does not name the file, line and field:\n${err}")
endif()
if(NOT err MATCHES "The content has 1 error \\(listed above\\)")
  message(FATAL_ERROR "stderr lacks the closing line:\n${err}")
endif()
