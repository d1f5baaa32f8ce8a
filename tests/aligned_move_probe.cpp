// An aligned vector move, such as GCC may emit for a stack slot that it takes to be aligned.
void octant_pi_aligned_move_probe() { __asm__ volatile("movaps %%xmm0, %%xmm1" ::: "xmm1"); }
