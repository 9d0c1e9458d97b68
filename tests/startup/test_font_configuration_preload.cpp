// fontconfig's configuration read on another thread before the toolkit's first use of fonts, and
// the toolkit's font database then built on that same configuration.

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QTest>

#include "startup/FontConfigurationPreload.h"

class TestFontConfigurationPreload : public QObject {
  Q_OBJECT

 private slots:
  void theToolkitUsesTheConfigurationRead() {
    const kestrune::FontConfigurationPreload preload;
    preload.Wait();
    FcConfig* const read = FcConfigGetCurrent();
    QVERIFY(read != nullptr);
    QVERIFY(FcConfigGetFonts(read, FcSetSystem) != nullptr);

    const QStringList families = QFontDatabase::families();
    QVERIFY(!families.isEmpty());
    // Set up once: the toolkit neither read the configuration again nor replaced it.
    QCOMPARE(FcConfigGetCurrent(), read);
  }

  void waitingAgainAndEndingReturn() {
    const auto preload = std::make_unique<kestrune::FontConfigurationPreload>();
    preload->Wait();
    preload->Wait();
    QVERIFY(FcConfigGetCurrent() != nullptr);
  }
};

QTEST_MAIN(TestFontConfigurationPreload)
#include "test_font_configuration_preload.moc"
