// Speed of the astronomy library: the Sun's selenographic position, shading the map's visible
// panel for day, twilight and night, the Moon seen from a place, its rising and setting for a month
// and its phases for a year.
//
//   build/bench/bench_astronomy

#include <benchmark/benchmark.h>

#include <cstdint>
#include <variant>
#include <vector>

#include "astronomy/ColumnShading.h"
#include "astronomy/MoonFromEarth.h"
#include "astronomy/MoonPhases.h"
#include "astronomy/MoonRiseSet.h"
#include "astronomy/SubsolarPoint.h"
#include "geometry/MapFrame.h"

namespace {

// One computation of the subsolar point, for instants a little over a day apart.
void SubsolarPoint(benchmark::State& state) {
  std::int64_t instant = 1'700'000'000;
  for (auto _ : state) {
    const kestrune::SubsolarPoint sun = kestrune::SunSelenographicPosition(instant);
    benchmark::DoNotOptimize(sun);
    instant += 90'001;
  }
}
BENCHMARK(SubsolarPoint)->Unit(benchmark::kMicrosecond);

// The per-column data of all 4000 columns of the 4000 x 2000 map, then shading the panel of a
// maximized full-HD window (1690 x 1020 map pixels) in a 32-bit picture from it. The Sun's
// latitude is near its southern extreme and the panel holds the morning terminator, so it has
// day, twilight and night; SUN 1 puts the Sun on the equator, where columns near the terminator
// are twilight from pole to pole.
void ShadePanel1690x1020(benchmark::State& state) {
  const kestrune::MapFrame frame = kestrune::kMap4000x2000;
  const kestrune::SubsolarPoint sun(state.range(0) == 0 ? -1.5 : 0.0, -20.0);
  constexpr std::int32_t kWidth = 1690;
  constexpr std::int32_t kHeight = 1020;
  constexpr std::int32_t kFirstMapX = 1100;
  constexpr std::int32_t kFirstMapY = 500;
  const std::vector<std::uint32_t> picture(static_cast<std::size_t>(kWidth) * kHeight, 0xff8a7f74u);
  std::vector<std::uint32_t> pixels = picture;
  for (auto _ : state) {
    state.PauseTiming();
    pixels = picture;
    state.ResumeTiming();
    const kestrune::TerminatorShading shading(frame, sun);
    const std::vector<kestrune::ColumnShade> columns = shading.AllColumns();
    shading.ShadePanel(columns, kestrune::PanelPixels(pixels.data(), kWidth, kHeight, kWidth,
                                                      kFirstMapX, kFirstMapY));
    benchmark::DoNotOptimize(pixels.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(ShadePanel1690x1020)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The per-column data alone.
void ColumnData4000(benchmark::State& state) {
  const kestrune::TerminatorShading shading(kestrune::kMap4000x2000,
                                            kestrune::SubsolarPoint(-1.5, -20.0));
  for (auto _ : state) {
    const std::vector<kestrune::ColumnShade> columns = shading.AllColumns();
    benchmark::DoNotOptimize(columns.data());
  }
}
BENCHMARK(ColumnData4000)->Unit(benchmark::kMicrosecond);

kestrune::GeodeticPlace Warsaw() {
  return std::get<kestrune::GeodeticPlace>(kestrune::GeodeticPlace::Make(52.23, 21.01, 100.0));
}

// Everything the Moon's view needs for one instant and one place: apparent and topocentric place,
// libration, axis, phase, the Sun's colongitude, altitude and azimuth of the Moon and the Sun.
void MoonSeenFromPlace(benchmark::State& state) {
  const kestrune::ObserverPlace place = Warsaw();
  std::int64_t instant = 1'700'000'000;
  for (auto _ : state) {
    const kestrune::MoonView view = kestrune::ObserveMoon(instant, place);
    benchmark::DoNotOptimize(view);
    instant += 90'001;
  }
}
BENCHMARK(MoonSeenFromPlace)->Unit(benchmark::kMicrosecond);

// Rise, transit and set for the 30 local days (UTC+1) of a month.
void MoonRiseSetMonth(benchmark::State& state) {
  const kestrune::GeodeticPlace place = Warsaw();
  constexpr std::int64_t kSecondsPerDay = 86'400;
  std::vector<kestrune::LocalDay> days;
  for (std::int64_t day = 0; day < 30; ++day) {
    const std::int64_t begin = 1'764'543'600 + day * kSecondsPerDay;
    days.push_back({begin, begin + kSecondsPerDay});
  }
  for (auto _ : state) {
    const std::vector<kestrune::MoonDayEvents> events = kestrune::MoonRiseTransitSet(place, days);
    benchmark::DoNotOptimize(events.data());
  }
}
BENCHMARK(MoonRiseSetMonth)->Unit(benchmark::kMillisecond);

// The principal phases of a year.
void MoonPhasesYear(benchmark::State& state) {
  for (auto _ : state) {
    const std::vector<kestrune::LunarPhaseInstant> phases =
        kestrune::LunarPhasesBetween(1'767'225'600, 1'798'761'600);
    benchmark::DoNotOptimize(phases.data());
  }
}
BENCHMARK(MoonPhasesYear)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
