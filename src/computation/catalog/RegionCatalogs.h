#pragma once

#include <span>

#include "catalog/CatalogEntries.h"

namespace kestrune {

// The four bilingual region lists: seas and oceans, bays and marshes, lakes, valleys.
std::span<const RegionEntry> Seas();
std::span<const RegionEntry> BaysAndMarshes();
std::span<const RegionEntry> Lakes();
std::span<const RegionEntry> Valleys();

// Each hands every entry of its list to the drawer, in table order, with its English name when
// `english` is true and its Polish name otherwise.
void ShowSeas(bool english, const FeatureDrawer& draw);
void ShowBaysAndMarshes(bool english, const FeatureDrawer& draw);
void ShowLakes(bool english, const FeatureDrawer& draw);
void ShowValleys(bool english, const FeatureDrawer& draw);

}  // namespace kestrune
