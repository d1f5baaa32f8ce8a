// For steps_match_script.py: one chord's estimate by each kernel that estimates and runs here,
// from a seed that the caller chooses. Reads lines of four doubles q, r0, d and sum_low, each as
// the 16 hexadecimal digits of its bits; writes for each the kernel's name, c1, r, off2 and the
// limit, in the same form.
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "octant_arc_length_kernels.hpp"

namespace {

double from_bits(std::uint64_t bits) {
  double value = 0.0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

std::uint64_t to_bits(double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

}  // namespace

int main() {
  std::vector<std::uint64_t> in;
  std::uint64_t bits = 0;
  while (std::scanf("%16" SCNx64, &bits) == 1) {
    in.push_back(bits);
  }
  for (const octant_arc_length_kernel& kernel : octant_arc_length_kernels()) {
    if (kernel.estimate_chord == nullptr || !kernel.runs_here()) {
      continue;
    }
    for (std::size_t i = 0; i + 4 <= in.size(); i += 4) {
      const octant_arc_length_estimate e = kernel.estimate_chord(
          from_bits(in[i]), from_bits(in[i + 1]), from_bits(in[i + 2]), from_bits(in[i + 3]));
      std::printf("%s %016" PRIx64 " %016" PRIx64 " %016" PRIx64 " %016" PRIx64 "\n", kernel.name,
                  to_bits(e.estimate), to_bits(e.rounded), to_bits(e.offset), to_bits(e.limit));
    }
  }
  return 0;
}
