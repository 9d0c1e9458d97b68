// Writing a file whole or not at all: a new file, a replaced one that keeps its permissions, a
// name without a folder; and the failures, each naming the file and the system's reason and
// leaving no temporary file and no changed file behind.

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "planner/FileReplacement.h"

namespace {

const std::string kContents = "BEGIN:VCALENDAR\r\nSUMMARY:Zatoka Tęczy\r\nEND:VCALENDAR\r\n";

QStringList Entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

QByteArray Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

mode_t PermissionBits(const QString& path) {
  struct stat status {};
  return stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

std::string Expected(const std::string& path, int error) {
  return "cannot write " + path + ": " + std::strerror(error);
}

}  // namespace

class FileReplacementTest : public QObject {
  Q_OBJECT

 private slots:
  void newFile() {
    QTemporaryDir folder;
    const QString path = folder.filePath("plan.ics");
    QCOMPARE(kestrune::ReplaceFileContents(path.toStdString(), kContents), std::nullopt);
    QCOMPARE(Read(path), QByteArray::fromStdString(kContents));
    QCOMPARE(PermissionBits(path), mode_t{0644});
    QCOMPARE(Entries(folder.path()), QStringList{"plan.ics"});
  }

  void replacedFileKeepsItsPermissions() {
    QTemporaryDir folder;
    const QString path = folder.filePath("plan.ics");
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(10000, 'x'));
    old.close();
    QVERIFY(chmod(QFile::encodeName(path).constData(), 0600) == 0);
    QCOMPARE(kestrune::ReplaceFileContents(path.toStdString(), kContents), std::nullopt);
    QCOMPARE(Read(path), QByteArray::fromStdString(kContents));
    QCOMPARE(PermissionBits(path), mode_t{0600});
    QCOMPARE(Entries(folder.path()), QStringList{"plan.ics"});
  }

  void nameWithoutFolder() {
    QTemporaryDir folder;
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder.path()));
    const auto failure = kestrune::ReplaceFileContents("plan.ics", kContents);
    QDir::setCurrent(before);
    QCOMPARE(failure, std::nullopt);
    QCOMPARE(Read(folder.filePath("plan.ics")), QByteArray::fromStdString(kContents));
  }

  void failures_data() {
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("error");
    QTest::newRow("missing folder") << "missing/plan.ics" << ENOENT;
    QTest::newRow("folder is a file") << "file/plan.ics" << ENOTDIR;
    QTest::newRow("a folder in the file's place") << "folder" << EISDIR;
    QTest::newRow("read-only folder") << "read-only/plan.ics" << EACCES;
  }
  void failures() {
    QFETCH(QString, where);
    QFETCH(int, error);
    QTemporaryDir top;
    QFile file(top.filePath("file"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(QDir(top.path()).mkpath("folder/inside"));
    QVERIFY(QDir(top.path()).mkdir("read-only"));
    QVERIFY(chmod(QFile::encodeName(top.filePath("read-only")).constData(), 0555) == 0);
    if (error == EACCES && geteuid() == 0) {
      QSKIP("root writes into read-only folders; unwritableSystemFolder covers it");
    }
    const QStringList entriesBefore = Entries(top.path());
    const std::string path = top.filePath(where).toStdString();
    QCOMPARE(kestrune::ReplaceFileContents(path, kContents), Expected(path, error));
    QCOMPARE(Entries(top.path()), entriesBefore);
    QCOMPARE(Entries(top.filePath("folder")), QStringList{"inside"});
    QCOMPARE(Entries(top.filePath("read-only")), QStringList{});
  }

  // Even root cannot make a file among the kernel's objects: refused (permission) or read-only.
  void unwritableSystemFolder() {
    if (!QDir("/sys/kernel").exists()) {
      QSKIP("no /sys/kernel here");
    }
    const std::string path = "/sys/kernel/plan.ics";
    const auto failure = kestrune::ReplaceFileContents(path, kContents);
    QVERIFY(failure == Expected(path, EACCES) || failure == Expected(path, EROFS));
    QVERIFY(!QFile::exists(QString::fromStdString(path)));
  }
};

QTEST_APPLESS_MAIN(FileReplacementTest)
#include "test_file_replacement.moc"
