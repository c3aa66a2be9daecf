/*
 * Connects the export menu commands to an export dialog and to the writers. Each action calls
 * exportCollection with its kind. That runs the dialog on the field names of the whole list, asks
 * for a destination file unless the clipboard button closed the dialog, and then calls exportTo.
 * exportTo rebuilds the records using the dialog's "filtered only" setting and chooses the
 * delimited, XML or HTML writer, or the clipboard when the path is empty. The dialog and the
 * template editor are built on first use and reused after that.
 */
#include "TExportCommands.h"

#include "TExportForm.h"
#include "TTemplateForm.h"
#include "core/TConfiguration.h"
#include "core/TUserInteraction.h"
#include "data/TCollections.h"
#include "exchange/TExportWriters.h"
#include "exchange/TXmlExchange.h"
#include "library/TLibrary.h"
#include "search/TSearchCollection.h"
#include "ui/widgets/TCommandWindow.h"
#include "ui/widgets/TMainActions.h"
#include "ui/widgets/TSystemOpener.h"

#include <QAction>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

TExportCommands::TExportCommands(TCommandWindow &window, TLibrary &library)
    : QObject(nullptr)
    , m_window(window)
    , m_library(library)
{
}

TExportCommands::~TExportCommands() = default;

void TExportCommands::connectCommands()
{
    const struct
    {
        const char16_t *name;
        TExportKind kind;
    } commands[] = {
        {u"actFileExportBookDatabase", TExportKind::Books},
        {u"actFileExportBookSelection", TExportKind::BookSelection},
        {u"actFileExportAuthorDatabase", TExportKind::Authors},
        {u"actFileExportLoanDatabase", TExportKind::Loans},
        {u"actFileExportBorrowerDatabase", TExportKind::Borrowers},
    };
    // Each entry both marks its action available and connects it; the kind is copied into the
    // lambda so each action keeps its own value.
    for (const auto &c : commands) {
        const QString name = QString::fromUtf16(c.name);
        m_window.actions().setAvailable(name);
        const TExportKind kind = c.kind;
        connect(m_window.actions().action(name), &QAction::triggered, this, [this, kind] { exportCollection(kind); });
    }
}

TExportForm &TExportCommands::form()
{
    // The form's template-editor callback goes through templateForm(), so the editor is only built
    // when the user first edits a template.
    if (!m_form) {
        m_form = new TExportForm(m_library.interaction(), m_window.dialogParent());
        m_form->editTemplate = [this](const QString &text, const QString &defaultText) {
            return templateForm().edit(text, defaultText);
        };
    }
    return *m_form;
}

TTemplateForm &TExportCommands::templateForm()
{
    if (!m_templateForm) {
        // The opener is made before the editor, which is handed a reference to it. The editor's Qt
        // parent is the export form, so it closes and is destroyed along with that form.
        m_opener = std::make_unique<TSystemOpener>();
        m_templateForm = new TTemplateForm(m_library.interaction(), *m_opener, &form());
    }
    return *m_templateForm;
}

QSize TExportCommands::pictureSize(const QString &path)
{
    QImageReader reader(path);
    return reader.size();
}

TExportList TExportCommands::list(TExportKind kind, bool filteredOnly) const
{
    QList<TBook *> selection;
    // Only the selection export reads the search window's current results. Every other kind passes
    // an empty selection.
    if (kind == TExportKind::BookSelection) {
        const TSearchCollection &results = m_window.searchResults();
        for (int i = 0; i < results.count(); ++i)
            selection.append(results.at(i));
    }
    // In the collection's order, whatever the list's sort.
    return TExportList::fromCollections(kind, m_library.collections(), filteredOnly, selection);
}

bool TExportCommands::filterActive(TExportKind kind) const
{
    // Some row of the list is hidden by the quick filter.
    TCollections &c = m_library.collections();
    // Returns true as soon as one item is not Visible. An empty collection returns false, so the
    // "filtered only" box stays hidden.
    auto hidden = [](const auto &collection) {
        for (int i = 0; i < collection.count(); ++i)
            if (!collection.at(i)->Visible)
                return true;
        return false;
    };
    switch (kind) {
    case TExportKind::Books: return hidden(c.books());
    case TExportKind::BookSelection: return hidden(m_window.searchResults());
    case TExportKind::Authors: return hidden(c.authors());
    case TExportKind::Loans: return hidden(c.loans());
    case TExportKind::Borrowers: return hidden(c.borrowers());
    }
    // Reached only for a value outside the listed kinds.
    return false;
}

void TExportCommands::exportCollection(TExportKind kind)
{
    TUserInteraction &ui = m_library.interaction();
    TExportForm &f = form();
    // The field names come from the unfiltered list, so the dialog offers the same fields whatever
    // the quick filter hides.
    const QStringList fields = list(kind, false).fieldNames();
    // run rebuilds the dialog's choices from these fields, so each export starts from fresh
    // settings.
    if (!f.run(kind, fields, filterActive(kind)))
        return;
    // The clipboard path passes an empty path to exportTo and skips the file dialog and
    // exportDone.
    if (f.clipboard()) {
        exportTo(kind, QString());
        return;
    }
    const TExportChoices &choices = f.choices();
    QString folder = choices.settings().defaultFolder;
    // With no default folder in the settings, the folder holding the book file is offered instead.
    if (folder.isEmpty())
        folder = QFileInfo(m_library.configuration().bookFile()).absolutePath();
    QString path = ui.chooseSaveFile(choices.fileCaption(), folder, choices.fileFilter());
    if (path.isEmpty())
        return;
    // A name typed without an extension gets the type's default one. For example, "list" becomes
    // "list." plus that extension.
    if (QFileInfo(path).suffix().isEmpty())
        path += u'.' + choices.defaultExtension();
    // The existence check runs after the extension has been added, so it tests the name that will
    // really be written.
    if (QFileInfo::exists(path) &&
        !ui.confirm(tr("Le fichier %1 existe déjà, souhaitez-vous le remplacer ?").arg(path)))
        return;
    // exportDone is only told about files the writer reports as written.
    if (exportTo(kind, path))
        f.choices().exportDone(path);
}

bool TExportCommands::exportTo(TExportKind kind, const QString &path)
{
    TUserInteraction &ui = m_library.interaction();
    // The settings are read from the form's current choices, so a direct call uses whatever the
    // last dialog left there.
    const TExportSettings &s = form().choices().settings();
    const TExportList records = list(kind, s.filteredItems);
    TConfiguration &config = m_library.configuration();
    // The progress display is always hidden at the end, because nothing between here and
    // progressHide returns early.
    ui.progressShow(TExportList::caption(kind), 0, 0, true);
    bool written = false;
    if (path.isEmpty()) {
        // The clipboard: the text itself, no file.
        QGuiApplication::clipboard()->setText(DelimitedText(records, s.fields, s.header, s.lineBreakReplacement,
                                                            s.multipleSeparator, s.separatorText()));
        written = true;
    } else {
        switch (s.type) {
        case TExportType::Delimited:
            written = WriteDelimited(records, path, s.fields, s.header, s.lineBreakReplacement, s.multipleSeparator,
                                     s.separatorText(), ui);
            break;
        case TExportType::Xml:
            written = ExportXml(records, config.Database, QFileInfo(config.bookFile()).completeBaseName(), path,
                                s.xmlLabels, ui);
            break;
        case TExportType::Html: {
            TPictureOptions pictures;
            pictures.hyperlink = s.htmlPictureHyperlink;
            pictures.limit = s.htmlPictureLimit;
            pictures.height = s.htmlPictureHeight;
            pictures.copy = s.htmlCopyPictures;
            pictures.baseFolder = config.programFolder();
            // A static member, so the HTML writer can take it as a plain function pointer when it
            // needs a picture's size.
            pictures.pictureSize = &TExportCommands::pictureSize;
            QString text = s.htmlTemplate;
            // A template that is empty or only whitespace is replaced by the default template.
            if (text.trimmed().isEmpty())
                text = form().choices().defaultTemplate();
            // "\r\n" is tried first, so a Windows line end counts as one break and not as two with
            // an empty line between them.
            written = WriteHtml(records, path, text.split(QRegularExpression(u"\r\n|\r|\n"_s)), pictures, ui);
            break;
        }
        }
    }
    ui.progressHide();
    return written;
}
