# Fails unless the public header, compiled for a target other than 64-bit Windows, stops with one clear error.
# Run with -DCOMPILER=... -DFLAGS="..." -DSOURCE_DIR=... -DWORK_DIR=...

set(host "${WORK_DIR}/unsupported-target-host.c")
file(WRITE "${host}" "#include <qv/qv.h>\n")
separate_arguments(flags UNIX_COMMAND "${FLAGS}")
execute_process(COMMAND "${COMPILER}" ${flags} -fsyntax-only -I "${SOURCE_DIR}/include" "${host}"
                RESULT_VARIABLE result ERROR_VARIABLE output OUTPUT_VARIABLE output)
if(result EQUAL 0)
    message(FATAL_ERROR "The header compiled for ${COMPILER} ${FLAGS}.")
endif()
string(REGEX MATCHALL "error:" errors "${output}")
list(LENGTH errors count)
if(NOT output MATCHES "libqv needs a 64-bit Windows target" OR NOT count EQUAL 1)
    message(FATAL_ERROR "Expected the one error of the target check, got:\n${output}")
endif()
