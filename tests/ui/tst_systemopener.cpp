/*
 * Checks how TSystemOpener turns typed text into URLs and hands files, folders and web addresses
 * to the desktop. Each opener gets a lookup that receives a type string and returns an application
 * name, an empty string, or nullopt. That reply decides between Opened and NoApplication. Handlers
 * set in init catch what reaches the desktop in m_opened, and cleanup removes them. openWithSystem
 * turns a refusal into a warning message for the user.
 */
#include "core/TDesktopOpener.h"
#include "support/TScriptedInteraction.h"
#include "ui/widgets/TSystemOpener.h"

#include <QDesktopServices>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

// What reaches the desktop is caught by URL handlers of our own, so no
// application is started.
class TestSystemOpener : public QObject
{
    Q_OBJECT
public Q_SLOTS:
    // QDesktopServices calls the handler by the slot name "handle", so this must stay a slot.
    void handle(const QUrl &url) { m_opened << url; }

private Q_SLOTS:
    void init();
    void cleanup();
    void urls_data();
    void urls();
    void opens();
    void noApplication();
    void missingFile();

private:
    QList<QUrl> m_opened;
    QTemporaryDir m_dir;
};

void TestSystemOpener::init()
{
    m_opened.clear();
    // init runs before every case, so each case starts with an empty list and fresh handlers.
    for (const char *scheme : {"http", "https", "mailto", "file"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "handle");
}

void TestSystemOpener::cleanup()
{
    // The handlers point at this object; removing them keeps the desktop services from calling it
    // between cases.
    for (const char *scheme : {"http", "https", "mailto", "file"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

void TestSystemOpener::urls_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QUrl>("url");
    QTest::newRow("web") << QStringLiteral("https://example.org/a?b=1")
                         << QUrl(QStringLiteral("https://example.org/a?b=1"));
    QTest::newRow("www") << QStringLiteral(" www.example.org ") << QUrl(QStringLiteral("http://www.example.org"));
    QTest::newRow("mail") << QStringLiteral("mailto:a@example.org") << QUrl(QStringLiteral("mailto:a@example.org"));
    // A plain path becomes a file URL, so the space and the "#" stay part of the file name instead
    // of starting a fragment.
    QTest::newRow("file") << QStringLiteral("/tmp/a b#c.pdf") << QUrl::fromLocalFile(QStringLiteral("/tmp/a b#c.pdf"));
    QTest::newRow("file url") << QStringLiteral("file:///tmp/x.pdf") << QUrl(QStringLiteral("file:///tmp/x.pdf"));
}

void TestSystemOpener::urls()
{
    QFETCH(QString, text);
    QTEST(TSystemOpener::urlOf(text), "url");
}

void TestSystemOpener::opens()
{
    const QString file = m_dir.filePath(QStringLiteral("livre #1.txt"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    // The lookup names an application, so the file is opened; the web address is opened as well.
    TSystemOpener opener([](const QString &) { return std::optional<QString>(QStringLiteral("editor.desktop")); });
    QCOMPARE(opener.open(file), TDesktopOpener::Result::Opened);
    QCOMPARE(opener.open(QStringLiteral("www.example.org")), TDesktopOpener::Result::Opened);
    // A folder is opened without asking for an application.
    TSystemOpener unknown([](const QString &) { return std::optional<QString>(QString()); });
    QCOMPARE(unknown.open(m_dir.path()), TDesktopOpener::Result::Opened);
    // The handlers saw the three URLs in the order they were opened.
    QCOMPARE(m_opened, QList<QUrl>({QUrl::fromLocalFile(file), QUrl(QStringLiteral("http://www.example.org")),
                                    QUrl::fromLocalFile(m_dir.path())}));
}

void TestSystemOpener::noApplication()
{
    const QString file = m_dir.filePath(QStringLiteral("data.xyz"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    QString asked;
    // Records the type string the opener asks about, to prove the lookup was consulted.
    TSystemOpener opener([&asked](const QString &mime) {
        asked = mime;
        return std::optional<QString>(QString());
    });
    QCOMPARE(opener.open(file), TDesktopOpener::Result::NoApplication);
    QVERIFY(!asked.isEmpty());
    QVERIFY(m_opened.isEmpty());
    // The message the user gets.
    TScriptedInteraction ui;
    // The refusal gives false and exactly one warning.
    QVERIFY(!openWithSystem(opener, ui, file));
    QCOMPARE(ui.messages.size(), 1);
    QVERIFY(ui.messages.first().startsWith(QStringLiteral("W:Aucune application n'est associée à ce type de lien.")));
    // When the desktop cannot tell, the file is handed over.
    TSystemOpener silent([](const QString &) { return std::nullopt; });
    QCOMPARE(silent.open(file), TDesktopOpener::Result::Opened);
}

void TestSystemOpener::missingFile()
{
    // A default opener refuses a file that does not exist with Failed, and nothing reaches the
    // desktop.
    TSystemOpener opener;
    QCOMPARE(opener.open(m_dir.filePath(QStringLiteral("gone.pdf"))), TDesktopOpener::Result::Failed);
    QVERIFY(m_opened.isEmpty());
}

QTEST_MAIN(TestSystemOpener)
#include "tst_systemopener.moc"
