#pragma once

#include <functional>

namespace kestrune {

// Runs work(0), ..., work(parts - 1) side by side, part 0 on the calling thread and every other
// part on a thread of its own, and returns when all of them are done. Starting a thread costs
// some 20 microseconds: worth it for work of a millisecond or more, such as decoding a map in
// strips or drawing a picture in bands of rows.
void RunSideBySide(int parts, const std::function<void(int)>& work);

// One thread for each processor core.
int ThreadsForThisMachine();

}  // namespace kestrune
