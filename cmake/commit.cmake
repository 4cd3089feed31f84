# Run at every build: writes the commit that the sources come from into COMMIT_FILE, touching it only when it changes,
# so that a new commit rebuilds one file.
execute_process(COMMAND git -C ${SOURCE_DIR} rev-parse --short=12 HEAD OUTPUT_VARIABLE commit
  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
if(failed OR commit STREQUAL "")
  set(commit "unknown")
endif()
file(CONFIGURE OUTPUT ${COMMIT_FILE} CONTENT "#define MORVANE_COMMIT \"${commit}\"\n")
