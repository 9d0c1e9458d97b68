/*
 * Opens the home page and builds its caption from the same constant, so the two cannot disagree.
 */
#include "controls/HomePage.h"

#include <QDesktopServices>
#include <QUrl>

namespace kestrune {

void OpenHomePage() {
  QDesktopServices::openUrl(QUrl(QString::fromLatin1(kHomePageAddress)));
}

QString HomePageCaption() {
  return QLatin1Char('(') + QUrl(QString::fromLatin1(kHomePageAddress)).host() + QLatin1Char(')');
}

}  // namespace kestrune
