// A drawing routine that reaches up into the main window.
#include "geometry/MapFrame.h"
#include "mainwindow/TForm1.h"
