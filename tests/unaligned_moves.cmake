# The probe's aligned move (aligned_move_probe.cpp) must be assembled as an unaligned one.
# cmake -DOBJDUMP=objdump -DLIBRARY=libaligned_move_probe.a -P unaligned_moves.cmake
execute_process(COMMAND ${OBJDUMP} -d ${LIBRARY} OUTPUT_VARIABLE listing RESULT_VARIABLE failed)
if(failed OR NOT listing MATCHES "movups")
  message(FATAL_ERROR "no vector move found in ${LIBRARY}")
elseif(listing MATCHES "movaps")
  message(FATAL_ERROR "an aligned vector move in ${LIBRARY}: -Wa,-muse-unaligned-vector-move lost")
endif()
