// Speed of drawing the Moon's disk as seen from Earth from the 4000 x 2000 map: a 1000-pixel
// picture, librated and turned, lit by a Sun near the last quarter (day, twilight and night on
// the disk), on one thread and on every core, into the same picture each time (as a window
// redraws it).
//
//   build/bench/bench_moon_disk

#include <benchmark/benchmark.h>

#include <QImage>
#include <optional>

#include "astronomy/SubsolarPoint.h"
#include "bench/Map4000.h"
#include "diskdrawing/MoonDiskPicture.h"
#include "geometry/OrthographicDisk.h"
#include "resources/SideBySide.h"

namespace {

using kestrune_bench::Map4000;

// THREADS: the number of threads drawing; SUN 0 draws without sunlight.
void MoonDisk1000(benchmark::State& state) {
  const QImage& map = Map4000();
  if (map.isNull()) {
    state.SkipWithError("the 4000 x 2000 map does not decode");
    return;
  }
  const kestrune::OrthographicDisk disk({{-5.1, 6.3}, {-21.4, false}});
  const std::optional<kestrune::SubsolarPoint> sun =
      state.range(1) != 0 ? std::optional(kestrune::SubsolarPoint(1.2, -95.0)) : std::nullopt;
  const kestrune::DiskCanvas canvas = kestrune::CanvasWithMargin(1000);
  QImage picture;
  for (auto _ : state) {
    kestrune::DrawMoonDisk(map, disk, sun, canvas, static_cast<int>(state.range(0)), picture);
    benchmark::DoNotOptimize(picture.constBits());
  }
}
BENCHMARK(MoonDisk1000)
    ->ArgNames({"THREADS", "SUN"})
    ->ArgsProduct({{1, kestrune::ThreadsForThisMachine()}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
