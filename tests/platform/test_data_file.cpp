// The one reader of files named by a player or a setting: what it refuses (without waiting on
// a pipe or a device), and the cap counted in bytes read, for the whole-file and the streaming
// form alike.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <optional>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/data_file.h"

using namespace quorvane::platform;

class DataFileTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls init() before every test function and before each of its data rows. emplace
    // destroys the previous QTemporaryDir, which removes its folder, and then makes a new one, so
    // "target" and "other" in Make() never meet a file left by an earlier row.
    void init() { QVERIFY(folder_.emplace().isValid()); }

    // Each path is made in a fresh folder; every row ends at once.
    void refused_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("reason");
        const int missing = int(DataFileContent::Status::Missing);
        const int unreadable = int(DataFileContent::Status::Unreadable);
        // Missing paths carry no expected reason, so only their status is checked. A link whose
        // target does not exist counts as missing, not unreadable.
        QTest::newRow("nothing there") << "none" << missing << "";
        QTest::newRow("dangling link") << "dangling" << missing << "";
        QTest::newRow("folder") << "folder" << unreadable << "it is a folder";
        QTest::newRow("link to a folder") << "link to folder" << unreadable << "it is a folder";
        QTest::newRow("pipe") << "pipe" << unreadable << "it is not a regular file";
        QTest::newRow("link to a pipe")
            << "link to pipe" << unreadable << "it is not a regular file";
        // A kind starting with '/' makes "target" a link to that device, so these rows also pass
        // through a link.
        QTest::newRow("/dev/zero") << "/dev/zero" << unreadable << "it is not a regular file";
        QTest::newRow("/dev/null") << "/dev/null" << unreadable << "it is not a regular file";
        QTest::newRow("socket") << "socket" << unreadable << "it is not a regular file";
        QTest::newRow("unreadable file") << "no permission" << unreadable << "Permission denied";
    }
    void refused() {
        QFETCH(QString, kind);
        QFETCH(int, status);
        QFETCH(QString, reason);
        const QString path = Make(kind);
        // The skip comes after Make(), so the file exists either way. The superuser ignores
        // permission bits and would read the file, failing the row for a reason that is not the
        // reader's.
        if (kind == QLatin1String("no permission") && ::geteuid() == 0) {
            QSKIP("the superuser reads any file");
        }
        QVERIFY(!IsRegularFileAfterLinks(path));
        const DataFileContent whole = ReadDataFile(path);
        QCOMPARE(int(whole.status), status);
        QVERIFY(whole.bytes.isEmpty());
        // tooLarge belongs only to the cap, so a refusal for kind or permission never sets it.
        QVERIFY(!whole.tooLarge);
        if (!reason.isEmpty()) {
            QCOMPARE(whole.reason, reason);
        }
        QFile file;
        // The streaming form must give the same status and reason as the whole-file form and leave
        // the QFile closed.
        const DataFileContent opened = OpenDataFile(path, file);
        QCOMPARE(int(opened.status), status);
        QCOMPARE(opened.reason, whole.reason);
        QVERIFY(!file.isOpen());
    }

    // A regular file, directly or through a link, is read whole up to the cap and refused
    // beyond it; /proc files claim size 0 and are capped by what is read.
    void capByBytesRead_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<qint64>("cap");
        QTest::addColumn<bool>("tooLarge");
        // Content() is 64 bytes, so a cap of 64 passes and a cap of 63 is one byte short.
        QTest::newRow("under the cap") << "file" << qint64(100) << false;
        QTest::newRow("exactly the cap") << "file" << qint64(64) << false;
        QTest::newRow("one byte over") << "file" << qint64(63) << true;
        QTest::newRow("through a link") << "link to file" << qint64(64) << false;
        QTest::newRow("empty file") << "empty" << qint64(1) << false;
        // /proc/self/maps reports size 0, so only counting the bytes actually read catches it. The
        // row expects tooLarge under a cap of 10, so its bytes are never compared.
        QTest::newRow("size claimed 0, more read") << "/proc/self/maps" << qint64(10) << true;
    }
    void capByBytesRead() {
        QFETCH(QString, kind);
        QFETCH(qint64, cap);
        QFETCH(bool, tooLarge);
        const QString path = Make(kind);
        QVERIFY(IsRegularFileAfterLinks(path));
        const QByteArray expected = kind == QLatin1String("empty") ? QByteArray() : Content();
        const DataFileContent whole = ReadDataFile(path, cap);
        QCOMPARE(whole.tooLarge, tooLarge);
        if (tooLarge) {
            QCOMPARE(whole.status, DataFileContent::Status::Unreadable);
            QVERIFY(whole.bytes.isEmpty());
        } else {
            QCOMPARE(whole.status, DataFileContent::Status::Read);
            QCOMPARE(whole.bytes, expected);
        }
        // The streaming form: open, then read in pieces under the same cap.
        QFile file;
        // Opening does not apply the cap: even rows that come out too large open as Read, and only
        // ReadCapped finds the excess.
        QCOMPARE(OpenDataFile(path, file).status, DataFileContent::Status::Read);
        QVERIFY(file.isOpen());
        const DataFileContent streamed = ReadCapped(file, cap);
        QCOMPARE(streamed.tooLarge, tooLarge);
        if (!tooLarge) {
            QCOMPARE(streamed.bytes, expected);
        }
    }

    // Larger than one piece read at a time: every byte comes back in order.
    void largeFileReadWhole() {
        QByteArray bytes;
        // The bytes are 300,000 letters cycling a to z, so a piece that is dropped, repeated or
        // swapped changes the content.
        for (int i = 0; i < 300'000; ++i) {
            bytes += char('a' + i % 26);
        }
        const QString path = folder_->filePath(QStringLiteral("large"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
        file.close();
        const DataFileContent read = ReadDataFile(path, bytes.size());
        QCOMPARE(read.status, DataFileContent::Status::Read);
        QCOMPARE(read.bytes, bytes);
        QVERIFY(ReadDataFile(path, bytes.size() - 1).tooLarge);
    }

private:
    static QByteArray Content() { return QByteArray(64, 'x'); }

    // A path of the kind named, in the test's folder; "/..." is a link to that path.
    QString Make(const QString& kind) {
        const QString path = folder_->filePath(QStringLiteral("target"));
        const QString other = folder_->filePath(QStringLiteral("other"));
        const auto write = [](const QString& where, const QByteArray& bytes) {
            QFile file(where);
            return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
        };
        bool made = true;
        if (kind.startsWith(u'/')) {
            made = QFile::link(kind, path);
        } else if (kind == QLatin1String("dangling")) {
            // "other" is never created, so the link dangles and the path counts as missing.
            made = QFile::link(other, path);
        } else if (kind == QLatin1String("folder")) {
            made = QDir().mkpath(path);
        } else if (kind == QLatin1String("link to folder")) {
            made = QDir().mkpath(other) && QFile::link(other, path);
        } else if (kind == QLatin1String("pipe")) {
            // The FIFO has no writer, so a reader that opened it for reading would wait.
            made = ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
        } else if (kind == QLatin1String("link to pipe")) {
            made = ::mkfifo(QFile::encodeName(other).constData(), 0600) == 0 &&
                   QFile::link(other, path);
        } else if (kind == QLatin1String("socket")) {
            made = BindSocket(path);
        } else if (kind == QLatin1String("no permission")) {
            // Only the owner may write and no one may read, so the file has content but cannot be
            // opened for reading.
            made = write(path, Content()) && QFile::setPermissions(path, QFileDevice::WriteOwner);
        } else if (kind == QLatin1String("file")) {
            made = write(path, Content());
        } else if (kind == QLatin1String("link to file")) {
            made = write(other, Content()) && QFile::link(other, path);
        } else if (kind == QLatin1String("empty")) {
            made = write(path, {});
        }
        // qFatal ends the whole run, because a row whose path could not be made would test
        // nothing.
        if (!made) {
            qFatal("cannot make %s", qPrintable(kind));
        }
        return path;
    }

    // A Unix socket bound at `path`; the socket stays open until the test program ends.
    static bool BindSocket(const QString& path) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        // The name plus its terminating zero must fit in sun_path. The address is
        // zero-initialised, so the byte after the copied name is already that zero.
        if (name.size() >= qsizetype(sizeof address.sun_path)) {
            return false;
        }
        std::copy(name.begin(), name.end(), address.sun_path);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        return fd >= 0 &&
               ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }

    std::optional<QTemporaryDir> folder_;
};

QTEST_MAIN(DataFileTest)
#include "test_data_file.moc"
