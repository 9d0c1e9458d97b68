#pragma once

#include <memory>

#include "dialog/TForm2.h"
#include "mainwindow/TForm1.h"
#include "program/CommandLine.h"
#include "program/MapFeatures.h"

namespace kestrune {

// The two windows of a run, as the program starts them: the main window with the features over
// its map, shown maximized (lit by the Sun, at the instant and the observer's place the command
// line gives), then the
// information dialog over it once the main window's first frame is shown (in the event-loop turn
// after its first paint), with the window icon: the first frame waits for neither, and
// the map and the control column take no input until the dialog is dismissed. The dialog's choices
// reach the main window here: a language rewrites its captions, dismissing the dialog makes its map
// and control column respond, and the dialog's links open the maker's home page.
class ProgramWindows {
 public:
  explicit ProgramWindows(const CommandLineRequest& request = {});
  ~ProgramWindows();
  ProgramWindows(const ProgramWindows&) = delete;
  ProgramWindows& operator=(const ProgramWindows&) = delete;

  TForm1& Main() { return main_; }
  // Whether the information dialog has followed the main window's first frame; Dialog() only
  // once it has.
  bool HasDialog() const { return dialog_ != nullptr; }
  TForm2& Dialog() { return *dialog_; }
  const MapFeatures& Features() const { return features_; }

 private:
  void OpenDialog();

  TForm1 main_;
  MapFeatures features_;
  std::unique_ptr<TForm2> dialog_;  // a child window of the main window, closed before it
  bool openFromEarth_ = false;      // the Moon from Earth opens as the dialog is dismissed
};

}  // namespace kestrune
