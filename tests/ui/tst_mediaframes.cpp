/*
 * Drives the link, picture and keyword frames, their dialogs, the picture viewer and the detail
 * panel through whole user scenarios, each test on a fresh program folder that holds a pictures
 * subfolder. init builds a configuration on that folder and a TMediaServices over it, together
 * with the scripted interaction and a recording opener, so messages, questions and opened
 * addresses are captured instead of shown. Modal dialogs are not run by a user: TModalRunner hands
 * each one to a lambda that fills fields, accepts or rejects, and returns its result. Downloads go
 * to a local HTTP server started once for all tests, whose answer for each path is fixed by serve,
 * and cleanup clears the driver and checks that the script was used up.
 */
#include "support/TLocalHttpServer.h"
#include "support/TScriptedInteraction.h"
#include "support/TTestHome.h"
#include "core/TConfiguration.h"
#include "core/TDesktopOpener.h"
#include "ui/core/TDetailPanel.h"
#include "ui/widgets/TModalRunner.h"
#include "data/TBook.h"
#include "data/TBookCollection.h"
#include "grid/TGrid.h"
#include "grid/TGridColumnSets.h"
#include "ui/media/TChima.h"
#include "ui/media/TKeywordsForm.h"
#include "ui/media/TKeywordsFrame.h"
#include "ui/media/TLinkForm.h"
#include "ui/media/TLinkFrame.h"
#include "ui/media/TMediaServices.h"
#include "ui/media/TPictureArea.h"
#include "ui/media/TPictureForm.h"
#include "ui/media/TPictureFrame.h"
#include "editing/TPictureZoom.h"
#include "ui/media/TViewIma.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPlainTextEdit>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using Answer = TUserInteraction::Answer;

namespace {

// Desktop opener that records instead of launching: every address asked for is appended to opened
// and reported as Opened, so tests can check what would have been launched.
class TRecordingOpener : public TDesktopOpener
{
public:
    // Kept in call order; init clears it before each test.
    QStringList opened;
    Result open(const QString &fileOrAddress) override
    {
        opened << fileOrAddress;
        return Result::Opened;
    }
};

// Encodes a single-colour image of the given size in memory, in the format named as QImage::save
// understands it, so tests get real picture bytes without a file; if the format cannot be written
// the result stays empty.
QByteArray pictureBytes(const char *format, QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // True only when the file opened and every byte was written; a short write counts as failure.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

const QByteArray &coverJpeg()
{
    // Built once, on first use; the server's answers and the tests' comparisons share these bytes,
    // so a downloaded cover can be checked byte for byte.
    static const QByteArray bytes = pictureBytes("JPEG", QSize(120, 180), Qt::darkBlue);
    return bytes;
}

// The answers of the picture server, by path.
void serve(const QByteArray &path, QTcpSocket *socket)
{
    // hugo.jpg answers a real JPEG; page.jpg answers 200 with an HTML body and content type for a
    // picture request; stall.jpg writes its header by hand, declaring a Content-Length of 90000
    // and then sending only the cover bytes, so a reader waiting for the full length gets silence;
    // any other path answers 404.
    if (path == "/covers/hugo.jpg")
        socket->write(TLocalHttpServer::answer("200 OK", "image/jpeg", coverJpeg()));
    else if (path == "/covers/page.jpg")
        socket->write(TLocalHttpServer::answer("200 OK", "text/html", "<html>Not here</html>"));
    else if (path == "/covers/stall.jpg")
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: image/jpeg\r\nContent-Length: 90000\r\n\r\n" + coverJpeg());
    else
        socket->write(TLocalHttpServer::answer("404 Not Found", "text/html", "<html>missing</html>"));
}

} // namespace

// The link, picture and keyword frames and their dialogs, worked as a user
// would, modal dialogs driven through TModalRunner.
class TestMediaFrames : public QObject
{
    Q_OBJECT

    TTestHome m_home;
    // Recreated in init, so each test works in its own temporary folder; replacing it deletes the
    // previous folder with its contents.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Built on the current test's program folder; tests change LinksStorage or DeployKeywords on
    // it before building the widgets that use them.
    std::unique_ptr<TConfiguration> m_config;
    // Records messages with a letter prefix such as "W:" or "E:", as the checks below expect, and
    // gives back the answers queued by expect and expectChoice.
    TScriptedInteraction m_ui;
    TRecordingOpener m_opener;
    // Created in init after the configuration, interaction and opener it is given, and released in
    // cleanup.
    std::unique_ptr<TMediaServices> m_services;
    // Its handler is serve; it listens from initTestCase on, once for the whole run.
    TLocalHttpServer m_server{&serve};
    QString m_program;
    QString m_pictures;

    // Writes a PNG of the given colour and size into the pictures folder and returns its full
    // path; the result of the write is not checked here.
    QString picture(const char *name, QColor colour = Qt::red, QSize size = QSize(40, 60))
    {
        const QString path = m_pictures + QLatin1Char('/') + QLatin1String(name);
        writeFile(path, pictureBytes("PNG", size, colour));
        return path;
    }

    QStringList folderFiles() const
    {
        // Hidden files are listed too, sorted by name, so a leftover partial or temporary download
        // shows as a difference between two listings.
        return QDir(m_pictures).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

private Q_SLOTS:
    // If the server cannot listen, the initTestCase failure stops the run before any test uses it.
    void initTestCase() { QVERIFY(m_server.listen()); }

    void init()
    {
        // Order matters: the folder first, then the configuration on it, then the services built
        // over the configuration, interaction and opener.
        m_dir = std::make_unique<QTemporaryDir>();
        m_program = m_dir->filePath(QStringLiteral("program"));
        m_pictures = m_program + QStringLiteral("/pictures");
        QVERIFY(QDir().mkpath(m_pictures));
        m_config = std::make_unique<TConfiguration>(m_program);
        // A fresh script for each test, so queued answers and recorded messages never carry over.
        m_ui = TScriptedInteraction();
        m_opener.opened.clear();
        m_services = std::make_unique<TMediaServices>(*m_config, &m_ui, &m_opener);
        // Generous: the downloads here are meant to succeed, or to fail for another reason than silence.
        m_services->downloadLimits = {30000, 1 << 20, 3};
    }

    void cleanup()
    {
        // Cleared first: a driver left set would capture the locals of a finished test and be
        // called for the next test's dialogs.
        TModalRunner::setDriver(nullptr);
        QVERIFY2(m_ui.done(), "a scripted answer was not used");
        // Released here so that, when init next replaces m_config, no services built on the old
        // configuration remain.
        m_services.reset();
    }

    // Two books with different links: "..." is shown; an added link is the
    // only one; untouched, nothing is written back.
    void linkFrameSeveralValuesThenAdd()
    {
        TLinkFrame frame(*m_services);
        frame.SetEditMode(true);
        // The single value "..." puts the frame in the several-values state: Multiple is true, the
        // edit shows "..." and deleting is disabled.
        frame.fill({QStringLiteral("...")});
        QVERIFY(frame.Multiple());
        QCOMPARE(frame.findChild<QLineEdit *>(QStringLiteral("edtLink"))->text(), QStringLiteral("..."));
        QVERIFY(!frame.findChild<QToolButton *>(QStringLiteral("btnDeleteLink"))->isEnabled());
        QStringList captions;
        // The driver receives the dialog that addLink opens modally, records its title, types a
        // link and accepts; what it returns is the result the frame sees.
        TModalRunner::setDriver([&](QDialog &dialog) {
            auto &form = static_cast<TLinkForm &>(dialog);
            captions << form.windowTitle();
            form.findChild<QLineEdit *>(QStringLiteral("edtLink"))->setText(QStringLiteral("www.tomary.org"));
            form.accept();
            return form.result();
        });
        frame.addLink();
        QCOMPARE(captions, QStringList{QStringLiteral("Ajout d'un lien")});
        // Adding leaves the several-values state: the new link replaces "..." instead of joining
        // it.
        QVERIFY(!frame.Multiple());
        QVERIFY(frame.isTouched());
        QCOMPARE(frame.Links(), QStringList{QStringLiteral("www.tomary.org")});
        QCOMPARE(frame.LinkType(), TLinkType::ltURL);
        // Showing goes through the recording opener with the link exactly as typed, no scheme
        // added.
        frame.showLink();
        QCOMPARE(m_opener.opened, QStringList{QStringLiteral("www.tomary.org")});
    }

    // OK refuses a link that is not what its type says, and the dialog
    // stays open; the file choice with relative storage refuses another
    // drive and stores a file of the program's drive relative.
    void linkFormChecksAndRelativeStorage()
    {
        // Relative storage, with notice.pdf created inside the program folder so it lies on the
        // program's drive.
        m_config->LinksStorage = 1;
        QVERIFY(writeFile(m_program + QStringLiteral("/notice.pdf"), "pdf"));
        TLinkForm form(*m_config, m_ui, m_opener);
        form.setType(TLinkType::ltURL);
        form.setLink(QStringLiteral("tomary.org"));
        // Shown so that isVisible can prove a refused accept keeps the dialog open.
        form.show();
        form.accept();
        // The refusal is reported as a warning through the interaction, and it is the only message
        // recorded.
        QCOMPARE(m_ui.messages, QStringList{QStringLiteral("W:Le lien Internet est invalide")});
        QVERIFY(form.isVisible());
        form.setType(TLinkType::ltFile);
        form.setLink(QStringLiteral("./keep.pdf"));
        // The scripted choice plays the file chooser's answer: a path with a drive letter, which
        // is refused as not on the program's drive, so the link keeps "./keep.pdf".
        m_ui.expectChoice(QStringLiteral("D:\\Livres\\notice.pdf"));
        form.select();
        QCOMPARE(form.link(), QStringLiteral("./keep.pdf"));
        QVERIFY(m_ui.messages.last().startsWith(
            QStringLiteral("W:Le fichier sélectionné doit être situé sur le même lecteur")));
        // A file inside the program folder is stored relative to it: program/notice.pdf becomes
        // "./notice.pdf".
        m_ui.expectChoice(m_program + QStringLiteral("/notice.pdf"));
        form.select();
        QCOMPARE(form.link(), QStringLiteral("./notice.pdf"));
        // With a valid file link, accept succeeds and the result is Accepted.
        form.accept();
        QCOMPARE(form.result(), int(QDialog::Accepted));
    }

    void linkFrameRemoveAndBrowse()
    {
        TLinkFrame frame(*m_services);
        // Three links, filled without SetEditMode(true), so the frame is read-only.
        frame.fill({QStringLiteral("www.a.org"), QStringLiteral("www.b.org"), QStringLiteral("www.c.org")});
        // Read-only: no add or remove, browsing works.
        QVERIFY(frame.findChild<QToolButton *>(QStringLiteral("btnAddLink"))->isHidden());
        // Three steps forward land on the last link, c.
        frame.nextLink();
        frame.nextLink();
        frame.nextLink();
        QCOMPARE(frame.currentLink(), QStringLiteral("www.c.org"));
        frame.removeLink(); // read-only: nothing
        QCOMPARE(frame.Links().size(), 3);
        frame.SetEditMode(true);
        // Each expect queues a question text with its answer; No leaves both the list and the
        // touched flag unchanged.
        m_ui.expect(QStringLiteral("Le lien 'www.c.org' va être supprimé"), Answer::No);
        frame.removeLink();
        QCOMPARE(frame.Links().size(), 3);
        QVERIFY(!frame.isTouched());
        m_ui.expect(QStringLiteral("Le lien 'www.c.org' va être supprimé"), Answer::Yes);
        frame.removeLink();
        // Once the last link is removed, the one before it, b, becomes current.
        QCOMPARE(frame.currentLink(), QStringLiteral("www.b.org"));
        QVERIFY(frame.isTouched());
    }

    void pictureFrameRemoveReverseRename()
    {
        const QString a = picture("a.png", Qt::red);
        const QString b = picture("b.png", Qt::green);
        // c is 900 by 300, a 3:1 ratio, to test scaling into the 200 by 260 frame.
        const QString c = picture("c.png", Qt::blue, QSize(900, 300));
        TPictureFrame frame(*m_services);
        frame.resize(200, 260);
        frame.SetEditMode(true);
        frame.fill({a, b, c}, m_pictures);
        // Two steps from the first picture reach c.
        frame.nextPicture();
        frame.nextPicture();
        QCOMPARE(frame.currentPicture(), c);
        // The wide picture is scaled into the area, keeping its proportions.
        const QSize drawn = frame.findChild<TPictureArea *>()->drawnSize();
        // Worked bound: with ratio 3, a drawn width w means a height near w/3, so w > 3h - 20
        // leaves 20 pixels for rounding, and a width under 200 shows the picture was shrunk to the
        // area.
        QVERIFY(drawn.width() < 200 && drawn.width() > 3 * drawn.height() - 20);
        QVERIFY(frame.pictureToolTip().contains(QStringLiteral("900 x 300")));
        // Yes to the question removes only the entry from the list.
        m_ui.expect(QStringLiteral("Le lien avec le fichier"), Answer::Yes);
        frame.removePicture();
        QCOMPARE(frame.currentPicture(), b);
        QVERIFY(QFile::exists(c)); // the file stays
        // Reversing [a, b] gives [b, a], and the first one becomes current.
        frame.reversePictures();
        QCOMPARE(frame.Pictures(), (QStringList{b, a}));
        QCOMPARE(frame.currentIndex(), 0);
        // Renaming moves the file and then the entry.
        m_ui.expect(QStringLiteral("Le fichier '") + b + QStringLiteral("' va être renommé"), Answer::Yes);
        // The chosen name has no extension; the file keeps ".png", giving Hugo.png at the same
        // place in the list.
        m_ui.expectChoice(m_pictures + QStringLiteral("/Hugo"));
        frame.renamePicture();
        QCOMPARE(frame.Pictures(), (QStringList{m_pictures + QStringLiteral("/Hugo.png"), a}));
        QVERIFY(!QFile::exists(b));
        // A move that fails leaves the list and the file.
        m_ui.expect(QStringLiteral("va être renommé"), Answer::Yes);
        // The target folder does not exist, so the move fails; the frame warns and keeps both the
        // entry and the file.
        m_ui.expectChoice(m_pictures + QStringLiteral("/missing/x.png"));
        frame.renamePicture();
        QCOMPARE(frame.Pictures().first(), m_pictures + QStringLiteral("/Hugo.png"));
        QVERIFY(QFile::exists(frame.Pictures().first()));
        QVERIFY(m_ui.messages.last().startsWith(QStringLiteral("W:")));
    }

    void pictureFrameReadOnlyHidesEmptyArea()
    {
        TPictureFrame frame(*m_services);
        // Read-only and empty, the frame hides its picture area until setKeepVisible asks to keep
        // it shown.
        frame.clear(m_pictures);
        frame.show();
        QVERIFY(frame.findChild<TPictureArea *>()->isHidden());
        frame.setKeepVisible(true);
        QVERIFY(!frame.findChild<TPictureArea *>()->isHidden());
        // A missing file shows the empty picture with its tool tip.
        frame.fill({m_pictures + QStringLiteral("/gone.jpg")}, m_pictures);
        QCOMPARE(frame.pictureToolTip(),
                 QStringLiteral("Le fichier '%1' est introuvable.").arg(m_pictures + QStringLiteral("/gone.jpg")));
        // With no picture to show, the show button is disabled.
        QVERIFY(!frame.findChild<QToolButton *>(QStringLiteral("btnShowPicture"))->isEnabled());
    }

    void download_data()
    {
        // Each row gives the URL path asked for, whether the frame starts in the several-values
        // state, and whether a picture should arrive.
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<bool>("multiple");
        QTest::addColumn<bool>("arrives");
        QTest::newRow("good jpeg") << QByteArray("/covers/hugo.jpg") << false << true;
        QTest::newRow("good jpeg, several values") << QByteArray("/covers/hugo.jpg") << true << true;
        QTest::newRow("404") << QByteArray("/covers/none.jpg") << false << false;
        QTest::newRow("404, several values") << QByteArray("/covers/none.jpg") << true << false;
        QTest::newRow("html for an image") << QByteArray("/covers/page.jpg") << false << false;
        QTest::newRow("stalled") << QByteArray("/covers/stall.jpg") << false << false;
    }
    void download()
    {
        QFETCH(QByteArray, path);
        QFETCH(bool, multiple);
        QFETCH(bool, arrives);
        // Only the stalled row shortens the timeout from the generous limit set in init, so this
        // row ends after 1.5 s.
        if (path == "/covers/stall.jpg")
            m_services->downloadLimits.timeoutMs = 1500; // the silence is what is tested
        const QString a = picture("a.png");
        TPictureFrame frame(*m_services);
        frame.SetEditMode(true);
        // In the several-values state the frame holds only "..."; otherwise it holds one real
        // picture, a.
        frame.fill(multiple ? QStringList{QStringLiteral("...")} : QStringList{a}, m_pictures);
        // Taken before the download, to prove that a failed one leaves no file behind.
        const QStringList before = folderFiles();
        TModalRunner::setDriver([&](QDialog &dialog) {
            auto &form = static_cast<TPictureForm &>(dialog);
            // The URL is built from the row's path on the local server; accepting starts the
            // download.
            form.linkEdit()->setText(m_server.url(path.constData()).toString());
            form.accept();
            return form.result();
        });
        frame.downloadPicture();
        if (arrives) {
            // mid(8) drops "/covers/", which is 8 characters: "/covers/hugo.jpg" gives "hugo.jpg"
            // in the pictures folder.
            const QString target = m_pictures + QLatin1Char('/') + QString::fromLatin1(path.mid(8));
            // A download is appended after a, but replaces "..." when the frame showed several
            // values.
            QCOMPARE(frame.Pictures(), multiple ? QStringList{target} : (QStringList{a, target}));
            QCOMPARE(frame.currentPicture(), target);
            QCOMPARE(readFile(target), coverJpeg());
            QVERIFY(!frame.Multiple());
        } else {
            // Each failing row, whether 404, HTML instead of an image, or silence, gives the same
            // single error message.
            QCOMPARE(m_ui.messages,
                     QStringList{QStringLiteral("E:Une erreur est apparue lors du téléchargement de l'image")});
            // On failure the frame is as before: in the several-values state Pictures is still
            // empty and Multiple still true; otherwise it holds a alone.
            QCOMPARE(frame.Pictures(), multiple ? QStringList() : QStringList{a});
            QCOMPARE(frame.Multiple(), multiple);
            QVERIFY(!frame.isTouched());
            QCOMPARE(folderFiles(), before);
        }
    }

    // An existing target: No keeps it and asks nothing else; Yes replaces
    // it and the entry already in the list becomes current.
    void downloadOverExistingFile()
    {
        // Hugo.jpg already exists and is the first entry; a is second and becomes current through
        // nextPicture.
        const QString hugo = m_pictures + QStringLiteral("/Hugo.jpg");
        QVERIFY(writeFile(hugo, pictureBytes("JPEG", QSize(10, 10), Qt::white)));
        const QString a = picture("a.png");
        TPictureFrame frame(*m_services);
        frame.SetEditMode(true);
        // The proposed name is set before fill, and the dialog's name field starts from it.
        frame.setProposedName(QStringLiteral("Hugo"));
        frame.fill({hugo, a}, m_pictures);
        frame.nextPicture();
        QStringList names;
        TModalRunner::setDriver([&](QDialog &dialog) {
            auto &form = static_cast<TPictureForm &>(dialog);
            // Names are read before any link and after each typed link, to show the extension
            // follows the link's.
            names << form.nameEdit()->text();
            form.linkEdit()->setText(m_server.url("/covers/hugo.gif").toString()); // the name follows: Hugo.gif
            names << form.nameEdit()->text();
            form.linkEdit()->setText(m_server.url("/covers/hugo.jpg").toString());
            names << form.nameEdit()->text();
            form.renameBox()->setChecked(true);
            form.accept();
            // If the answer left the dialog open and not accepted, the driver rejects it so the
            // modal run ends.
            if (form.isVisible() && form.result() != QDialog::Accepted)
                form.reject();
            return form.result();
        });
        // Queued for the first download; the expected question names the full path of the existing
        // file.
        m_ui.expect(QStringLiteral("Le fichier ") + hugo + QStringLiteral(" existe déjà"), Answer::No);
        frame.downloadPicture();
        // Only the first run is checked here: the second download appends three more names after
        // this check.
        QCOMPARE(names, (QStringList{QStringLiteral("Hugo.jpg"), QStringLiteral("Hugo.gif"),
                                     QStringLiteral("Hugo.jpg")}));
        QCOMPARE(readFile(hugo), pictureBytes("JPEG", QSize(10, 10), Qt::white));
        QCOMPARE(frame.currentPicture(), a);
        // Yes replaces the file; since hugo is already in the list it is not added twice but
        // becomes current.
        m_ui.expect(QStringLiteral("existe déjà"), Answer::Yes);
        frame.downloadPicture();
        QCOMPARE(readFile(hugo), coverJpeg());
        QCOMPARE(frame.Pictures(), (QStringList{hugo, a}));
        QCOMPARE(frame.currentPicture(), hugo);
    }

    void downloadCancelled()
    {
        TPictureFrame frame(*m_services);
        // A 60 s timeout, so only the Cancel can end the stalled download within this test.
        m_services->downloadLimits.timeoutMs = 60000;
        frame.SetEditMode(true);
        frame.clear(m_pictures);
        TModalRunner::setDriver([&](QDialog &dialog) {
            auto &form = static_cast<TPictureForm &>(dialog);
            form.linkEdit()->setText(m_server.url("/covers/stall.jpg").toString());
            // Scheduled before accept, the timer can only fire while accept keeps events flowing
            // during the stalled download; it checks the download is under way and cancels it.
            QTimer::singleShot(300, &form, [&form] {
                QVERIFY(form.downloading());
                form.reject(); // Cancel while the answer stalls
            });
            form.accept();
            return form.result();
        });
        frame.downloadPicture();
        // Cancelled: no entry, no file, and no error message.
        QVERIFY(frame.Pictures().isEmpty());
        QVERIFY(folderFiles().isEmpty());
        QVERIFY(m_ui.messages.isEmpty());
    }

    void chooserAddsPicture()
    {
        const QString a = picture("a.png");
        // Relative storage: a.png in program/pictures is stored as "./pictures/a.png".
        m_config->LinksStorage = 1;
        TPictureFrame frame(*m_services);
        frame.SetEditMode(true);
        frame.fill({QStringLiteral("...")}, m_pictures);
        QString info;
        TModalRunner::setDriver([&](QDialog &dialog) {
            auto &chooser = static_cast<TChima &>(dialog);
            // The file name is typed and preview is called directly, as selecting the file would
            // do; the info label then carries the size in pixels and bytes.
            chooser.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("a.png"));
            chooser.preview(a);
            info = chooser.infoLabel()->text();
            QMetaObject::invokeMethod(&chooser, "accept");
            return chooser.result();
        });
        frame.addPicture();
        QVERIFY2(info.contains(QStringLiteral("40 x 60")), qPrintable(info));
        QVERIFY(info.contains(QStringLiteral("octets")));
        // Added while the frame showed "...", the picture replaces the several-values state.
        QCOMPARE(frame.Pictures(), QStringList{QStringLiteral("./pictures/a.png")});
        QVERIFY(!frame.Multiple());
    }

    void viewerZoomAndBrowse()
    {
        // a is 300 by 200 and b 50 by 50, both shown at 1:1 on opening.
        const QString a = picture("a.png", Qt::red, QSize(300, 200));
        const QString b = picture("b.png", Qt::green, QSize(50, 50));
        TPictureFrame frame(*m_services);
        frame.fill({a, b}, m_pictures);
        QStringList captions;
        int index = -1;
        TModalRunner::setDriver([&](QDialog &dialog) {
            auto &viewer = static_cast<TViewIma &>(dialog);
            captions << viewer.windowTitle();
            // Keypad minus and plus change the zoom one step each: from 1:1 down to 1:2, then two
            // steps up pass 1:1 and reach 2:1.
            QTest::keyClick(&viewer, Qt::Key_Minus, Qt::KeypadModifier);
            captions << viewer.windowTitle();
            QTest::keyClick(&viewer, Qt::Key_Plus, Qt::KeypadModifier);
            QTest::keyClick(&viewer, Qt::Key_Plus, Qt::KeypadModifier);
            captions << viewer.windowTitle();
            // From the first picture, Left wraps to the last, index 1, and the caption reads 1:1
            // again for b.
            QTest::keyClick(&viewer, Qt::Key_Left); // wraps to the last
            index = viewer.index();
            captions << viewer.windowTitle();
            // Escape closes the viewer; its result goes back to the frame.
            QTest::keyClick(&viewer, Qt::Key_Escape);
            return viewer.result();
        });
        frame.showPicture();
        QCOMPARE(captions, (QStringList{QStringLiteral("Aperçu de l'image (1:1)"), QStringLiteral("Aperçu de l'image (1:2)"),
                                        QStringLiteral("Aperçu de l'image (2:1)"),
                                        QStringLiteral("Aperçu de l'image (1:1)")}));
        QCOMPARE(index, 1);
    }

    void viewerFitsTheScreen()
    {
        // A 6000 by 3000 picture opens zoomed out to at most 1:2, with a window no wider than the
        // screen's available width.
        const QString big = picture("big.png", Qt::gray, QSize(6000, 3000));
        TViewIma viewer({big}, 0);
        QVERIFY(viewer.zoom() <= -2);
        QVERIFY(viewer.width() <= viewer.screen()->availableGeometry().width());
    }

    void keywordChooserTicksWholeWords()
    {
        TKeywordsForm form(*m_config);
        // "cartes" contains "art" inside the word; the test checks that art is not ticked for it.
        QString text = QStringLiteral("cartes");
        QStringList listed;
        TModalRunner::setDriver([&](QDialog &dialog) {
            auto &f = static_cast<TKeywordsForm &>(dialog);
            for (int i = 0; i < f.list()->count(); ++i)
                listed << f.list()->item(i)->text()
                              + (f.list()->item(i)->checkState() == Qt::Checked ? QStringLiteral("+") : QString());
            // Ticking then unticking art leaves it out, while roman is added after the words
            // already in the text.
            f.setTicked(QStringLiteral("art"), true);
            f.setTicked(QStringLiteral("roman"), true);
            f.setTicked(QStringLiteral("art"), false);
            f.accept();
            return f.result();
        });
        // Returns true when accepted, and writes the chosen keywords back into text.
        QVERIFY(form.ChooseKeywords(text, {QStringLiteral("art"), QStringLiteral("roman")}, 0));
        // Three columns: the three words stand on one line.
        form.show();
        QApplication::processEvents();
        QCOMPARE(form.list()->visualItemRect(form.list()->item(2)).top(),
                 form.list()->visualItemRect(form.list()->item(0)).top());
        // A word of the text missing from the offered list is listed and ticked too, among the
        // offered words.
        QCOMPARE(listed, (QStringList{QStringLiteral("art"), QStringLiteral("cartes+"), QStringLiteral("roman")}));
        QCOMPARE(text, QStringLiteral("cartes roman"));
        QVERIFY(!form.unfolded());
        // The folded and unfolded heights are fixed values; unfolding makes the form taller.
        QCOMPARE(form.height(), 151);
        form.setUnfolded(true);
        QCOMPARE(form.height(), 275);
    }

    // The detail panel shows a book's links, keywords and picture in the
    // read-only frames; the picture row goes when the book has none.
    void detailPanelFrames()
    {
        const QString a = picture("a.png");
        // A grid with the book columns defined from the configuration, which the panel is built
        // on.
        TGrid grid(QStringLiteral("grdBooks"));
        TGridColumnSets::DefineColumns(grid, TGridKind::Books, *m_config);
        TDetailPanel panel(grid, *m_config, TDetailPanel::Kind::Book);
        panel.show();
        TBook book;
        book.Links = QStringList{QStringLiteral("www.a.org"), QStringLiteral("www.b.org")};
        book.Pictures = QStringList{a};
        book.SetKeywords(QStringLiteral("roman art"));
        // showRecord fills the frames from the book.
        panel.showRecord(&book);
        auto *links = panel.findChild<TLinkFrame *>();
        auto *pictures = panel.findChild<TPictureFrame *>();
        auto *keywords = panel.findChild<TKeywordsFrame *>();
        QVERIFY(links && pictures && keywords);
        // The panel's frames stay read-only.
        QVERIFY(!links->editMode() && !pictures->editMode() && !keywords->editMode());
        QCOMPARE(links->Links(), (QStringList{QStringLiteral("www.a.org"), QStringLiteral("www.b.org")}));
        QCOMPARE(pictures->Pictures(), QStringList{a});
        QVERIFY(pictures->isVisibleTo(&panel));
        QCOMPARE(keywords->Text(), QStringLiteral("roman art"));
        TBook bare;
        // A book with no links or pictures empties the link frame and hides the picture frame.
        panel.showRecord(&bare);
        QVERIFY(links->Links().isEmpty());
        QVERIFY(!pictures->isVisibleTo(&panel));
    }

    // Another book without a picture leaves the picture's row alone (no
    // show and hide again: each lays the window out anew), and a field whose
    // text stays is not painted again while the others follow the book.
    void detailPanelChangesOnlyWhatDiffers()
    {
        TGrid grid(QStringLiteral("grdBooks"));
        TGridColumnSets::DefineColumns(grid, TGridKind::Books, *m_config);
        TDetailPanel panel(grid, *m_config, TDetailPanel::Kind::Book);
        panel.show();
        // Waits until the window is exposed, so that paint events really take place.
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        TBook first;
        TBook second;
        first.SetTitle(QStringLiteral("Emma"));
        second.SetTitle(QStringLiteral("Persuasion"));
        for (TBook *book : {&first, &second}) {
            book->SetPublisher(QStringLiteral("Penguin"));
            book->SetComments(QStringLiteral("Relu"));
        }
        panel.showRecord(&first);
        // Delivers the events posted while showing the first book before the filter is installed,
        // so they are not counted as the second book's.
        QCoreApplication::sendPostedEvents();
        // Fields are found by the object name "fld" followed by the column's index.
        auto field = [&panel](BookColumn column) {
            return panel.findChild<QWidget *>(QStringLiteral("fld%1").arg(toIndex(column)));
        };
        QWidget *title = field(BookColumn::Title);
        QWidget *publisher = field(BookColumn::Publisher);
        QWidget *format = field(BookColumn::Format); // empty in both
        auto *pictures = panel.findChild<TPictureFrame *>();
        QVERIFY(title && publisher && format && pictures);
        QVERIFY(!pictures->isVisibleTo(&panel));
        // Counts every event per widget and type, and lets each one through unchanged.
        class Events : public QObject
        {
        public:
            QMap<std::pair<QObject *, QEvent::Type>, int> count;
            bool eventFilter(QObject *watched, QEvent *event) override
            {
                ++count[{watched, event->type()}];
                return false;
            }
        } events;
        for (QWidget *watched : {title, publisher, format, static_cast<QWidget *>(pictures)})
            watched->installEventFilter(&events);
        panel.showRecord(&second);
        // Waits for the title to repaint, the sign that the second book has been drawn, before the
        // zero counts of the other widgets are trusted.
        QTRY_VERIFY(events.count.value({title, QEvent::Paint}) > 0);
        QCOMPARE(static_cast<QLineEdit *>(title)->text(), QStringLiteral("Persuasion"));
        QCOMPARE(static_cast<QLineEdit *>(publisher)->text(), QStringLiteral("Penguin"));
        // Publisher and format keep their text, so they are not repainted; the picture frame stays
        // hidden with no show or hide in between.
        QCOMPARE(events.count.value({publisher, QEvent::Paint}), 0);
        QCOMPARE(events.count.value({format, QEvent::Paint}), 0);
        QCOMPARE(events.count.value({pictures, QEvent::ShowToParent}), 0);
        QCOMPARE(events.count.value({pictures, QEvent::HideToParent}), 0);
        QVERIFY(!pictures->isVisibleTo(&panel));
        // Emptied: the fields that held a text are cleared, the memo too.
        panel.showRecord(nullptr);
        QVERIFY(static_cast<QLineEdit *>(publisher)->text().isEmpty());
        auto *comments = panel.findChild<QPlainTextEdit *>(QStringLiteral("fld%1").arg(toIndex(BookColumn::Comments)));
        QVERIFY(comments && comments->toPlainText().isEmpty());
        for (QWidget *watched : {title, publisher, format, static_cast<QWidget *>(pictures)})
            watched->removeEventFilter(&events);
    }

    // As the book editor does it: the frames filled from a book, worked,
    // written back on OK (only when not in the several-values state), the
    // database saved and read again.
    void editorRoundTrip()
    {
        const QString a = picture("a.png");
        const QString b = picture("b.png");
        // A collection built on the test's configuration and interaction; addNew gives the book
        // that the frames edit.
        TBookCollection books(*m_config, m_ui);
        TBook *book = books.addNew();
        book->SetTitle(QStringLiteral("Les Misérables"));
        book->Pictures = QStringList{a, b};
        TPictureFrame pictures(*m_services);
        TLinkFrame links(*m_services);
        TKeywordsFrame keywords(*m_services);
        pictures.SetEditMode(true);
        links.SetEditMode(true);
        keywords.SetEditMode(true);
        // Filled from the book as the editor does; reversing makes the picture list b, a before
        // any download.
        pictures.fill(book->Pictures.toStringList(), m_pictures);
        links.fill(book->Links.toStringList());
        keywords.SetText(book->Keywords());
        pictures.reversePictures();
        // One driver serves all three dialogs, telling them apart with qobject_cast: the picture
        // form downloads the cover, the link form gets a URL, the keyword form ticks two words.
        TModalRunner::setDriver([&](QDialog &dialog) {
            if (auto *form = qobject_cast<TPictureForm *>(&dialog)) {
                form->linkEdit()->setText(m_server.url("/covers/hugo.jpg").toString());
                form->accept();
            } else if (auto *linkForm = qobject_cast<TLinkForm *>(&dialog)) {
                linkForm->setType(TLinkType::ltURL);
                linkForm->setLink(QStringLiteral("https://fr.wikipedia.org/wiki/Les_Misérables"));
                linkForm->accept();
            } else if (auto *keywordsForm = qobject_cast<TKeywordsForm *>(&dialog)) {
                keywordsForm->setTicked(QStringLiteral("roman"), true);
                keywordsForm->setTicked(QStringLiteral("histoire"), true);
                keywordsForm->accept();
            }
            return dialog.result();
        });
        // The words the keyword dialog offers, set before editKeywords opens it.
        m_services->keywordsInUse = [] { return QStringList{QStringLiteral("histoire"), QStringLiteral("roman")}; };
        pictures.downloadPicture();
        links.addLink();
        keywords.editKeywords();
        // Written back on OK.
        if (!pictures.Multiple())
            book->Pictures = pictures.Pictures();
        // Like the pictures, the links are copied back only once out of the several-values state,
        // so an untouched "..." never replaces the book's values.
        if (!links.Multiple())
            book->Links = links.Links();
        book->SetKeywords(keywords.Text());
        const QString file = m_program + QStringLiteral("/Livres.LIV");
        // Saved and then loaded into a new collection, so the check covers the file too.
        QCOMPARE(books.SaveFile(file, false, true), TBookFile::SaveResult::Saved);
        TBookCollection again(*m_config, m_ui);
        again.LoadFile(file, TBookFile::LoadMode::Detached);
        QCOMPARE(again.count(), 1);
        const QString hugo = m_pictures + QStringLiteral("/hugo.jpg");
        // The download is appended after the reversed pair and named after the URL path: hugo.jpg.
        QCOMPARE(again.at(0)->Pictures.toStringList(), (QStringList{b, a, hugo}));
        QCOMPARE(again.at(0)->Links.toStringList(),
                 QStringList{QStringLiteral("https://fr.wikipedia.org/wiki/Les_Misérables")});
        // The ticking order, roman then histoire, is the order of the stored keywords.
        QCOMPARE(again.at(0)->Keywords(), QStringLiteral("roman histoire"));
    }

    void keywordsFrame()
    {
        // Two offered words; DeployKeywords makes the dialog open unfolded, which the driver
        // records.
        m_services->keywordsInUse = [] { return QStringList{QStringLiteral("art"), QStringLiteral("histoire")}; };
        m_config->DeployKeywords = true;
        TKeywordsFrame frame(*m_services);
        // "..." while the frame is still read-only.
        frame.SetText(QStringLiteral("..."));
        frame.editKeywords(); // read-only: nothing opens
        frame.SetEditMode(true);
        bool unfolded = false;
        TModalRunner::setDriver([&](QDialog &dialog) {
            auto &f = static_cast<TKeywordsForm &>(dialog);
            unfolded = f.unfolded();
            const QString shown = f.text(); // "..." counts as empty
            // A non-empty text would mean "..." reached the dialog; rejecting then leaves the
            // frame's text, and the checks below fail.
            if (!shown.isEmpty())
                return int(QDialog::Rejected);
            f.setTicked(QStringLiteral("art"), true);
            f.setTicked(QStringLiteral("histoire"), true);
            f.accept();
            return f.result();
        });
        frame.editKeywords();
        QVERIFY(unfolded);
        QCOMPARE(frame.Text(), QStringLiteral("art histoire"));
        QVERIFY(frame.isTouched());
    }

    // The chooser ticks a word of the text in any letter case, and unticking
    // it takes the word out in whatever case it was typed.
    void keywordChooserIgnoresCase()
    {
        TKeywordsForm form(*m_config);
        // Both words are typed with capitals, unlike the offered "art" and "roman".
        QString text = QStringLiteral("Art ROMAN");
        QStringList ticked;
        TModalRunner::setDriver([&](QDialog &dialog) {
            auto &f = static_cast<TKeywordsForm &>(dialog);
            auto tickedWords = [&f] {
                QStringList words;
                for (int i = 0; i < f.list()->count(); ++i) {
                    if (f.list()->item(i)->checkState() == Qt::Checked)
                        words << f.list()->item(i)->text();
                }
                return words.join(QLatin1Char(' '));
            };
            // Three readings: the ticked words on opening, the text after unticking both, the
            // ticked words after typing ROMAN.
            ticked << tickedWords();
            // Unticking removes "Art" and "ROMAN" although the boxes read in lower case, so the
            // text becomes empty.
            f.setTicked(QStringLiteral("art"), false);
            f.setTicked(QStringLiteral("roman"), false);
            ticked << f.text();
            // Typed in another case, the word's box follows.
            auto *edit = f.findChild<QLineEdit *>(QStringLiteral("edtKeywords"));
            edit->setFocus();
            // Typing ROMAN ticks roman, whose box keeps the word in lower case.
            QTest::keyClicks(edit, QStringLiteral("ROMAN"));
            ticked << tickedWords();
            f.accept();
            return f.result();
        });
        QVERIFY(form.ChooseKeywords(text, {QStringLiteral("art"), QStringLiteral("roman")}, 0));
        QCOMPARE(ticked, (QStringList{QStringLiteral("art roman"), QString(), QStringLiteral("roman")}));
        // The text keeps the case it was typed in.
        QCOMPARE(text, QStringLiteral("ROMAN"));
    }

    // A wide picture zoomed in again and again: the zoom stops before the
    // picture passes the largest side, and the enlarged picture is drawn in
    // place, its left red and its right blue.
    void viewerZoomInIsBounded()
    {
        // 4000 by 100: red in columns 0 to 1999, blue from column 2000 on.
        QImage image(4000, 100, QImage::Format_RGB32);
        image.fill(Qt::red);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 2000; x < image.width(); ++x)
                image.setPixel(x, y, qRgb(0, 0, 255));
        }
        const QString path = m_pictures + QStringLiteral("/wide.png");
        QVERIFY(image.save(path));
        TViewIma viewer({path}, 0);
        // So wide a picture opens zoomed out, below 1:1.
        QVERIFY(viewer.zoom() < 1);
        // The steps up to 1:1, three more to 4:1, then three past the bound.
        const int presses = -viewer.zoom() - 1 + 3 + 3;
        for (int i = 0; i < presses; ++i)
            QTest::keyClick(&viewer, Qt::Key_Plus, Qt::KeypadModifier);
        // The caption asserts 4:1, so MaxScaledSide / 4000 is 4: 4000 times 4 is 16000 fits while
        // 5:1 would give 20000 and pass it, so the extra presses change nothing.
        QCOMPARE(viewer.zoom(), TPictureZoom::MaxScaledSide / 4000);
        QCOMPARE(viewer.windowTitle(), QStringLiteral("Aperçu de l'image (4:1)"));
        auto *shown = viewer.findChild<QWidget *>(QStringLiteral("imgPicture"));
        QVERIFY(shown);
        // 4000 by 100 drawn at 4:1.
        QCOMPARE(shown->size(), QSize(16000, 400));
        const QImage left = shown->grab(QRect(0, 0, 8, 8)).toImage();
        // The grab at 15990, 390 samples near the bottom right corner, well inside the blue part,
        // which starts at 8000 once scaled.
        const QImage right = shown->grab(QRect(15990, 390, 8, 8)).toImage();
        QCOMPARE(left.pixelColor(4, 4), QColor(Qt::red));
        QCOMPARE(right.pixelColor(4, 4), QColor(Qt::blue));
        // Zooming out goes back step by step.
        QTest::keyClick(&viewer, Qt::Key_Minus, Qt::KeypadModifier);
        // One step down from 4:1 is 3:1, giving 12000 by 300.
        QCOMPARE(viewer.zoom(), 3);
        QCOMPARE(shown->size(), QSize(12000, 300));
    }
};

// QTEST_MAIN supplies main, creating the application object the widgets need before running the
// slots.
QTEST_MAIN(TestMediaFrames)
#include "tst_mediaframes.moc"
