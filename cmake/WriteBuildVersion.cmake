# Writes OUT, a source file with the project version and the commit it was built from, only when
# its text changes (so an unchanged commit rebuilds nothing). Run on every build: -DOUT= -DVERSION=
# -DSOURCE_DIR=
execute_process(COMMAND git -C ${SOURCE_DIR} describe --always --dirty --abbrev=12 --exclude "*"
                OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
if(failed OR commit STREQUAL "")
  set(commit "unknown")
endif()
set(text "// Written by cmake/WriteBuildVersion.cmake.\n#include \"build_version.h\"\n\nconst char* dh::BuildVersion() { return \"${VERSION} (commit ${commit})\"; }\n")
if(EXISTS ${OUT})
  file(READ ${OUT} old)
endif()
if(NOT old STREQUAL text)
  file(WRITE ${OUT} "${text}")
endif()
