#pragma once

#include <QString>

namespace kestrune {

// The maker's home page. No real page exists yet, so it stands under a domain reserved for
// examples.
inline constexpr const char* kHomePageAddress = "https://brelvane.example/";

// Asks the desktop to show the home page in the default web browser, through Qt's URL service
// (never through a shell). A failure is ignored: nothing is reported and nothing changes.
void OpenHomePage();

// The home page's address as the information dialog shows it: the host in parentheses.
QString HomePageCaption();

}  // namespace kestrune
