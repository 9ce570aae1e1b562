# Plays one script headless and compares what it printed, and its exit status,
# with the expected output.
execute_process(COMMAND ${TRELVANE} --headless --fresh --script ${SCRIPT}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
string(APPEND out "exit status ${status}\n")
# The AdMob-family wrappers log the ad unit of each request, drawn at random from
# five whose identifiers differ only in their last digit: that digit reads as #.
string(REGEX REPLACE "(log: ca-app-pub-[0-9]+/[0-9]+)[1-5]\n" "\\1#\n" out "${out}")
string(REGEX REPLACE "(log: /[^ \n]+_)[1-5]\n" "\\1#\n" out "${out}")
file(READ ${EXPECTED} expected)
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "${SCRIPT} printed:\n${out}\nexpected:\n${expected}\nstandard error:\n${err}")
endif()
