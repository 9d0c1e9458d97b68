// The settings files checked before anything reads them: what is a file that can be read safely
// (none at all, a regular file of at most 1 MiB, a link to one) and what is not (a named pipe, a
// folder, a larger file, a link to a pipe); and a run whose file cannot be read keeps its settings
// away from it, for the run only, leaving the file as it is.

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "settings/SettingsFile.h"
#include "support/IsolatedSettings.h"

using kestrune::SettingsFileCheck;

Q_DECLARE_METATYPE(SettingsFileCheck::State)

namespace {

// Makes what a row names at `path`: "none", "file:BYTES", "pipe", "folder" or "link:WHAT".
bool Make(const QString& what, const QString& path) {
  if (what == QLatin1String("none")) {
    return true;
  }
  if (what.startsWith(QLatin1String("file:"))) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(what.mid(5).toLongLong());
  }
  if (what == QLatin1String("pipe")) {
    return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
  }
  if (what == QLatin1String("folder")) {
    return QDir().mkdir(path);
  }
  const QString target = path + QLatin1String(".target");
  return Make(what.mid(5), target) && QFile::link(target, path);
}

}  // namespace

class SettingsFileTest : public QObject {
  Q_OBJECT

 private slots:
  void check_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<SettingsFileCheck::State>("state");
    QTest::addColumn<qint64>("sizeBytes");
    using State = SettingsFileCheck::State;
    const qint64 mebibyte = kestrune::kLargestSettingsFileBytes;
    QTest::newRow("no file yet") << "none" << State::Readable << qint64{0};
    QTest::newRow("a small file") << "file:300" << State::Readable << qint64{0};
    QTest::newRow("1 MiB") << "file:" + QString::number(mebibyte) << State::Readable << qint64{0};
    QTest::newRow("1 MiB and a byte")
        << "file:" + QString::number(mebibyte + 1) << State::TooLarge << qint64{mebibyte + 1};
    QTest::newRow("a named pipe") << "pipe" << State::NotRegularFile << qint64{0};
    QTest::newRow("a folder") << "folder" << State::NotRegularFile << qint64{0};
    QTest::newRow("a link to a small file") << "link:file:300" << State::Readable << qint64{0};
    QTest::newRow("a link to a named pipe") << "link:pipe" << State::NotRegularFile << qint64{0};
    QTest::newRow("a link to nothing") << "link:none" << State::Readable << qint64{0};
  }
  void check() {
    QFETCH(QString, file);
    QFETCH(SettingsFileCheck::State, state);
    QFETCH(qint64, sizeBytes);
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Kestrune.conf"));
    QVERIFY(Make(file, path));
    const SettingsFileCheck check = kestrune::CheckSettingsFile(path);
    QCOMPARE(check.state, state);
    QCOMPARE(check.path, path);
    QCOMPARE(check.sizeBytes, sizeBytes);
  }

  // The settings stay where the toolkit keeps them while their files can be read; then, with the
  // program's file a named pipe, the run's settings go elsewhere: written and read back in the
  // run, the pipe untouched. (In this order: the place of the settings, once moved, stays moved
  // for the process.)
  void keepsTheSettingsAwayFromAnUnreadableFile() {
    QCoreApplication::setOrganizationName(QStringLiteral("Brelvane"));
    QCoreApplication::setApplicationName(QStringLiteral("Kestrune"));
    const QString folder = qEnvironmentVariable("XDG_CONFIG_HOME") + QLatin1String("/Brelvane");
    const QString path = folder + QLatin1String("/Kestrune.conf");
    QVERIFY(QDir().mkpath(folder));
    QCOMPARE(kestrune::KeepSettingsAwayFromUnreadableFiles().state,
             SettingsFileCheck::State::Readable);
    QCOMPARE(QSettings().fileName(), path);

    QVERIFY(Make(QStringLiteral("pipe"), path));
    const SettingsFileCheck check = kestrune::KeepSettingsAwayFromUnreadableFiles();
    QCOMPARE(check.state, SettingsFileCheck::State::NotRegularFile);
    QCOMPARE(check.path, path);
    {
      QSettings settings;
      QVERIFY(!settings.fileName().startsWith(folder));
      settings.setValue(QStringLiteral("observer"), QStringLiteral("52.23,21.01,100"));
    }
    QCOMPARE(QSettings().value(QStringLiteral("observer")).toString(),
             QStringLiteral("52.23,21.01,100"));
    struct stat after {};
    QVERIFY(stat(QFile::encodeName(path).constData(), &after) == 0);
    QVERIFY(S_ISFIFO(after.st_mode));
  }

 private:
  IsolatedSettings isolated_;
};

QTEST_GUILESS_MAIN(SettingsFileTest)
#include "test_settings_file.moc"
