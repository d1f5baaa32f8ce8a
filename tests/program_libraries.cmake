# The program loads the C library alone: every NEEDED entry of its dynamic section is glibc's
# libc.so.6 or musl's libc.so, or ALSO. Loading libstdc++ and libm as well takes about 0.5 ms a
# run, a quarter of the process.
# cmake -DOBJDUMP=objdump -DPROGRAM=octant_pi [-DALSO=REGEX] -P program_libraries.cmake
execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM} OUTPUT_VARIABLE dump RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${OBJDUMP} -p ${PROGRAM} failed")
endif()
string(REGEX MATCHALL "NEEDED +[^\n]+" needed "${dump}")
list(TRANSFORM needed REPLACE "NEEDED +" "")
set(others ${needed})
list(FILTER others EXCLUDE REGEX "^(libc\\.so(\\.6)?|${ALSO})$")
if(others)
  message(FATAL_ERROR "the program needs ${others} beside the C library")
endif()
message(STATUS "the program needs: ${needed}")
