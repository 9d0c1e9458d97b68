#include "resources/EmbeddedResources.h"

#include <QFontDatabase>
#include <QImageReader>
#include <QResource>

namespace kestrune {

namespace {

constexpr int kFontPixelSize = 11;  // a 13-pixel line with this face

}  // namespace

QByteArrayView EmbeddedBytes(const QString& resourcePath) {
  const QResource resource(resourcePath);
  if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression) {
    return {};
  }
  return {reinterpret_cast<const char*>(resource.data()), static_cast<qsizetype>(resource.size())};
}

QImage ResourcePng(const QString& resourcePath) {
  QImageReader reader(resourcePath, "png");
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

QImage EmbeddedPicture(const char* resourcePath, QSize expectedSize) {
  const QImage picture = ResourcePng(QString::fromLatin1(resourcePath));
  return picture.size() == expectedSize ? picture : QImage();
}

QString EmbeddedFontFamily() {
  static const QString family = [] {
    const int id = QFontDatabase::addApplicationFont(":/fonts/DejaVuSansCondensed.ttf");
    return id < 0 ? QString() : QFontDatabase::applicationFontFamilies(id).value(0);
  }();
  return family;
}

QFont InterfaceFont() {
  QFont font(EmbeddedFontFamily());
  font.setPixelSize(kFontPixelSize);
  // The condensed face shares its family name with the regular DejaVu Sans that many systems
  // install; the stretch selects the condensed one.
  font.setStretch(QFont::SemiCondensed);
  return font;
}

QFont LabelFont() {
  QFont font = InterfaceFont();
  font.setStyleStrategy(QFont::NoAntialias);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

}  // namespace kestrune
