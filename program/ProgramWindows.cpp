#include "program/ProgramWindows.h"

#include "controls/HomePage.h"
#include "sunlight/Sunlight.h"

namespace kestrune {

ProgramWindows::ProgramWindows(const CommandLineRequest& request) : features_(main_.View()) {
  switch (request.sunlight) {
    case CommandLineRequest::Sunlight::Now:
      features_.SunlightOnMap().Now();
      break;
    case CommandLineRequest::Sunlight::AtInstant:
      features_.SunlightOnMap().At(request.sunlightUnixSecondsUtc);
      break;
    case CommandLineRequest::Sunlight::Off:
      break;
  }
  main_.showMaximized();
  dialog_ = std::make_unique<TForm2>(&main_);
  QObject::connect(dialog_.get(), &TForm2::LanguageChosen, &main_, &TForm1::ApplyLanguage);
  QObject::connect(dialog_.get(), &TForm2::Dismissed, &main_, &TForm1::EnableControls);
  QObject::connect(dialog_.get(), &TForm2::HomePageRequested, &main_, [] { OpenHomePage(); });
}

ProgramWindows::~ProgramWindows() = default;

}  // namespace kestrune
