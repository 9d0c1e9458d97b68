// Speed of writing the chart of the Moon as seen from the Earth, as the terminal's --chart and the
// window's "Save chart…" write it: an A4 page as a PDF (the Moon's picture at 300 dpi, the names
// and the grid drawn), and a PNG of 2000 pixels, each into a file in a temporary folder, replaced
// each time. The map is decoded once, before the runs.
//
//   build/bench/bench_chart --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <variant>

#include "astronomy/MoonFromEarth.h"
#include "bench/Map4000.h"
#include "chart/ChartFile.h"
#include "resources/EmbeddedResources.h"

namespace {

using kestrune_bench::Map4000;

constexpr std::int64_t k2027January10At2000 = 1'799'611'200;  // 2027-01-10T20:00:00Z

// The Moon from Warsaw, the zenith up through a star diagonal, the grid and the names drawn and a
// feature marked, on the sheet given.
kestrune::ChartContent Chart(
    const std::variant<kestrune::ChartPage, kestrune::ChartPicture>& sheet) {
  const kestrune::ObserverPlace warsaw =
      std::get<kestrune::GeodeticPlace>(kestrune::GeodeticPlace::Make(52.23, 21.01, 110.0));
  return {.unixSecondsUtc = k2027January10At2000,
          .observer = warsaw,
          .view = kestrune::ObserveMoon(k2027January10At2000, warsaw),
          .orientation = {kestrune::DrawingUp::kZenith, false, true},
          .drawings = {true, true},
          .marks = {{}, {}, {}, kestrune::SelenographicPlace{51.6, -9.4}},
          .language = kestrune::Language::English,
          .overlays = {},
          .instrumentLine = {},
          .sheet = sheet};
}

void WriteChart(benchmark::State& state, const kestrune::ChartContent& chart, const char* name) {
  if (Map4000().isNull()) {
    state.SkipWithError("the 4000 x 2000 map does not decode");
    return;
  }
  const QTemporaryDir folder;
  const QString path = folder.filePath(QLatin1String(name));
  for (auto _ : state) {
    if (kestrune::WriteChartFile(path, chart, Map4000())) {
      state.SkipWithError("the chart was not written");
      return;
    }
  }
  state.counters["bytes"] = static_cast<double>(QFileInfo(path).size());
}

void ChartA4Pdf(benchmark::State& state) {
  WriteChart(state, Chart(kestrune::ChartPage{QPageSize::A4, QPageLayout::Portrait}), "chart.pdf");
}
BENCHMARK(ChartA4Pdf)->Unit(benchmark::kMillisecond)->UseRealTime();

void ChartPng2000(benchmark::State& state) {
  WriteChart(state, Chart(kestrune::ChartPicture{2000}), "chart.png");
}
BENCHMARK(ChartPng2000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QGuiApplication application(argc, argv);
  if (kestrune::EmbeddedFontFamily().isEmpty()) {
    return 1;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
