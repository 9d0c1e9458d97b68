// The dialog reaching sideways into the main window.
#include "controls/PictureControl.h"
#include "mainwindow/TForm1State.h"
