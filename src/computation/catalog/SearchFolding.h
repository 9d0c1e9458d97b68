#pragma once

#include <string>
#include <string_view>

namespace kestrune {

// A name or a typed text in the form that searching compares: Latin letters without their
// diacritics and in lower case ("Šafařík" and "SAFARIK" both give "safarik"; "ß" gives "ss",
// "Łuna" gives "luna"), combining marks and control characters left out, typographic
// apostrophes as "'", every other character unchanged. Bytes that are not UTF-8 become U+FFFD,
// so any input folds, and the result never holds a NUL byte.
std::string FoldForSearch(std::string_view utf8);

}  // namespace kestrune
