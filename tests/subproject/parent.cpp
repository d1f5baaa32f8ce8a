// Prints "n bits" for each count n of its arguments, as tests/data/expected_bits.txt has them.
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "octant_arc_length.hpp"

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const auto n = static_cast<std::int32_t>(std::strtol(argv[i], nullptr, 10));
    const double length = octant_arc_length(n);
    std::uint64_t bits = 0;
    std::memcpy(&bits, &length, sizeof bits);
    std::printf("%" PRId32 " 0x%016" PRIx64 "\n", n, bits);
  }
  return 0;
}
