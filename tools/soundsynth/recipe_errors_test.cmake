# Runs the synthesiser on recipes with one fault each: every run must exit 2 and name the file,
# the line and the field; a good recipe must give a WAV of its length. Called by CTest with
# -DSYNTH=<the synthesiser> -DWORK=<a scratch folder>.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(expect_error name text pattern)
  file(WRITE ${WORK}/${name}.yaml "${text}")
  execute_process(COMMAND ${SYNTH} --out ${WORK} ${WORK}/${name}.yaml
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 2)
    message(FATAL_ERROR "${name}: exit code ${rc}, expected 2\n${out}${err}")
  endif()
  if(NOT err MATCHES "${pattern}")
    message(FATAL_ERROR "${name}: the message does not match `${pattern}`:\n${err}")
  endif()
  if(EXISTS ${WORK}/${name}.wav)
    message(FATAL_ERROR "${name}: a bad recipe still wrote a sound")
  endif()
endfunction()

set(layer "layers:\n  - wave: sine\n")
expect_error(misspelt "lenght: 1\n${layer}" "misspelt.yaml:1: `lenght`: unknown key \\(known: beats, layers")
expect_error(not_a_number "length: long\n${layer}" "not_a_number.yaml:1: `length`: expected a number")
expect_error(no_length "${layer}" "no_length.yaml:1: `length`: a recipe needs its `length`")
expect_error(no_layers "length: 1\n" "no_layers.yaml:1: `layers`: a recipe needs a list of `layers`")
expect_error(bad_wave "length: 1\nlayers:\n  - wave: kazoo\n"
             "bad_wave.yaml:3: `layers\\[0\\].wave`: expected one of sine, triangle, square, saw, noise")
expect_error(bad_note "length: 1\nlayers:\n  - wave: sine\n    notes: \"C4 H2\"\n"
             "bad_note.yaml:4: `layers\\[0\\].notes`: `H2` is not a note")
expect_error(out_of_range "length: 1\nlayers:\n  - wave: sine\n    filter: {type: lowpass, q: 99}\n"
             "out_of_range.yaml:4: `layers\\[0\\].filter.q`: expected a number from 0.1 to 30")
expect_error(clicking_loop "length: 1\nloop: true\nlayers:\n  - wave: saw\n    envelope: {attack: 0.1}\n"
             "clicking_loop.yaml:5: `layers\\[0\\].envelope`: .*its seam would click")
expect_error(sweeping_loop "length: 1\nloop: true\nlayers:\n  - wave: saw\n    pitch: 100\n    pitchTo: 200\n"
             "sweeping_loop.yaml:6: `layers\\[0\\].pitchTo`: .*its seam would click")
expect_error(both_lengths "length: 1\nbeats: 4\n${layer}" "both_lengths.yaml:2: `beats`: give the length either")
expect_error(broken_yaml "length: [1\n${layer}" "broken_yaml.yaml:[0-9]+: ")
expect_error(list_key "length: 1\n? [a, b]\n: 2\n${layer}" "list_key.yaml:2: every key is a plain name")

file(WRITE ${WORK}/good.yaml "tempo: 120\nbeats: 2\nloop: true\nlayers:\n  - wave: triangle\n    notes: \"C4 E4 G4 _\"\n    step: 0.5\n")
execute_process(COMMAND ${SYNTH} --out ${WORK} ${WORK}/good.yaml RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "good: exit code ${rc}\n${err}")
endif()
file(SIZE ${WORK}/good.wav size)
if(NOT size EQUAL 88244)  # one second of 16-bit mono at 44100 Hz, and the 44-byte header
  message(FATAL_ERROR "good: the WAV holds ${size} bytes, expected 88244")
endif()
file(REMOVE_RECURSE ${WORK})
