#pragma once

namespace kestrune {

// The interface languages. The bilingual catalogs name their features in both.
enum class Language { English, Polish };

}  // namespace kestrune
