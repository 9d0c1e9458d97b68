#pragma once

#include <span>

#include "catalog/CatalogEntries.h"

namespace kestrune {

// The four crater lists, by diameter class, each in drawing order (descending diameter). The
// names are the same in both interface languages. The 100 to 200 km list ends with seven
// smaller craters that are drawn with it.
std::span<const CraterEntry> CratersOver400();
std::span<const CraterEntry> Craters300To400();
std::span<const CraterEntry> Craters200To300();
std::span<const CraterEntry> Craters100To200();

// Each hands every entry of its list to the drawer, in table order.
void ShowCratersOver400(const FeatureDrawer& draw);
void ShowCraters300To400(const FeatureDrawer& draw);
void ShowCraters200To300(const FeatureDrawer& draw);
void ShowCraters100To200(const FeatureDrawer& draw);

}  // namespace kestrune
