/*
 * Drives the book-database export dialog through a test window built over a fresh temporary folder
 * that holds two books, Germinal by Zola and then Les Misérables by Hugo. Most tests install a
 * TModalRunner driver that receives each modal dialog, returns Rejected for anything that is not a
 * TExportForm, clicks through the form and returns its result. The scripted answers (expectText,
 * expectChoice, expect) supply the separator, file names and replies in the order the code asks
 * for them, and cleanup checks that each queued answer was used. typesAndProfiles works on the
 * command's own form through prepare, with no modal run, and templateEditor tests a TTemplateForm
 * against a recording opener.
 */
#include "data/TCollections.h"
#include "grid/TGrid.h"
#include "exchange/TExportProfile.h"
#include "support/TTestHome.h"
#include "support/TTestText.h"
#include "support/ui/TTestWindow.h"
#include "ui/core/TMainCommands.h"
#include "ui/exchange/TExportCommands.h"
#include "core/TDesktopOpener.h"
#include "ui/exchange/TExportForm.h"
#include "ui/exchange/TTemplateForm.h"
#include "ui/widgets/TModalRunner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QToolButton>

// The QScintilla header uses the plain slots and signals keywords, so they are mapped to the Qt
// macros for that one include and removed right after it.
#define slots Q_SLOTS
#define signals Q_SIGNALS
#include <Qsci/qsciscintilla.h>
#undef slots
#undef signals

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The export dialog driven as a user would: types, the field lists, the
// moves, custom separators, profiles; then the file or the clipboard.
class TestExportForm : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void fieldsMovesAndSeparatorsThenTextFile();
    void typesAndProfiles();
    void clipboardLeavesNoFile();
    void templateEditor();
    void exportInCollectionOrderWhateverTheSort_data();
    void exportInCollectionOrderWhateverTheSort();

private:
    // qFatal ends the whole run, not just the current test, so a renamed widget stops everything
    // and prints the name it was looking for.
    template <typename T>
    static T *part(QWidget &form, const char *name)
    {
        T *w = form.findChild<T *>(QLatin1String(name));
        if (!w)
            qFatal("no %s", name);
        return w;
    }
    // The match must be exact. A QVERIFY2 failure returns only from this helper, so the caller
    // carries on with a failed test.
    static void pick(TExportForm &form, const QString &field)
    {
        const auto items = part<QListWidget>(form, "lstAvailable")->findItems(field, Qt::MatchExactly);
        QVERIFY2(!items.isEmpty(), qPrintable(field));
        part<QListWidget>(form, "lstAvailable")->setCurrentItem(items.first());
        part<QPushButton>(form, "btnAdd")->click();
    }
    // Returns the texts in row order, which is what the move and separator checks compare.
    static QStringList selected(TExportForm &form)
    {
        QStringList list;
        for (int i = 0; i < part<QListWidget>(form, "lstSelected")->count(); ++i)
            list << part<QListWidget>(form, "lstSelected")->item(i)->text();
        return list;
    }
    // Gives an empty array when the file cannot be opened, so a missing export shows up as a
    // failed compare rather than a crash.
    static QByteArray read(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    TTestHome m_home;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TTestWindow> m_w;
};

// Runs before each test, so every test starts from the same two books in the same collection
// order. The export-order test relies on Germinal coming first.
void TestExportForm::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QDir().mkpath(m_dir->filePath(u"Livre"_s));
    QDir().mkpath(m_dir->filePath(u"Auteur"_s));
    m_w = std::make_unique<TTestWindow>(m_dir->path());
    TBook *b = m_w->c().books().addNew();
    b->SetTitle(u"Germinal"_s);
    b->AppendAuthor(u"Zola"_s, u"Emile"_s, QString(), u"Auteur"_s);
    b = m_w->c().books().addNew();
    b->SetTitle(s("Les Misérables"));
    b->AppendAuthor(u"Hugo"_s, u"Victor"_s, QString(), u"Auteur"_s);
    m_w->main->refreshLists();
}

// Resets the window before the folder, so the window is gone while the folder it was built over
// still exists.
void TestExportForm::cleanup()
{
    QVERIFY(m_w->answers.done());
    m_w.reset();
    m_dir.reset();
}

void TestExportForm::fieldsMovesAndSeparatorsThenTextFile()
{
    QVERIFY(m_w->action("actFileExportBookDatabase")->isEnabled());
    const QString target = m_dir->filePath(u"livres.txt"_s);
    // This answers the separator prompt raised by btnSeparator inside the dialog. The file choice
    // below answers the save prompt that follows the accepted export.
    m_w->answers.expectText(u"-"_s);
    m_w->answers.expectChoice(target);
    TModalRunner::setDriver([&](QDialog &dialog) {
        auto *form = qobject_cast<TExportForm *>(&dialog);
        if (!form)
            return int(QDialog::Rejected);
        // QCOMPARE and QVERIFY return on failure, and the driver has to return an int. Running
        // them in this inner lambda means a failure leaves only the lambda, and the driver still
        // clicks Export to close the dialog.
        [&] {
            QCOMPARE(form->windowTitle(), u"Exportation de la base des livres"_s);
            QVERIFY(part<QPushButton>(*form, "btnSeparator")->isEnabled());
            // Nothing selected: refused.
            part<QPushButton>(*form, "btnExport")->click();
            // With no field selected the dialog stays open. The warning it raises is checked after
            // the trigger returns.
            QCOMPARE(form->result(), int(QDialog::Rejected));
            pick(*form, u"Titre"_s);
            pick(*form, s("Nom de l'auteur"));
            part<QListWidget>(*form, "lstSelected")->setCurrentRow(0);
            // The separator goes after the current row, which is row 0. This gives Titre, then the
            // quoted separator, then the author's name.
            part<QPushButton>(*form, "btnSeparator")->click();
            QCOMPARE(selected(*form), QStringList({u"Titre"_s, u"\"-\""_s, s("Nom de l'auteur")}));
            // Up on the first goes to the end, down on the last to the top.
            part<QListWidget>(*form, "lstSelected")->setCurrentRow(0);
            // Moving up from row 0 wraps the item to the end. The current row follows it to 2, so
            // the Down click that comes next starts from the last row and wraps back to the top.
            part<QPushButton>(*form, "btnUp")->click();
            QCOMPARE(selected(*form), QStringList({u"\"-\""_s, s("Nom de l'auteur"), u"Titre"_s}));
            QCOMPARE(part<QListWidget>(*form, "lstSelected")->currentRow(), 2);
            part<QPushButton>(*form, "btnDown")->click();
            QCOMPARE(selected(*form), QStringList({u"Titre"_s, u"\"-\""_s, s("Nom de l'auteur")}));
            part<QCheckBox>(*form, "chkHeader")->setChecked(false);
            part<QComboBox>(*form, "cbSeparator")->setCurrentIndex(1); // tabulation
        }();
        part<QPushButton>(*form, "btnExport")->click();
        return form->result();
    });
    m_w->trigger("actFileExportBookDatabase");
    QCOMPARE(m_w->answers.messages, QStringList{s("W:Sélectionner les champs à exporter")});
    // There is no header line because chkHeader was cleared. The custom separator is written with
    // no tab after it, so it runs into the author's name. Every field, the last one included, is
    // followed by a tab, and each line ends in CR LF.
    QCOMPARE(read(target), QByteArray("Germinal\t-Zola\t\r\nLes Mis\xE9rables\t-Hugo\t\r\n"));
}

void TestExportForm::typesAndProfiles()
{
    TExportForm &form = m_w->main->commands().exportCommands().form();
    const QStringList fields = TExportList::fromCollections(TExportKind::Books, m_w->c(), false).fieldNames();
    // The last argument of prepare decides whether chkFiltered is shown: it is hidden here with
    // false and shown at the second prepare with true.
    form.prepare(TExportKind::Books, fields, false);
    QVERIFY(part<QCheckBox>(form, "chkFiltered")->isHidden());
    pick(form, u"Titre"_s);
    // The picture-height slider is enabled only once Image is among the selected fields.
    QVERIFY(!part<QSlider>(form, "slPictureHeight")->isEnabled());
    pick(form, u"Image"_s);
    QVERIFY(part<QSlider>(form, "slPictureHeight")->isEnabled());
    part<QSlider>(form, "slPictureHeight")->setValue(7);
    QCOMPARE(part<QSlider>(form, "slPictureHeight")->toolTip(),
             s("Hauteur maximale des images dans les cellules du tableau HTML exporté = 1:3"));
    // In cbType, index 0 is text, 1 is XML and 2 is HTML. The HTML choice shows options page 2 and
    // disables the separator button. Because Image is selected, the generated template contains
    // its placeholder.
    part<QComboBox>(form, "cbType")->setCurrentIndex(2);
    QCOMPARE(part<QStackedWidget>(form, "pagesOptions")->currentIndex(), 2);
    QVERIFY(!part<QPushButton>(form, "btnSeparator")->isEnabled());
    QVERIFY(form.choices().settings().htmlTemplate.contains(u"{Image}"_s));
    // The editor changes the template; a change of the fields asks first.
    form.editTemplate = [](const QString &, const QString &) -> std::optional<QString> {
        return u"<tr>\r\n<td class=\"record\">{Titre}</td>\r\n</tr>"_s;
    };
    part<QPushButton>(form, "btnEditTemplate")->click();
    QVERIFY(form.choices().templateEdited());
    QCOMPARE(part<QLabel>(form, "lblTemplateState")->text(), s("(modèle modifié)"));
    // Once the template has been edited, changing the presentation asks before overwriting it.
    // Answering No keeps the edited text, which the check below confirms.
    m_w->answers.expect(u"Faut-il écraser le modèle HTML"_s, TUserInteraction::Answer::No);
    part<QComboBox>(form, "cbPresentation")->setCurrentIndex(1);
    QVERIFY(form.choices().settings().htmlTemplate.startsWith(u"<tr>"_s));

    // Saved, then loaded into a fresh dialog.
    const QString profile = m_dir->filePath(u"page.EXC"_s);
    m_w->answers.expectChoice(profile);
    // In the btnConfig menu, action 1 saves a profile and action 0 loads one. Both take the file
    // from the queued choice.
    part<QToolButton>(form, "btnConfig")->menu()->actions().at(1)->trigger();
    QVERIFY(QFile::exists(profile));
    // Preparing again resets the form to type 0. It also shows chkFiltered this time.
    form.prepare(TExportKind::Books, fields, true);
    QVERIFY(!part<QCheckBox>(form, "chkFiltered")->isHidden());
    QCOMPARE(part<QComboBox>(form, "cbType")->currentIndex(), 0);
    m_w->answers.expectChoice(profile);
    part<QToolButton>(form, "btnConfig")->menu()->actions().at(0)->trigger();
    // Loading the profile restores the type, the selected fields in order, the presentation and
    // the slider value.
    QCOMPARE(part<QComboBox>(form, "cbType")->currentIndex(), 2);
    QCOMPARE(selected(form), QStringList({u"Titre"_s, u"Image"_s}));
    QCOMPARE(part<QComboBox>(form, "cbPresentation")->currentIndex(), 1);
    QCOMPARE(part<QSlider>(form, "slPictureHeight")->value(), 7);

    // XML takes every field and locks the lists.
    part<QComboBox>(form, "cbType")->setCurrentIndex(1);
    // XML selects every field, in the order fieldNames gives, and locks both the lists and the
    // move buttons.
    QCOMPARE(selected(form), fields);
    QVERIFY(!part<QListWidget>(form, "lstAvailable")->isEnabled());
    QVERIFY(!part<QPushButton>(form, "btnUp")->isEnabled());
    form.hide();
}

void TestExportForm::clipboardLeavesNoFile()
{
    TModalRunner::setDriver([&](QDialog &dialog) {
        auto *form = qobject_cast<TExportForm *>(&dialog);
        if (!form)
            return int(QDialog::Rejected);
        pick(*form, u"Titre"_s);
        part<QCheckBox>(*form, "chkClipboard")->setChecked(true);
        // Same reason as the inner lambda in the first test: a failed check must not skip the
        // click that closes the dialog.
        [&] {
            QVERIFY(part<QPushButton>(*form, "btnClipboard")->isVisibleTo(form));
            QVERIFY(!part<QPushButton>(*form, "btnExport")->isVisibleTo(form));
        }();
        part<QPushButton>(*form, "btnClipboard")->click();
        return form->result();
    });
    // No file choice is queued here, so a save prompt would make cleanup fail. The folder listing
    // taken before must also match the one after.
    const QStringList before = QDir(m_dir->path()).entryList(QDir::Files);
    m_w->trigger("actFileExportBookDatabase");
    // The defaults apply here: a header line, a semicolon after each field, and CR LF line ends.
    QCOMPARE(QGuiApplication::clipboard()->text(), s("Titre;\r\nGerminal;\r\nLes Misérables;\r\n"));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), before);
}

namespace {
// Records every path it is asked to open and reports it as opened, so the preview path can be
// checked without passing it to the desktop.
struct RecordingOpener : TDesktopOpener
{
    QStringList opened;
    Result open(const QString &fileOrAddress) override
    {
        opened << fileOrAddress;
        return Result::Opened;
    }
};
} // namespace

void TestExportForm::templateEditor()
{
    RecordingOpener opener;
    TTemplateForm form(m_w->answers, opener);
    const QString start = u"<tr>\r\n<td class=\"record\">{Titre}</td>\r\n</tr>"_s;
    const QString generated = u"<html>\r\n</html>"_s;
    // Loading the starting text counts as no edit and leaves nothing to undo.
    form.prepare(start, generated);
    QVERIFY(!form.edited());
    QsciScintilla &e = form.editor();
    QVERIFY(!e.isUndoAvailable());

    // The selection wrapped; the cursor between the tags when nothing is selected.
    e.setSelection(1, 19, 1, 26); // {Titre}
    QCOMPARE(e.selectedText(), u"{Titre}"_s);
    form.wrapSelection(u"<strong>"_s, u"</strong>"_s);
    QVERIFY(form.text().contains(u"<strong>{Titre}</strong>"_s));
    QVERIFY(form.edited());
    // With nothing selected, the cursor ends up between the inserted tags, which is why the x
    // lands inside the em element.
    e.setCursorPosition(0, 0);
    form.wrapSelection(u"<em>"_s, u"</em>"_s);
    e.insert(u"x"_s);
    QVERIFY(form.text().startsWith(u"<em>x</em><tr>"_s));
    // Two undo steps take back the x and the em wrap. The strong wrap stays, and the text still
    // begins with the row tag.
    e.undo();
    e.undo();
    QVERIFY(form.text().startsWith(u"<tr>"_s));

    // The colour chooser starts from a selected code.
    QColor offered;
    // The stub records the colour offered and returns a fixed one, so no colour dialog opens.
    form.chooseColour = [&](const QColor &initial) {
        offered = initial;
        return QColor(0x12, 0xAB, 0xEF);
    };
    e.setText(u"color: #FF0000;"_s);
    // "color: " is 7 characters long, so columns 7 to 14 select the hex code. That code is read as
    // the starting colour and replaced by the chosen colour in the same upper-case form.
    e.setSelection(0, 7, 0, 14);
    form.insertColour();
    QCOMPARE(offered, QColor(0xFF, 0, 0));
    QCOMPARE(form.text(), u"color: #12ABEF;"_s);

    // The default template, one step to undo.
    form.useDefault();
    QCOMPARE(form.text(), generated);
    e.undo();
    QCOMPARE(form.text(), u"color: #12ABEF;"_s);

    // Bookmarks: Ctrl+F2 sets one on the cursor's line, F2 goes to the next.
    e.setText(u"a\r\nb\r\nc\r\nd"_s);
    e.setCursorPosition(1, 0);
    form.toggleBookmark();
    e.setCursorPosition(3, 0);
    form.toggleBookmark();
    // Lines are counted from 0, so bookmarks sit on the second and fourth lines.
    QCOMPARE(form.bookmarks(), QList<int>({1, 3}));
    form.nextBookmark();
    int line = -1, index = -1;
    e.getCursorPosition(&line, &index);
    QCOMPARE(line, 1);
    form.nextBookmark();
    e.getCursorPosition(&line, &index);
    QCOMPARE(line, 3);

    // The result in a folder of its own, gone when the editor closes.
    const QString page = form.preview();
    QCOMPARE(opener.opened, QStringList{page});
    QVERIFY(page.endsWith(u"/template.html"_s));
    QVERIFY(!page.startsWith(u"/tmp/template.html"_s));
    QCOMPARE(QFile(page).size(), qint64(form.text().toUtf8().size()));
    // Accepts whatever dialog edit opens. The untouched text comes back as the result, and closing
    // the editor removes the preview file.
    TModalRunner::setDriver([](QDialog &dialog) { return int(dialog.metaObject() ? QDialog::Accepted : 0); });
    const std::optional<QString> result = form.edit(start, generated);
    QCOMPARE(result, std::optional<QString>(start));
    QVERIFY(!QFile::exists(page));
    // Clears the driver so it cannot catch a dialog in a later test.
    TModalRunner::setDriver({});
}

void TestExportForm::exportInCollectionOrderWhateverTheSort_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("file");
    QTest::newRow("text") << 0 << u"livres.txt"_s;
    QTest::newRow("xml") << 1 << u"livres.xml"_s;
    QTest::newRow("html") << 2 << u"livres.html"_s;
}

void TestExportForm::exportInCollectionOrderWhateverTheSort()
{
    QFETCH(int, type);
    QFETCH(QString, file);
    // The list sorted on the title, backwards: the last book of the file
    // comes first in the list, yet the export keeps the collection's order.
    TGrid &books = m_w->main->grid(TGridKind::Books);
    for (int i = 0; i < books.ColumnCount(); ++i) {
        TGridColumn *column = books.ColumnByPosition(i);
        // Only the title column gets a non-zero Sort, and only it is descending, so the grid lists
        // Les Misérables before Germinal.
        column->Sort = column->Caption == u"Titre"_s ? 1 : 0;
        column->Descending = column->Caption == u"Titre"_s;
    }
    QVERIFY(books.Refresh());
    QCOMPARE(books.RecordAt(1), static_cast<TGridRow *>(m_w->c().books().at(1)));
    // Gives the HTML head bar a value to check at the end.
    m_w->library.configuration().Database.Description = s("Ma bibliothèque");

    const QString target = m_dir->filePath(file);
    m_w->answers.expectChoice(target);
    TModalRunner::setDriver([&](QDialog &dialog) {
        auto *form = qobject_cast<TExportForm *>(&dialog);
        if (!form)
            return int(QDialog::Rejected);
        part<QComboBox>(*form, "cbType")->setCurrentIndex(type);
        // XML has already taken every field and locked the lists, so a field is picked only for
        // text and HTML.
        if (type != 1)
            pick(*form, u"Titre"_s);
        part<QPushButton>(*form, "btnExport")->click();
        return form->result();
    });
    m_w->trigger("actFileExportBookDatabase");
    const QByteArray written = read(target);
    // A prefix without the accented letter is searched for, so the check does not depend on how
    // each format writes that letter.
    const qsizetype hugo = written.indexOf("Les Mis");
    const qsizetype zola = written.indexOf("Germinal");
    QVERIFY2(hugo >= 0 && zola >= 0, written.constData());
    QVERIFY2(zola < hugo, written.constData());
    // The page's head bar shows the database's description.
    if (type == 2)
        QVERIFY2(written.contains("<td class=\"title\" colspan=\"1\" nowrap><div align=\"center\"><strong>Ma "
                                  "biblioth\xC3\xA8que</strong>"),
                 written.constData());
}

QTEST_MAIN(TestExportForm)
#include "tst_exportform.moc"
