/*
 * Splits work over short-lived threads, which are joined before the call returns.
 */
#include "resources/SideBySide.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace kestrune {

void RunSideBySide(int parts, const std::function<void(int)>& work) {
  // The destructor of each jthread joins it, so leaving this scope is the wait.
  std::vector<std::jthread> helpers;
  for (int part = 1; part < parts; ++part) {
    helpers.emplace_back(work, part);
  }
  if (parts > 0) {
    work(0);
  }
}

int ThreadsForThisMachine() {
  // hardware_concurrency gives 0 when the count is unknown.
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

}  // namespace kestrune
