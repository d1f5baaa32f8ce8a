cmake_minimum_required(VERSION 3.25)
# Runs the proof of the one-root walk (docs/one_root.md) for each seed, and for any seed within
# the widest error that the kernels accept: FRSQRTE's error over every cell of its
# definition (frsqrte_cells.py), Gappa the seed's error (AVX2, AArch64), the estimate's
# bounds and the walk's claim, Sollya the series' remainder, with the figures of figures.cmake,
# the constant K of E = d * K read from the kernel source and the widest error from its header,
# so that the proof is of the code's own constants. Each Gappa script runs through
# gappa_checked.py, which proves the rewrites and divisors that Gappa leaves unchecked.
# cmake -DSOURCE=src/chord_kernel.inc -DGAPPA=gappa -DSOLLYA=sollya -DPYTHON=python3 -DWORK=dir
#       -P run_proof.cmake
set(proof ${CMAKE_CURRENT_LIST_DIR})
file(READ ${SOURCE} source)
string(REGEX MATCHALL "const double error = d \\* (0x[0-9a-fA-F.]+p[-+]?[0-9]+)" found "${source}")
list(LENGTH found count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "${SOURCE} must state `const double error = d * K;` once, K a hexadecimal "
                      "double; found ${count}")
endif()
string(REGEX REPLACE ".* " "" K "${found}")
# The widest seed error that the kernels accept, from the header beside the source.
get_filename_component(src ${SOURCE} DIRECTORY)
file(READ ${src}/octant_arc_length_kernels.hpp header)
if(NOT header MATCHES "octant_arc_length_proven_seed_error = (0x[0-9a-fA-F.]+p[-+]?[0-9]+);")
  message(FATAL_ERROR "octant_arc_length_kernels.hpp must state octant_arc_length_proven_seed_error")
endif()
set(SEED_ERROR ${CMAKE_MATCH_1})
include(${proof}/figures.cmake)
file(MAKE_DIRECTORY ${WORK})
set(gappa ${PYTHON} ${proof}/gappa_checked.py ${GAPPA})

# prove(SEED SCRIPT TOOL ARGS...): SCRIPT with the figures filled in, run by TOOL (Gappa, Sollya or
# Python); it must exit 0 and, for Sollya, print "holds".
function(prove seed script tool)
  file(READ ${proof}/${script} text)
  string(CONFIGURE "${text}" text @ONLY)
  file(WRITE ${WORK}/${seed}_${script} "${text}")
  execute_process(COMMAND ${tool} ${ARGN} ${WORK}/${seed}_${script}
                  RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(failed OR (script MATCHES "sollya$" AND NOT out MATCHES "^holds"))
    message(FATAL_ERROR "not proven: ${script} for ${seed} (K = ${K}):\n${out}")
  endif()
  message(STATUS "proven: ${script} for ${seed}")
endfunction()

foreach(seed frsqrte vrsqrt14pd vrsqrtps widest)
  foreach(figure IN LISTS ${seed}_figures)
    string(REPLACE "=" ";" figure ${figure})
    list(GET figure 0 figure_name)
    list(GET figure 1 ${figure_name})
  endforeach()
  if(EXISTS ${proof}/${seed}_cells.py)
    prove(${seed} ${seed}_cells.py ${PYTHON})
  endif()
  if(EXISTS ${proof}/${seed}_seed.gappa)
    prove(${seed} ${seed}_seed.gappa ${gappa} -Eprecision=100)
  endif()
  prove(${seed} remainder.sollya ${SOLLYA} --warnonstderr)
  prove(${seed} estimate.gappa ${gappa} -Eprecision=100)
  prove(${seed} claim.gappa ${gappa} -Eprecision=100 -Eno-auto-dichotomy)
endforeach()
