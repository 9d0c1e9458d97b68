#pragma once

#include <future>

namespace kestrune {

// fontconfig reads its configuration files and its caches of the installed fonts at its first
// use: some 9 ms on the machine the start-up figures come from. The toolkit first uses it on the
// interface thread, when the interface font is set up after the application object; the reading
// is started on a thread of its own as the program starts, so that it runs while the toolkit
// loads and connects to the display, and the interface thread only waits for what is left of it.
// The toolkit then finds fontconfig ready and uses the configuration read here.
//
// Costs one thread for the reading; if the reading fails, the toolkit meets the same failure as
// it would have met on its own.
class FontConfigurationPreload {
 public:
  FontConfigurationPreload();   // starts the reading
  ~FontConfigurationPreload();  // waits for it

  FontConfigurationPreload(const FontConfigurationPreload&) = delete;
  FontConfigurationPreload& operator=(const FontConfigurationPreload&) = delete;

  // Returns once the reading is done; to be called before the toolkit's first use of fonts, so
  // that fontconfig is not set up twice at once.
  void Wait() const;

 private:
  std::shared_future<void> read_;
};

}  // namespace kestrune
