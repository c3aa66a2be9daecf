#pragma once

#include <QColor>
#include <QDialog>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace Ui {
class TTemplateForm;
}
class QMenu;
class QTemporaryDir;
class QsciScintilla;
class TDesktopOpener;
class TUserInteraction;

// "Editer le modèle": the HTML template in a QScintilla editor (HTML
// colouring, undo, bookmarks in the margin), the default template, the
// result shown in the browser from a private temporary folder, and the
// context menu that wraps the selection in tags or puts a colour code there.
class TTemplateForm : public QDialog
{
    Q_OBJECT
public:
    TTemplateForm(TUserInteraction &ui, TDesktopOpener &opener, QWidget *parent = nullptr);
    ~TTemplateForm() override;

    // Shows text (TModalRunner); the edited text on OK, nothing on cancel.
    std::optional<QString> edit(const QString &text, const QString &defaultText);
    // The text set without showing the dialog (edit does this first).
    void prepare(const QString &text, const QString &defaultText);

    QsciScintilla &editor() const { return *m_editor; }
    QString text() const;
    // The text differs from the one the editor started from.
    bool edited() const;
    QMenu &contextMenu() const { return *m_menu; }

    // The buttons' and the menu's work, for tests and the gallery as well.
    void useDefault();
    // Writes the text as "template.html" in a folder private to this
    // editor (gone when it closes) and opens it; the file's path.
    QString preview();
    // The selection between open and close (the cursor between them when
    // nothing is selected).
    void wrapSelection(const QString &open, const QString &close);
    void insertColour();
    // Ctrl+F2 toggles a bookmark on the cursor's line, F2 goes to the next.
    void toggleBookmark();
    void nextBookmark();
    QList<int> bookmarks() const;
    void goToLine(int line);

    // The colour chooser; tests give their own.
    std::function<QColor(const QColor &initial)> chooseColour;

private:
    void refreshEdited();

    std::unique_ptr<Ui::TTemplateForm> ui;
    TUserInteraction &m_interaction;
    TDesktopOpener &m_opener;
    QsciScintilla *m_editor = nullptr;
    QMenu *m_menu = nullptr;
    int m_bookmark = 0;
    QString m_start;
    QString m_default;
    std::unique_ptr<QTemporaryDir> m_previewFolder;
};
