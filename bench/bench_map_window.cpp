// Benchmarks of the map window's hot paths, on Qt's offscreen platform unless QT_QPA_PLATFORM
// says otherwise (the pointer timer's tick costs an X round trip on a real X server):
//
//   build/bench/bench_map_window
//   DISPLAY=:1 QT_QPA_PLATFORM=xcb build/bench/bench_map_window --benchmark_filter=PointerTick
//
// bench/compare-djpeg.sh times libjpeg-turbo's own djpeg on the same files for comparison.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QFile>
#include <QImage>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <string>

#include "astronomy/SubsolarPoint.h"
#include "catalog/CraterCatalog.h"
#include "controls/ApplicationSetup.h"
#include "instant/ProgramInstant.h"
#include "mainwindow/TForm1.h"
#include "mapview/MapPanel.h"
#include "mapview/OverlayControl.h"
#include "nightvision/NightVision.h"
#include "overlay/FeatureMarkers.h"
#include "overlay/OverlayBitmap.h"
#include "overlay/SelenographicGrid.h"
#include "program/MapFeatures.h"
#include "redlook/RedLook.h"
#include "resources/EmbeddedMaps.h"
#include "resources/JpegDecoder.h"
#include "resources/SideBySide.h"
#include "sunlight/Sunlight.h"
#include "zoom/MapZoom.h"

namespace {

const kestrune::EmbeddedMap kMaps[] = {kestrune::kEmbeddedMap1000x500,
                                       kestrune::kEmbeddedMap2000x1000,
                                       kestrune::kEmbeddedMap4000x2000};

// Decoding one of the maps: DecodeMap/MAP/DECODERS, MAP 0 to 2 from the smallest, with one
// decoder or with one for each core in strips side by side.
void DecodeMap(benchmark::State& state) {
  const QByteArrayView jpeg = kestrune::EmbeddedMapFile(kMaps[state.range(0)]);
  const int decoders = static_cast<int>(state.range(1));
  for (auto _ : state) {
    kestrune::DecodedPicture decoded = kestrune::DecodeJpeg(jpeg, decoders);
    benchmark::DoNotOptimize(decoded.image.constBits());
  }
  state.SetLabel(std::string(kMaps[state.range(0)].resourcePath) + ", " + std::to_string(decoders) +
                 " decoder(s)");
}
BENCHMARK(DecodeMap)
    ->ArgsProduct({{0, 1, 2}, {1, kestrune::ThreadsForThisMachine()}})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

void ClearOverlay4000x2000(benchmark::State& state) {
  kestrune::OverlayBitmap overlay;
  for (auto _ : state) {
    overlay.Reset(QSize(4000, 2000));
    benchmark::DoNotOptimize(overlay.Image().constBits());
  }
}
BENCHMARK(ClearOverlay4000x2000)->Unit(benchmark::kMillisecond);

// The main window as large as a full-HD screen allows (a 1690 x 1020 panel), with 180 labels
// drawn on the overlay where the panel shows it.
void ShowFullHdWithLabels(kestrune::TForm1& form) {
  form.show();
  form.resize(QSize(1920, 1080) - (form.frameGeometry().size() - form.size()));
  QApplication::processEvents();
  auto& overlay = form.Controls().Image5->Overlay();
  overlay.SetFontColour(qRgb(255, 255, 255));
  overlay.SetBrushStyle(kestrune::BrushStyle::Clear);
  for (int i = 0; i < 180; ++i) {
    overlay.TextOut(1000 + (i * 97) % 1600, 200 + (i * 53) % 1000, QStringLiteral("Tycho (102km)"));
  }
}

std::string PanelLabel(const kestrune::TForm1& form) {
  return QStringLiteral("panel %1 x %2")
      .arg(form.Controls().Panel1->width())
      .arg(form.Controls().Panel1->height())
      .toStdString();
}

// One full repaint of map and overlay in the panel of a maximized full-HD window (1690 x 1020),
// with some drawing on the overlay.
void PaintPanel1690x1020(benchmark::State& state) {
  kestrune::TForm1 form;
  ShowFullHdWithLabels(form);
  QImage target(form.Controls().Panel1->size(), QImage::Format_RGB32);
  for (auto _ : state) {
    form.Controls().Panel1->render(&target);
    benchmark::DoNotOptimize(target.constBits());
  }
  state.SetLabel(PanelLabel(form));
}
// Qt may spread large blends over worker threads, so the process CPU time is what counts.
BENCHMARK(PaintPanel1690x1020)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// The same repaint with sunlight on, the morning terminator across the panel (the Sun at
// longitude 30: night left of longitude -60, twilight, then day), the shaded map under the
// overlay: PaintSunlitPanel1690x1020/0. With /1 every repaint follows a new position of the Sun,
// so the runs of the map's 4000 columns are found again first, as when the minute turns.
void PaintSunlitPanel1690x1020(benchmark::State& state) {
  kestrune::TForm1 form;
  const kestrune::MapFeatures features(form.View());
  ShowFullHdWithLabels(form);
  const bool newSun = state.range(0) == 1;
  double sunLongitudeDeg = 30.0;
  // The Sun placed here at each instant, in sunlight of its own over the map.
  kestrune::ProgramInstant& instant = features.Instant();
  kestrune::Sunlight sunlight(form.View(), instant, [&sunLongitudeDeg](std::int64_t) {
    return kestrune::SubsolarPoint(1.2, sunLongitudeDeg);
  });
  instant.Fix(0);
  sunlight.SetOn(true);
  QImage target(form.Controls().Panel1->size(), QImage::Format_RGB32);
  for (auto _ : state) {
    if (newSun) {
      sunLongitudeDeg += 0.01;
      instant.Step(kestrune::kHourSeconds);
    }
    form.Controls().Panel1->render(&target);
    benchmark::DoNotOptimize(target.constBits());
  }
  state.SetLabel(PanelLabel(form) + (newSun ? ", new Sun each time" : ", same Sun"));
}
BENCHMARK(PaintSunlitPanel1690x1020)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// Drawing the whole 100 to 200 km crater list (180 labels and crosses) on the 4000 x 2000
// overlay, as its button does.
void DrawCraters100To200On4000x2000(benchmark::State& state) {
  kestrune::OverlayBitmap overlay;
  overlay.Reset(QSize(4000, 2000));
  for (auto _ : state) {
    kestrune::ShowCraters100To200([&](std::int32_t size, const char* name, double lat, double lon) {
      kestrune::DrawCraterLabel(overlay, kestrune::kMap4000x2000, size, QString::fromUtf8(name),
                                lat, lon);
    });
  }
}
BENCHMARK(DrawCraters100To200On4000x2000)->Unit(benchmark::kMillisecond);

void DrawGridOn4000x2000(benchmark::State& state) {
  kestrune::OverlayBitmap overlay;
  overlay.Reset(QSize(4000, 2000));
  for (auto _ : state) {
    kestrune::DrawSelenographicGrid(overlay, kestrune::kMap4000x2000, true);
  }
}
BENCHMARK(DrawGridOn4000x2000)->Unit(benchmark::kMillisecond);

// Choosing "4000 x 2000" with the grid switched on, up to the repainted panel, from the 2000 x
// 1000 map in a full-HD window (a 1690 x 1000 panel: the middle map allows no taller window).
void SwitchTo4000x2000WithGrid(benchmark::State& state) {
  kestrune::TForm1 form;
  form.Controls().Timer1->stop();
  form.EnableControls();
  form.show();
  form.resize(QSize(1920, 1080) - (form.frameGeometry().size() - form.size()));
  form.Controls().CheckBox2->setChecked(true);
  QImage target(QSize(1690, 1020), QImage::Format_RGB32);
  for (auto _ : state) {
    state.PauseTiming();
    form.Controls().RadioButton2->setChecked(true);
    form.resize(QSize(1920, 1080) - (form.frameGeometry().size() - form.size()));
    QApplication::processEvents();
    state.ResumeTiming();
    form.Controls().RadioButton3->setChecked(true);
    form.Controls().Panel1->render(&target);
    state.SetLabel(QStringLiteral("panel %1 x %2")
                       .arg(form.Controls().Panel1->width())
                       .arg(form.Controls().Panel1->height())
                       .toStdString());
    benchmark::DoNotOptimize(target.constBits());
  }
}
BENCHMARK(SwitchTo4000x2000WithGrid)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// The resident memory of the process in MB, from /proc/self/statm.
double ResidentMb() {
  QFile statm(QStringLiteral("/proc/self/statm"));
  if (!statm.open(QIODevice::ReadOnly)) {
    return 0.0;
  }
  const QList<QByteArray> fields = statm.readAll().split(' ');
  return fields.size() > 1 ? fields[1].toDouble() * 4096.0 / (1024.0 * 1024.0) : 0.0;
}

// A zoom step from the 2000 x 1000 map to the 4000 x 2000 one around the panel's centre, with the
// grid and three catalog lists drawn (craters 100 to 200 km and 200 to 300 km, the seas), up to
// the repainted panel of a full-HD window: the map switch, the drawings drawn again, the view
// set. The counters give the resident memory after the first zoom and after the last, which stays
// flat over repeated zooms.
void ZoomTo4000x2000WithGridAndCatalogs(benchmark::State& state) {
  kestrune::TForm1 form;
  const kestrune::MapFeatures features(form.View());
  form.Controls().Timer1->stop();
  form.EnableControls();
  form.show();
  const auto fullHd = [&form] {
    form.resize(QSize(1920, 1080) - (form.frameGeometry().size() - form.size()));
    QApplication::processEvents();
  };
  fullHd();
  form.Controls().CheckBox2->setChecked(true);
  form.Button1Click();
  form.Button3Click();
  form.Button7Click();
  QImage target(QSize(1690, 1020), QImage::Format_RGB32);
  double firstMb = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    features.Zoom().ZoomOut();
    fullHd();
    state.ResumeTiming();
    features.Zoom().ZoomIn();
    form.Controls().Panel1->render(&target);
    benchmark::DoNotOptimize(target.constBits());
    if (firstMb == 0.0) {
      firstMb = ResidentMb();
    }
  }
  state.counters["first_MB"] = firstMb;
  state.counters["last_MB"] = ResidentMb();
  state.SetLabel(PanelLabel(form));
}
BENCHMARK(ZoomTo4000x2000WithGridAndCatalogs)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// Night vision switched on (/1) or off (/0) over the main window as large as a full-HD screen
// allows, the 4000 x 2000 map and 180 labels shown: the palettes changed and the whole window
// repainted, what it paints turned red (or back to its own look).
void SwitchNightVisionFullHd(benchmark::State& state) {
  kestrune::TForm1 form;
  ShowFullHdWithLabels(form);
  kestrune::RedLook look;
  const bool on = state.range(0) == 1;
  const auto show = [&look](bool red) {
    if (red) {
      look.Show(kestrune::kFullNightBrightnessPercent);
    } else {
      look.Hide();
    }
  };
  for (auto _ : state) {
    state.PauseTiming();
    show(!on);
    form.repaint();
    state.ResumeTiming();
    show(on);
    form.repaint();
  }
  state.SetLabel(PanelLabel(form) + ", map " + std::to_string(form.Map().MapWidth) +
                 (on ? ", on" : ", off"));
}
BENCHMARK(SwitchNightVisionFullHd)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// One full repaint of that window, night vision off (/0) or on (/1): what night vision adds to
// each repaint.
void RepaintFullHdWindow(benchmark::State& state) {
  kestrune::TForm1 form;
  ShowFullHdWithLabels(form);
  kestrune::RedLook look;
  if (state.range(0) == 1) {
    look.Show(kestrune::kFullNightBrightnessPercent);
  }
  for (auto _ : state) {
    form.repaint();
  }
  state.SetLabel(PanelLabel(form) + (look.Shown() ? ", night vision" : ", own look"));
}
BENCHMARK(RepaintFullHdWindow)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// One tick of the 10 ms pointer timer with the pointer resting over the map: the work the
// program does a hundred times a second while idle.
void PointerTickStillPointer(benchmark::State& state) {
  kestrune::TForm1 form;
  form.Controls().Timer1->stop();
  form.show();
  QCursor::setPos(form.mapToGlobal(QPoint(400, 300)));
  form.Timer1Timer();
  QApplication::processEvents();
  for (auto _ : state) {
    form.Timer1Timer();
  }
}
BENCHMARK(PointerTickStillPointer)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication application(argc, argv);
  kestrune::SetUpApplication();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
