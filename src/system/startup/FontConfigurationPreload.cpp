/*
 * Runs FcInit on a thread that the constructor starts; its result is dropped, and only its end is
 * waited for.
 */
#include "startup/FontConfigurationPreload.h"

#include <fontconfig/fontconfig.h>

namespace kestrune {

FontConfigurationPreload::FontConfigurationPreload()
    : read_(std::async(std::launch::async, [] { FcInit(); }).share()) {}

FontConfigurationPreload::~FontConfigurationPreload() {
  Wait();
}

void FontConfigurationPreload::Wait() const {
  read_.wait();
}

}  // namespace kestrune
