#include "core/TDesktopIntegration.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestDesktopIntegration : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void writesOnceForThisProgram();
    void rewritesWhenAnotherProgramIsRegistered();

private:
    QTemporaryDir m_home;
};

void TestDesktopIntegration::init()
{
    QVERIFY(m_home.isValid());
    qputenv("XDG_DATA_HOME", m_home.path().toUtf8());
    qputenv("XDG_DATA_DIRS", (m_home.path() + QStringLiteral("/system")).toUtf8());
    // The desktop's cache tools are left out: started apart from the test,
    // they would write into the temporary folder after it is removed.
    qputenv("PATH", (m_home.path() + QStringLiteral("/no-tools")).toUtf8());
}

void TestDesktopIntegration::writesOnceForThisProgram()
{
    const QString program = m_home.path() + QStringLiteral("/Mes programmes/tomary");
    QVERIFY(TDesktopIntegration::registerIfMissing(program));
    const auto paths = TDesktopIntegration::userPaths();
    QVERIFY(QFile::exists(paths.mimeFile));
    // The path with a blank survives the quoting of the Exec line.
    QCOMPARE(TDesktopIntegration::registeredProgram(paths.desktopFile), program);
    QVERIFY(TDesktopIntegration::isRegistered(program));
    QVERIFY(!TDesktopIntegration::registerIfMissing(program));
}

void TestDesktopIntegration::rewritesWhenAnotherProgramIsRegistered()
{
    QVERIFY(TDesktopIntegration::registerIfMissing(QStringLiteral("/opt/old/tomary")));
    const QString program = m_home.path() + QStringLiteral("/tomary");
    QVERIFY(!TDesktopIntegration::isRegistered(program));
    QVERIFY(TDesktopIntegration::registerIfMissing(program));
    QCOMPARE(TDesktopIntegration::registeredProgram(TDesktopIntegration::userPaths().desktopFile), program);
}

QTEST_GUILESS_MAIN(TestDesktopIntegration)
#include "tst_desktopintegration.moc"
