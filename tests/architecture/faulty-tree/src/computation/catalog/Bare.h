// A header included without its folder.
#include "MapFrame.h"
