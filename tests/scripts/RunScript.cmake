# Plays one script headless and compares what it printed, and its exit status,
# with the expected output.
execute_process(COMMAND ${TRELVANE} --headless --fresh --script ${SCRIPT}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
string(APPEND out "exit status ${status}\n")
file(READ ${EXPECTED} expected)
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "${SCRIPT} printed:\n${out}\nexpected:\n${expected}\nstandard error:\n${err}")
endif()
