// The settings file: rows keyed by field, defaults from the settings structure, and what a
// missing, corrupt or ill-typed file gives.
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/settings.h"

using namespace quorvane::platform;

namespace {

// A structure of every field type the program's settings use, one of them nested.
struct Inner {
    bool flag = false;
    int count = 7;
};
struct Sample {
    QString name = QStringLiteral("default name");
    // 1 << 40 is 1099511627776, beyond a 32-bit int. It is the "kept" text of the "below the
    // range" row.
    qint64 size = qint64{1} << 40;
    Inner inner;
};

// These rows have no ranges, so any value that parses as the field's type is taken. The form with
// two member pointers reaches a field of the nested Inner.
constexpr SettingRow<Sample> kSampleRows[] = {
    Setting<Sample, &Sample::name>("Name"),
    Setting<Sample, &Sample::size>("Size"),
    Setting<Sample, &Sample::inner, &Inner::flag>("Flag"),
    Setting<Sample, &Sample::inner, &Inner::count>("Count"),
};

// The same fields with the values each may take.
constexpr SettingRow<Sample> kCheckedRows[] = {
    Setting<Sample, &Sample::name>("Name"),
    Setting<Sample, &Sample::size>("Size", SettingRange{1, qint64{1} << 50}),
    Setting<Sample, &Sample::inner, &Inner::flag>("Flag"),
    Setting<Sample, &Sample::inner, &Inner::count>("Count", SettingRange{0, 9}),
};

// The path of a settings file holding `content`; a null `content` names a missing file.
QString WriteFile(const QTemporaryDir& dir, const QByteArray& content) {
    // A null QByteArray, as QByteArray() makes, differs from an empty one. Only null means a
    // missing file, named inside a subfolder that is never made.
    if (content.isNull()) {
        return dir.filePath("missing/Quorvane.conf");
    }
    const QString path = dir.filePath("Quorvane.conf");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(content);
    return path;
}

}  // namespace

class SettingsTest : public QObject {
    Q_OBJECT

private slots:
    void rowsFillTheirFields_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("flag");
        QTest::addColumn<int>("count");
        const Sample d;
        QTest::newRow("missing file")
            << QByteArray() << d.name << d.size << d.inner.flag << d.inner.count;
        // 5000000000 needs more than 32 bits, so Size must be read as qint64. The keys sit under
        // [General] here but outside any section in the next row, and both forms are read.
        QTest::newRow("every key") << QByteArray(
                                          "[General]\nName=Jo Player\nSize=5000000000\n"
                                          "Flag=true\nCount=3\n")
                                   << "Jo Player" << qint64{5000000000} << true << 3;
        // Rows are matched by key, so the file's order does not matter.
        QTest::newRow("other order")
            << QByteArray("Count=4\nName=N\n") << "N" << d.size << d.inner.flag << 4;
        QTest::newRow("wrong types") << QByteArray("Size=huge\nCount=soon\n") << d.name << d.size
                                     << d.inner.flag << d.inner.count;
        // The length 13 is passed explicitly because the bytes begin with a zero byte, which would
        // end a C string at once.
        QTest::newRow("binary garbage") << QByteArray("\x00\xff\xfe[[[=\x01\x02\n=\n\xc3", 13)
                                        << d.name << d.size << d.inner.flag << d.inner.count;
    }
    void rowsFillTheirFields() {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const Sample read = ReadSettings<Sample>(WriteFile(dir, content), kSampleRows);
        QTEST(read.name, "name");
        QTEST(read.size, "size");
        QTEST(read.inner.flag, "flag");
        QTEST(read.inner.count, "count");
    }

    // A value its row refuses keeps the default and is reported with what the file says and
    // the value kept.
    void refusedValues_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("kept");
        // Size's range starts at 1, so 0 is refused. The default 2^40 is reported as kept, written
        // as 1099511627776.
        QTest::addRow("below the range") << QByteArray("Size=0") << "Size"
                                         << "0"
                                         << "1099511627776";
        QTest::addRow("above the range") << QByteArray("Count=10") << "Count"
                                         << "10"
                                         << "7";
        // -4294967296 is -2^32, more than the int field can hold, so it is refused rather than cut
        // down to fit.
        QTest::addRow("past the field's type") << QByteArray("Count=-4294967296") << "Count"
                                               << "-4294967296"
                                               << "7";
        // Text after the number refuses the whole value. Blanks around a bare number are accepted,
        // as " 9 " in acceptedValues shows.
        QTest::addRow("not a number") << QByteArray("Count=7 things") << "Count"
                                      << "7 things"
                                      << "7";
        // A flag takes only true and false, in any case. "yes" is refused and the default false is
        // kept.
        QTest::addRow("yes/no word") << QByteArray("Flag=yes") << "Flag"
                                     << "yes"
                                     << "false";
        // The comma makes the value read as a list, reported in the form "a,b", and a list is not
        // taken for a text field.
        QTest::addRow("list") << QByteArray("Name=a, b") << "Name"
                              << "a,b"
                              << "default name";
    }
    void refusedValues() {
        QFETCH(QByteArray, line);
        QTemporaryDir dir;
        QList<RefusedSetting> refused;
        const Sample read =
            ReadSettings<Sample>(WriteFile(dir, line + "\n"), kCheckedRows, &refused);
        // Exactly one refusal is reported: fields absent from the file are not reported.
        QCOMPARE(refused.size(), 1);
        QTEST(refused[0].key, "key");
        QTEST(refused[0].written, "written");
        QTEST(refused[0].kept, "kept");
        const Sample d;
        QCOMPARE(read.name, d.name);
        QCOMPARE(read.size, d.size);
        QCOMPARE(read.inner.flag, d.inner.flag);
        QCOMPARE(read.inner.count, d.inner.count);
    }

    // Values inside the range, and the yes/no words in any case.
    void acceptedValues() {
        QTemporaryDir dir;
        QList<RefusedSetting> refused;
        // Each value sits at an edge: Size 1 is the bottom of its range, and Count 9 is the top,
        // written with blanks around it.
        const Sample read = ReadSettings<Sample>(
            WriteFile(dir, "Size=1\nCount= 9 \nFlag=TRUE\nName=x\n"), kCheckedRows, &refused);
        QVERIFY(refused.isEmpty());
        QCOMPARE(read.size, qint64{1});
        QCOMPARE(read.inner.count, 9);
        QCOMPARE(read.inner.flag, true);
        QCOMPARE(read.name, QString("x"));
    }

    void programSettings_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("authorLine");
        QTest::addColumn<QString>("webSiteAddress");
        const ProgramSettings d;
        // The defaults must not be empty, or the "missing file" row could not tell a default from
        // nothing read.
        QVERIFY(!d.authorLine.isEmpty());
        QVERIFY(!d.webSiteAddress.isEmpty());
        QTest::newRow("missing file") << QByteArray() << d.authorLine << d.webSiteAddress;
        QTest::newRow("own values")
            << QByteArray("[General]\nAuthorLine=Jo Player\nWebSiteAddress=www.example.com\n")
            << "Jo Player"
            << "www.example.com";
        QTest::newRow("one key") << QByteArray("WebSiteAddress=https://example.com/\n")
                                 << d.authorLine << "https://example.com/";
    }
    void programSettings() {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const ProgramSettings read = ProgramSettings::LoadFrom(WriteFile(dir, content));
        QTEST(read.authorLine, "authorLine");
        QTEST(read.webSiteAddress, "webSiteAddress");
    }

    void fileAndKeys() {
        QVERIFY(SettingsFilePath().endsWith("Quorvane/Quorvane.conf"));
        // No settings key may mention a password, in any case, so none is stored in the plain
        // settings file.
        for (const auto& row : ProgramSettingsTable()) {
            QVERIFY(!QString(row.key).contains("Password", Qt::CaseInsensitive));
        }
    }
};

QTEST_GUILESS_MAIN(SettingsTest)
#include "test_settings.moc"
