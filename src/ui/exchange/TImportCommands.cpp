/*
 * Connects the four import menu commands. Each one asks for a file, remembering the last extension
 * chosen to order the file filters, and then runs an import. importFile builds a TImportCommand
 * wired to the window's refresh and cancel hooks. The import runs inside the window's
 * changeRecords, using the XML reader for ".xml" files and the import wizard for text. The import
 * report is shown only when the import succeeded.
 */
#include "TImportCommands.h"

#include "TImportForm.h"
#include "core/TConfiguration.h"
#include "core/TUserInteraction.h"
#include "data/TCollections.h"
#include "exchange/TImportCommand.h"
#include "exchange/TXmlExchange.h"
#include "library/TDatabaseSet.h"
#include "library/TLibrary.h"
#include "ui/widgets/TCommandWindow.h"
#include "ui/widgets/TMainActions.h"

#include <QAction>
#include <QFileInfo>

using namespace Qt::StringLiterals;

TImportCommands::TImportCommands(TCommandWindow &window, TLibrary &library)
    : QObject(nullptr)
    , m_window(window)
    , m_library(library)
{
}

TImportCommands::~TImportCommands() = default;

void TImportCommands::connectCommands()
{
    const struct
    {
        const char16_t *name;
        TImportKind kind;
    } commands[] = {
        {u"actFileImportBookDatabase", TImportKind::Books},
        {u"actFileImportAuthorDatabase", TImportKind::Authors},
        {u"actFileImportLoanDatabase", TImportKind::Loans},
        {u"actFileImportBorrowerDatabase", TImportKind::Borrowers},
    };
    for (const auto &c : commands) {
        const QString name = QString::fromUtf16(c.name);
        m_window.actions().setAvailable(name);
        const TImportKind kind = c.kind;
        // The kind is copied into each lambda, so each action imports its own list.
        connect(m_window.actions().action(name), &QAction::triggered, this, [this, kind] { importDatabase(kind); });
    }
}

QString TImportCommands::fileDialogCaption()
{
    return tr("Choix du fichier texte à importer");
}

QString TImportCommands::fileDialogFilter(const QString &suffix)
{
    // The split relies on ";;" separating the filters.
    QStringList filters = tr("Fichier Texte (*.TXT *.txt);;Fichier CSV (*.CSV *.csv);;Fichier XML (*.XML *.xml)")
                              .split(u";;"_s);
    // The trailing space matches the uppercase pattern as it is written in a filter. For example,
    // "csv" gives "*.CSV ", which moves the CSV filter to the front.
    const QString pattern = u"*."_s + suffix.toUpper() + u' ';
    // The search starts at the second filter because the first is already in front. An empty
    // suffix leaves the order unchanged.
    for (qsizetype i = 1; !suffix.isEmpty() && i < filters.size(); ++i)
        if (filters[i].contains(pattern)) {
            filters.move(i, 0);
            break;
        }
    return filters.join(u";;"_s);
}

TImportForm &TImportCommands::form()
{
    if (!m_form)
        m_form = new TImportForm(m_library.interaction(), m_window.dialogParent());
    return *m_form;
}

void TImportCommands::importDatabase(TImportKind kind)
{
    const QString path =
        m_library.interaction().chooseOpenFile(fileDialogCaption(), QFileInfo(m_library.configuration().bookFile()).absolutePath(),
                                               fileDialogFilter(m_lastSuffix));
    if (path.isEmpty())
        return;
    // The extension is remembered only when a file was chosen.
    m_lastSuffix = QFileInfo(path).suffix();
    importFile(kind, path);
}

bool TImportCommands::importFile(TImportKind kind, const QString &path)
{
    TUserInteraction &ui = m_library.interaction();
    // The format is chosen from the extension, in any case, not from the file's contents.
    const bool xml = path.endsWith(u".xml"_s, Qt::CaseInsensitive);
    bool imported = false;
    TImportCommand command(m_library.collections(), &m_library.databases());
    command.changed = [this] { m_window.refreshLists(); };
    command.offerCancel = [this](bool on) { m_window.offerCancel(on); };
    command.cancelRequested = [this] { return m_window.cancelRequested(); };
    // The whole import, including the wizard, runs inside the window's record change.
    m_window.changeRecords([&] {
        // The XML documents have their own reader, which hands its records
        // to the same import command.
        imported = xml ? ImportXml(command, kind, path) : command.runText(kind, [&](const QStringList &fields) {
            return form().RunImportWizard(path, fields);
        });
    });
    // The window's commands are refreshed whether or not the import succeeded.
    m_window.refreshCommands();
    if (imported)
        ui.information(command.report().text(kind));
    return imported;
}
