#pragma once

#include <QObject>
#include <QStringList>

#include <array>
#include <functional>

class QColor;
class QComboBox;
class QWidget;
class TBookEditor;

namespace Ui {
class TEditBookForm;
}

// The authors' part of the book editor: the four fields with their
// completion, or the list of several authors with its buttons and menu.
class TEditBookAuthors : public QObject
{
    Q_OBJECT
public:
    // changed: called after any change the rest of the dialog reflects.
    TEditBookAuthors(Ui::TEditBookForm &ui, TBookEditor &editor, QWidget *dialog, std::function<void()> changed);

    // The drop-downs' values: last names, first names, nicknames, roles.
    void setChoices(const std::array<QStringList, 4> &choices);
    // The editor's authors into the widgets, and the fields back.
    void show();
    void read();
    // The "..." backgrounds; returns the note about characters the book
    // file cannot store, if an author has any.
    QString updateMarks(const QColor &window);

private:
    void showFields();
    void showList();
    void typed(int part);
    void setSeveral(bool several);
    void add();
    void edit(int row);

    Ui::TEditBookForm &m_ui;
    TBookEditor &m_editor;
    QWidget *m_dialog;
    std::function<void()> m_changed;
    std::array<QComboBox *, 4> m_boxes{};
    std::array<QStringList, 4> m_choices;
    bool m_showing = false;
};
