#pragma once

#include "exchange/TImportRecords.h"

#include <QObject>

class TCommandWindow;
class TImportForm;
class TLibrary;

// The four database imports of the "Importer" menu: the file dialog, then the
// import command of the list around the import wizard; an ".xml" file is
// left to the XML reader.
class TImportCommands : public QObject
{
    Q_OBJECT
public:
    TImportCommands(TCommandWindow &window, TLibrary &library);
    ~TImportCommands() override;

    void connectCommands();
    // The file dialog, then importFile; nothing when no file is chosen.
    void importDatabase(TImportKind kind);
    // The import of one file into the list of this kind; false when
    // nothing was imported.
    bool importFile(TImportKind kind, const QString &path);
    // "Choix du fichier texte à importer" and its filters.
    static QString fileDialogCaption();
    // The file dialog's filters, the one of `suffix` (the kind of file
    // chosen last) first: the dialog opens on it.
    static QString fileDialogFilter(const QString &suffix = QString());

    // Made on first use, kept for the run.
    TImportForm &form();

private:
    TCommandWindow &m_window;
    TLibrary &m_library;
    TImportForm *m_form = nullptr;
    QString m_lastSuffix;
};
