// Forced (-include) into the copies of the estimator that count, for the benchmark's report, the
// chords whose own roots the walk takes; the chords that it adds from their estimates are the rest.
#pragma once

#include <cstdint>

extern std::int64_t octant_pi_counted_roots;
#define OCTANT_PI_COUNT_ROOTS(chords) (octant_pi_counted_roots += static_cast<std::int64_t>(chords))
