// Speed of showing the field of the instrument in use over the Moon-from-Earth disk: the control
// painted again after the field moved to another centre, on top of the disk's picture drawn once
// (a 1000-pixel disk from the 4000 x 2000 map), with the grid or the names over it or without.
//
//   build/bench/bench_field_of_view

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include "bench/Map4000.h"
#include "fieldofview/FieldOverlay.h"
#include "moonfromearth/MoonDiskControl.h"

namespace {

constexpr int kControlSidePx = 1000 + 2 * kestrune::kSkyMarginPx;

// DRAWINGS: 1 the grid, 2 the names, 3 both. A circle of 0.4 of the radius moved round the disk.
void FieldRedrawn(benchmark::State& state) {
  kestrune::MoonDiskControl disk(kestrune_bench::Map4000(), nullptr);
  disk.resize(kControlSidePx, kControlSidePx);
  kestrune::DiskScene scene;
  scene.view = {{-5.1, 6.3}, {-21.4, false}};
  disk.Show(scene);
  disk.SetDrawings({(state.range(0) & 1) != 0, (state.range(0) & 2) != 0});
  kestrune::FieldOverlay field;
  disk.AddOverlay(field);
  QImage shown(disk.size(), QImage::Format_RGB32);
  disk.render(&shown);
  const int picturesDrawn = disk.DrawCount();
  double angle = 0.0;
  for (auto _ : state) {
    angle += 0.1;
    field.Show(
        kestrune::FieldOnDisk{true, {0.5 * std::cos(angle), 0.5 * std::sin(angle)}, 0.4, 0.4, 0.0});
    disk.render(&shown);
    benchmark::DoNotOptimize(shown.constBits());
  }
  if (disk.DrawCount() != picturesDrawn) {
    state.SkipWithError("the disk's picture was drawn again");
  }
}
BENCHMARK(FieldRedrawn)
    ->ArgName("DRAWINGS")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
