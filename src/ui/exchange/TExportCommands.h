#pragma once

#include "exchange/TExportList.h"

#include <QObject>
#include <QSize>

#include <memory>

class TCommandWindow;
class TDesktopOpener;
class TExportForm;
class TLibrary;
class TTemplateForm;

// The five exports of the "Exporter" menu: the export dialog for the list,
// then the file dialog and the writer of the chosen type (or the clipboard,
// which leaves no file).
class TExportCommands : public QObject
{
    Q_OBJECT
public:
    TExportCommands(TCommandWindow &window, TLibrary &library);
    ~TExportCommands() override;

    void connectCommands();
    // The dialog, then exportTo; nothing when it is cancelled.
    void exportCollection(TExportKind kind);
    // The records of a list as the dialog's settings say, written to path
    // (empty: the clipboard). False when nothing was written.
    bool exportTo(TExportKind kind, const QString &path);

    // Made on first use, kept for the run.
    TExportForm &form();
    TTemplateForm &templateForm();

    // The size of a picture from its file's header.
    static QSize pictureSize(const QString &path);

private:
    TExportList list(TExportKind kind, bool filteredOnly) const;
    bool filterActive(TExportKind kind) const;

    TCommandWindow &m_window;
    TLibrary &m_library;
    TExportForm *m_form = nullptr;
    TTemplateForm *m_templateForm = nullptr;
    std::unique_ptr<TDesktopOpener> m_opener;
};
