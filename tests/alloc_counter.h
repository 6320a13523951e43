#pragma once
// Counts heap allocations of the whole test binary while switched on.

namespace gwtest {

struct AllocCounter {
  static inline bool counting = false;
  static inline long count = 0;
  // Allocations made by `fn`.
  template <class F>
  static long Measure(F&& fn) {
    count = 0;
    counting = true;
    fn();
    counting = false;
    return count;
  }
};

}  // namespace gwtest
