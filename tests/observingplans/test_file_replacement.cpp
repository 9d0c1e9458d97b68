// Writing a file whole or not at all: a new file, a replaced one that keeps its permissions, a
// name without a folder, a symbolic link written through to its target; and the failures, each
// naming the file and the system's reason or what stands in its place, and leaving no temporary
// file and no changed file behind.

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "observingplans/FileReplacement.h"

namespace {

const std::string kContents = "BEGIN:VCALENDAR\r\nSUMMARY:Zatoka Tęczy\r\nEND:VCALENDAR\r\n";

QStringList Entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                QDir::NoDotAndDotDot);
}

QByteArray Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

mode_t PermissionBits(const QString& path) {
  struct stat status {};
  return stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

kestrune::FileReplacementFailure Expected(const std::string& path, int error) {
  return {path, path, error};
}

// The type bits of what stands at the path itself, a link not followed; 0 for nothing.
mode_t FileType(const QString& path) {
  struct stat status {};
  return lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

bool MakeLink(const QString& target, const QString& link) {
  return symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) == 0;
}

bool WriteFile(const QString& path, const QByteArray& contents) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

// A socket bound to a name in the file system, listening while the returned descriptor is open.
int BoundSocket(const QString& path) {
  const int descriptor = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray name = QFile::encodeName(path);
  if (descriptor < 0 || name.size() >= static_cast<qsizetype>(sizeof address.sun_path)) {
    return -1;
  }
  std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
  return bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0
             ? descriptor
             : -1;
}

// What stands at a path in the tests below.
enum class Setup {
  kRegularFile,
  kLinkToFile,
  kRelativeLinkToAnotherFolder,
  kLinkChain,
  kDanglingLink,
  kLinkLoop,
  kPipe,
  kLinkToPipe,
  kDeviceNode,
  kLinkToNullDevice,
  kFolder,
  kSocket,
};

const QByteArray kOldText = "old text";

}  // namespace

namespace kestrune {

// How QCOMPARE shows a failure.
char* toString(const FileReplacementFailure& failure) {
  const auto* error = std::get_if<int>(&failure.reason);
  const std::string reason =
      error != nullptr ? "error " + std::to_string(*error)
                       : "not a file, kind " +
                             std::to_string(static_cast<int>(std::get<NotAFile>(failure.reason)));
  return qstrdup(
      (failure.path.string() + " -> " + failure.target.string() + ": " + reason).c_str());
}

}  // namespace kestrune

Q_DECLARE_METATYPE(Setup)
Q_DECLARE_METATYPE(std::optional<kestrune::NotAFile>)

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

  // A link is written through to the file it leads to, replaced whole in the target's folder; the
  // links stay. What is not a regular file is refused without being opened: a named pipe without a
  // reader would block an open, a device would take the text.
  void linksAndOtherFiles_data() {
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("target");  // where the text goes or what is refused, in the folder
    // Empty: written to the target; else refused, for what stands there.
    QTest::addColumn<std::optional<kestrune::NotAFile>>("refused");
    QTest::addColumn<int>("error");  // the system's error when not 0
    const std::optional<kestrune::NotAFile> written;
    QTest::newRow("regular file") << Setup::kRegularFile << "plan.ics" << written << 0;
    QTest::newRow("link to a regular file") << Setup::kLinkToFile << "real.ics" << written << 0;
    QTest::newRow("relative link into another folder")
        << Setup::kRelativeLinkToAnotherFolder << "calendars/../elsewhere/real.ics" << written << 0;
    QTest::newRow("chain of links") << Setup::kLinkChain << "real.ics" << written << 0;
    // The name chosen holds the text afterwards, as writing to it would make it hold; nothing
    // existing is lost.
    QTest::newRow("dangling link: its target made")
        << Setup::kDanglingLink << "real.ics" << written << 0;
    QTest::newRow("links in a loop") << Setup::kLinkLoop << "plan.ics" << written << ELOOP;
    QTest::newRow("named pipe") << Setup::kPipe << "plan.ics"
                                << std::optional(kestrune::NotAFile::kPipe) << 0;
    QTest::newRow("link to a named pipe")
        << Setup::kLinkToPipe << "pipe" << std::optional(kestrune::NotAFile::kPipe) << 0;
    QTest::newRow("device node") << Setup::kDeviceNode << "plan.ics"
                                 << std::optional(kestrune::NotAFile::kDevice) << 0;
    QTest::newRow("link to /dev/null") << Setup::kLinkToNullDevice << "/dev/null"
                                       << std::optional(kestrune::NotAFile::kDevice) << 0;
    QTest::newRow("folder") << Setup::kFolder << "plan.ics"
                            << std::optional(kestrune::NotAFile::kFolder) << 0;
    QTest::newRow("socket") << Setup::kSocket << "plan.ics"
                            << std::optional(kestrune::NotAFile::kSocket) << 0;
  }
  void linksAndOtherFiles() {
    QFETCH(Setup, setup);
    QFETCH(QString, target);
    QFETCH(std::optional<kestrune::NotAFile>, refused);
    QFETCH(int, error);
    QTemporaryDir top;
    const QString path = top.filePath("plan.ics");
    const QString real = top.filePath("real.ics");
    int socketDescriptor = -1;
    switch (setup) {
      case Setup::kRegularFile:
        QVERIFY(WriteFile(path, kOldText));
        break;
      case Setup::kLinkToFile:
        QVERIFY(WriteFile(real, kOldText));
        QVERIFY(MakeLink("real.ics", path));
        break;
      case Setup::kRelativeLinkToAnotherFolder:
        QVERIFY(QDir(top.path()).mkdir("calendars") && QDir(top.path()).mkdir("elsewhere"));
        QVERIFY(WriteFile(top.filePath("elsewhere/real.ics"), kOldText));
        QVERIFY(MakeLink("../elsewhere/real.ics", top.filePath("calendars/plan.ics")));
        QVERIFY(MakeLink("calendars/plan.ics", path));
        break;
      case Setup::kLinkChain:
        QVERIFY(WriteFile(real, kOldText));
        QVERIFY(MakeLink(real, top.filePath("middle.ics")));
        QVERIFY(MakeLink("middle.ics", path));
        break;
      case Setup::kDanglingLink:
        QVERIFY(MakeLink("real.ics", path));
        break;
      case Setup::kLinkLoop:
        QVERIFY(MakeLink("other.ics", path));
        QVERIFY(MakeLink("plan.ics", top.filePath("other.ics")));
        break;
      case Setup::kPipe:
        QVERIFY(mkfifo(QFile::encodeName(path).constData(), 0644) == 0);
        break;
      case Setup::kLinkToPipe:
        QVERIFY(mkfifo(QFile::encodeName(top.filePath("pipe")).constData(), 0644) == 0);
        QVERIFY(MakeLink("pipe", path));
        break;
      case Setup::kDeviceNode:
        // A node of the null device, made here rather than tried on /dev/null itself.
        if (mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
          QSKIP("device nodes cannot be made here; the link to /dev/null covers devices");
        }
        break;
      case Setup::kLinkToNullDevice:
        QVERIFY(MakeLink("/dev/null", path));
        break;
      case Setup::kFolder:
        QVERIFY(QDir(top.path()).mkdir("plan.ics"));
        break;
      case Setup::kSocket:
        socketDescriptor = BoundSocket(path);
        QVERIFY(socketDescriptor >= 0);
        break;
    }
    const QStringList entriesBefore = Entries(top.path());
    const mode_t typeBefore = FileType(path);
    const QString targetPath = target.startsWith('/') ? target : top.filePath(target);
    const auto failure = kestrune::ReplaceFileContents(path.toStdString(), kContents);
    if (socketDescriptor >= 0) {
      close(socketDescriptor);
    }
    if (refused || error != 0) {
      const std::variant<int, kestrune::NotAFile> reason =
          refused ? std::variant<int, kestrune::NotAFile>(*refused) : error;
      QCOMPARE(
          failure,
          (kestrune::FileReplacementFailure{
              path.toStdString(),
              refused ? QDir::cleanPath(targetPath).toStdString() : path.toStdString(), reason}));
      // Nothing replaced, nothing left behind.
      QCOMPARE(Entries(top.path()), entriesBefore);
      QCOMPARE(FileType(path), typeBefore);
      return;
    }
    QCOMPARE(failure, std::nullopt);
    QCOMPARE(Read(targetPath), QByteArray::fromStdString(kContents));
    // The links stay links, leading where they led.
    QCOMPARE(FileType(path), setup == Setup::kRegularFile ? S_IFREG : S_IFLNK);
    QCOMPARE(QFileInfo(path).canonicalFilePath(), QFileInfo(targetPath).canonicalFilePath());
    // No temporary file beside the link or the target.
    QStringList expected = entriesBefore;
    if (setup == Setup::kDanglingLink) {
      expected.append("real.ics");
      expected.sort();
    }
    QCOMPARE(Entries(top.path()), expected);
    QCOMPARE(Entries(QFileInfo(targetPath).absolutePath()).filter(QRegularExpression("^\\.")),
             QStringList{});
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
