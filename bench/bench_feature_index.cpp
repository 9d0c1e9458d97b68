// Benchmarks of the feature index's two queries over the embedded index: a search per keystroke
// (typical prefixes as a person types them, and the texts that do the most work), and naming the
// feature at random places; and what building each query's structures costs once.
//
//   build/bench/bench_feature_index

#include <benchmark/benchmark.h>

#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "catalog/FeatureSearch.h"
#include "resources/EmbeddedFeatureIndex.h"

namespace {

using kestrune::Language;

const kestrune::FeatureSearchIndex& SearchIndex() {
  static const kestrune::FeatureSearchIndex index(kestrune::EmbeddedFeatureIndex());
  return index;
}

// One keystroke: a search for the text typed so far.
void SearchKeystroke(benchmark::State& state, std::string text, Language language) {
  const kestrune::FeatureSearchIndex& index = SearchIndex();
  std::size_t found = 0;
  for (auto _ : state) {
    const auto matches = kestrune::Search(index, text, language);
    found = matches.size();
    benchmark::DoNotOptimize(matches.data());
  }
  state.counters["found"] = static_cast<double>(found);
}

// Typing a name letter by letter: each iteration is one keystroke, the texts taken in turn.
void TypeName(benchmark::State& state, std::string name, Language language) {
  const kestrune::FeatureSearchIndex& index = SearchIndex();
  std::size_t typed = 1;
  for (auto _ : state) {
    const auto matches = kestrune::Search(index, std::string_view(name).substr(0, typed), language);
    benchmark::DoNotOptimize(matches.data());
    typed = typed == name.size() ? 1 : typed + 1;
  }
}

// Typical texts.
BENCHMARK_CAPTURE(TypeName, copernicus, std::string("copernicus"), Language::English);
BENCHMARK_CAPTURE(TypeName, morze_przesilen, std::string("morze przesilen"), Language::Polish);
BENCHMARK_CAPTURE(SearchKeystroke, c, std::string("c"), Language::English);
BENCHMARK_CAPTURE(SearchKeystroke, tycho, std::string("tycho"), Language::English);
BENCHMARK_CAPTURE(SearchKeystroke, safarik, std::string("safarik"), Language::Polish);
BENCHMARK_CAPTURE(SearchKeystroke, sea_of, std::string("sea of"), Language::Polish);
// The most work: a letter in nearly every name, a space in most, a common ending, nothing
// found after a long scan, and the longest text the caller passes on.
BENCHMARK_CAPTURE(SearchKeystroke, worst_a, std::string("a"), Language::English);
BENCHMARK_CAPTURE(SearchKeystroke, worst_e_polish, std::string("e"), Language::Polish);
BENCHMARK_CAPTURE(SearchKeystroke, worst_space, std::string(" "), Language::English);
BENCHMARK_CAPTURE(SearchKeystroke, worst_ending, std::string("er"), Language::English);
BENCHMARK_CAPTURE(SearchKeystroke, no_match, std::string("qqq"), Language::English);
BENCHMARK_CAPTURE(SearchKeystroke, long_100_a, std::string(100, 'a'), Language::English);
BENCHMARK_CAPTURE(
    SearchKeystroke, long_100_polish,
    [] {
      std::string text;
      while (text.size() < 200) {
        text += "źdźbło ";
      }
      return text;
    }(),
    Language::Polish);

// Random places: spread evenly over the sphere, or on the crowded near side.
std::vector<std::pair<double, double>> RandomPlaces(double maxLatitudeDeg, double maxLongitudeDeg) {
  std::mt19937 random(1738);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  const double sinMax = std::sin(maxLatitudeDeg * std::numbers::pi / 180.0);
  std::vector<std::pair<double, double>> places(4096);
  for (auto& [latitude, longitude] : places) {
    latitude = std::asin(sinMax * (2.0 * unit(random) - 1.0)) * 180.0 / std::numbers::pi;
    longitude = maxLongitudeDeg * (2.0 * unit(random) - 1.0);
  }
  return places;
}

void Identify(benchmark::State& state, double maxLatitudeDeg, double maxLongitudeDeg) {
  const kestrune::FeatureLocator& locator = kestrune::EmbeddedFeatureLocator();
  const auto places = RandomPlaces(maxLatitudeDeg, maxLongitudeDeg);
  std::size_t next = 0;
  std::size_t named = 0;
  for (auto _ : state) {
    const auto& [latitude, longitude] = places[next];
    const kestrune::IndexedFeature* feature = locator.FeatureAt(latitude, longitude);
    named += feature != nullptr ? 1 : 0;
    benchmark::DoNotOptimize(feature);
    next = (next + 1) % places.size();
  }
  state.counters["named"] =
      benchmark::Counter(static_cast<double>(named), benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(Identify, whole_sphere, 90.0, 180.0);
BENCHMARK_CAPTURE(Identify, near_side, 60.0, 60.0);

void BuildSearchIndex(benchmark::State& state) {
  for (auto _ : state) {
    const kestrune::FeatureSearchIndex index(kestrune::EmbeddedFeatureIndex());
    benchmark::DoNotOptimize(&index);
  }
}
BENCHMARK(BuildSearchIndex)->Unit(benchmark::kMillisecond);

void BuildLocator(benchmark::State& state) {
  for (auto _ : state) {
    const kestrune::FeatureLocator locator(kestrune::EmbeddedFeatureIndex());
    benchmark::DoNotOptimize(&locator);
  }
}
BENCHMARK(BuildLocator)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
