# The probe's aligned move must be assembled as an unaligned one. -DOBJDUMP= -DLIBRARY= -P this
execute_process(COMMAND ${OBJDUMP} -d ${LIBRARY} OUTPUT_VARIABLE listing RESULT_VARIABLE failed)
if(failed OR NOT listing MATCHES "movups")
  message(FATAL_ERROR "no vector move found in ${LIBRARY}")
elseif(listing MATCHES "movaps")
  message(FATAL_ERROR "an aligned vector move in ${LIBRARY}: -Wa,-muse-unaligned-vector-move lost")
endif()
