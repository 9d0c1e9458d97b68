#pragma once

namespace kestrune {

// What every run of the program, and every test of its windows, sets up before the first window:
// the application's name, the Fusion style with the metrics of the window design (the same look
// on every desktop), and the embedded font for every control. Ends the program with a message
// when the embedded font cannot be loaded.
void SetUpApplication();

// The icon of every window of the program, from the embedded pictures at the usual sizes. The
// program sets it once its first frame is shown, which it does not delay then.
void SetApplicationIcon();

}  // namespace kestrune
