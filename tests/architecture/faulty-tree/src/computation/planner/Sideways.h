#pragma once
// The planner stands beside the resources, not above them.
#include "resources/FeatureIndex.h"
