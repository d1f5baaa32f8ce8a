// For steps_match_script.py: one chord's estimate by each kernel that estimates and runs here,
// from a seed that the caller chooses. Reads q, r0, d and sum_low, each as the 16 hexadecimal
// digits of its bits, and writes for each line the kernel's name, c1, r, off2 and the limit.
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "octant_arc_length_kernels.hpp"

int main() {
  std::vector<double> in;
  std::uint64_t bits = 0;
  for (double value = 0.0; std::scanf("%16" SCNx64, &bits) == 1; in.push_back(value)) {
    std::memcpy(&value, &bits, sizeof value);
  }
  for (const octant_arc_length_kernel& kernel : octant_arc_length_kernels()) {
    for (std::size_t i = 0;
         kernel.estimate_chord != nullptr && kernel.runs_here() && i + 4 <= in.size(); i += 4) {
      const octant_arc_length_estimate e =
          kernel.estimate_chord(in[i], in[i + 1], in[i + 2], in[i + 3]);
      std::printf("%s", kernel.name);
      for (const double value : {e.estimate, e.rounded, e.offset, e.limit}) {
        std::memcpy(&bits, &value, sizeof bits);
        std::printf(" %016" PRIx64, bits);
      }
      std::printf("\n");
    }
  }
  return 0;
}
