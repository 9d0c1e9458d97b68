#include "program/ProgramWindows.h"

#include "controls/ApplicationSetup.h"
#include "controls/FirstPaint.h"
#include "controls/HomePage.h"
#include "instant/ProgramInstant.h"
#include "moonfromearth/MoonFromEarthView.h"
#include "observer/ObserverSettings.h"
#include "resources/MapDecoding.h"
#include "startup/WindowBufferPrefault.h"
#include "sunlight/Sunlight.h"

namespace kestrune {

ProgramWindows::ProgramWindows(const CommandLineRequest& request) : features_(main_.View()) {
  if (request.instantUnixSecondsUtc) {
    features_.Instant().Fix(*request.instantUnixSecondsUtc);
  }
  if (request.sunlight) {
    features_.SunlightOnMap().SetOn(true);
  }
  if (request.observer) {
    features_.Observer().UseForThisRun(ObserverPlace(*request.observer));
  }
  openFromEarth_ = request.fromEarth;
  new WindowBufferPrefault(main_);  // the window owns it
  main_.showMaximized();
  // The whole window is painted in one pass, the map with it or (in sunlight) its shaded copy
  // over it: the main window's own first paint stands for the first frame.
  AfterFirstPaint(main_, [this] {
    StartDecodingRestOfFirstMap();
    OpenDialog();
    SetApplicationIcon();
  });
}

void ProgramWindows::OpenDialog() {
  dialog_ = std::make_unique<TForm2>(&main_);
  QObject::connect(dialog_.get(), &TForm2::LanguageChosen, &main_, &TForm1::ApplyLanguage);
  QObject::connect(dialog_.get(), &TForm2::Dismissed, &main_, &TForm1::EnableControls);
  QObject::connect(dialog_.get(), &TForm2::HomePageRequested, &main_, [] { OpenHomePage(); });
  if (openFromEarth_) {
    // The view answers input, so it waits until the map does.
    QObject::connect(dialog_.get(), &TForm2::Dismissed, &main_,
                     [this] { features_.FromEarth().Open(); });
  }
}

ProgramWindows::~ProgramWindows() = default;

}  // namespace kestrune
