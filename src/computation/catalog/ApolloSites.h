#pragma once

#include <span>

#include "catalog/CatalogEntries.h"

namespace kestrune {

// The six Apollo landing sites, the same in both interface languages.
std::span<const ApolloSiteEntry> ApolloSites();

// Hands every site to the drawer, in table order.
void ShowApolloSites(const ApolloSiteDrawer& draw);

}  // namespace kestrune
