#pragma once

#include <span>

#include "catalog/FeatureLocator.h"
#include "catalog/IndexedFeature.h"

namespace kestrune {

// The feature index compiled into the program: every feature of the IAU gazetteer of lunar
// features, each with the names the program's catalogs give it, and the catalog's Apollo
// landing sites. Generated at build time by scripts/make-feature-index.py from the gazetteer table
// and the catalogs (resources/features/PROVENANCE.md), and compiled in as constant tables.
std::span<const IndexedFeature> EmbeddedFeatureIndex();

// The one locator of the feature at a place over that index (catalog/FeatureLocator.h), which
// every part of the program that names the feature at a place shares: built once, on first use
// (a run that never asks spends no time or memory on it), the same object at every call.
const FeatureLocator& EmbeddedFeatureLocator();

}  // namespace kestrune
