// The layout check (script/check-includes) on small planted trees: a file whose include or
// namespace breaks the layout fails the check and is named; a tree that keeps it passes.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class CheckIncludesTest : public QObject {
    Q_OBJECT

private slots:
    // Each row plants one file at `path` holding `text` in an otherwise empty tree, and `passes`
    // says whether the check must exit with 0 for that tree.
    void plantedFile_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("passes");
        QTest::newRow("engine in quorvane") << "engine/a.h"
                                            << "namespace quorvane {\n}\n"
                                            << true;
        QTest::newRow("engine nested") << "engine/a.h"
                                       << "namespace quorvane::wheel {\n}\n"
                                       << true;
        QTest::newRow("engine in a module's namespace") << "engine/a.h"
                                                        << "namespace quorvane::ui {\n}\n"
                                                        << false;
        QTest::newRow("platform in its own")
            << "platform/a.cpp"
            << "namespace quorvane::platform {\nnamespace {\n}\n}\n"
            << true;
        QTest::newRow("platform in ui's") << "platform/a.cpp"
                                          << "namespace quorvane::ui {\n}\n"
                                          << false;
        QTest::newRow("ui nested") << "ui/texts.h"
                                   << "namespace quorvane::ui::texts {\n}\n"
                                   << true;
        // "uix" begins with the letters of "ui", so this row expects the check to compare whole
        // namespace names: quorvane::uix must not count as ui's namespace.
        QTest::newRow("ui in a name that only starts the same") << "ui/a.h"
                                                                << "namespace quorvane::uix {\n}\n"
                                                                << false;
        QTest::newRow("store in the engine's") << "store/a.h"
                                               << "namespace quorvane {\nclass Database {};\n}\n"
                                               << false;
        QTest::newRow("engine includes ui") << "engine/a.cpp"
                                            << "#include \"ui/b.h\"\n"
                                            << false;
        QTest::newRow("engine includes Qt") << "engine/a.cpp"
                                            << "#include <QString>\n"
                                            << false;
        // A forward declaration counts like any other namespace use. ui may declare the store's
        // class, while a store file declaring ui's class (the next row) must fail.
        QTest::newRow("ui declares the store's")
            << "ui/a.h"
            << "namespace quorvane::store {\nclass Database;\n}\n"
            << true;
        QTest::newRow("store declares ui's") << "store/a.h"
                                             << "namespace quorvane::ui {\nclass Window;\n}\n"
                                             << false;
        // Includes go one way only: ui may include an engine header, while an engine file
        // including a ui header (the earlier row) fails.
        QTest::newRow("ui includes the engine")
            << "ui/a.cpp"
            << "#include \"engine/b.h\"\nnamespace quorvane::ui {\n}\n"
            << true;
    }
    void plantedFile() {
        QFETCH(QString, path);
        QFETCH(QString, text);
        QFETCH(bool, passes);
        // A fresh temporary tree for each row, so the check sees only this row's planted file.
        QTemporaryDir tree;
        QVERIFY(tree.isValid());
        const QString file = tree.filePath(path);
        // QTemporaryDir starts empty, so the subfolder named by the path (engine/, ui/, ...) must
        // be made before the file can be written.
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        // Closing flushes the bytes before the script reads the tree.
        out.write(text.toUtf8());
        out.close();

        QProcess check;
        // The script is found under QUORVANE_SOURCE_DIR from the environment, and the tree's root
        // is its only argument.
        check.start(QDir(qEnvironmentVariable("QUORVANE_SOURCE_DIR"))
                        .filePath(QStringLiteral("script/check-includes")),
                    {tree.path()});
        // A hung script fails the row after 30 s instead of blocking the run.
        QVERIFY(check.waitForFinished(30000));
        const QString complaint = QString::fromUtf8(check.readAllStandardError());
        // Only zero against nonzero is compared; which nonzero code the script uses does not
        // matter.
        QCOMPARE(check.exitCode() == 0, passes);
        if (!passes) {
            // The complaint on stderr must contain the planted relative path (for example
            // engine/a.cpp), so the failing file is named. The whole complaint is printed when it
            // does not.
            QVERIFY2(complaint.contains(path), qPrintable(complaint));
        }
    }
};

// A QCoreApplication is enough for QProcess, so the test runs without a GUI.
QTEST_GUILESS_MAIN(CheckIncludesTest)
#include "test_check_includes.moc"
