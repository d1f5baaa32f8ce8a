# The figures that the scripts prove for each seed, and for any seed within SEED_ERROR, the
# widest error that the kernels accept (docs/one_root.md quotes them), in Gappa's and Sollya's
# notation: 65544b-29 is 65544 * 2^-29.
# BETA: the seed's |r0 sqrt(q) - 1|, assumed for VRSQRT14PD (its documented error), proven from
#   VRSQRTPS's by vrsqrtps_seed.gappa, and from FRSQRTE's after one Newton step by
#   frsqrte_seed.gappa; FRSQRTE: FRSQRTE's own error, which frsqrte_cells.py checks on every cell
#   of the architecture's definition;
# EMAX: |1 - g0 r0|; REM: the series' remainder for |e| <= EMAX (remainder.sollya);
# E1: |c1 / sqrt(q) - 1|; RHO: |off - (sqrt(q) - r)| / sqrt(q) before off2's rounding.
set(frsqrte_figures BETA=8680b-29 FRSQRTE=860b-18 EMAX=17364b-29 REM=338b-85 E1=385b-61 RHO=408b-77)
set(vrsqrt14pd_figures BETA=1b-14 EMAX=65544b-29 REM=505b-76 E1=385b-61 RHO=385b-75)
set(vrsqrtps_figures BETA=6146b-24 EMAX=98356b-27 REM=481b-63 E1=505b-61 RHO=379b-72)
set(widest_figures BETA=${SEED_ERROR} EMAX=5796b-21 REM=359b-53 E1=362b-53 RHO=511b-63)
