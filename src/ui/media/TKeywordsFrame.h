#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QToolButton;
class TKeywordsForm;
class TMediaServices;

// The keywords of a book: the text (at most 100 characters) and, in edit
// mode, the button that opens the keyword chooser.
class TKeywordsFrame : public QWidget
{
    Q_OBJECT
public:
    explicit TKeywordsFrame(TMediaServices &services, QWidget *parent = nullptr);

    void SetEditMode(bool edit);
    bool editMode() const { return m_edit; }
    QString Text() const;
    void SetText(const QString &text);
    // The user changed the text since it was set.
    bool isTouched() const { return m_touched; }
    void setLabelVisible(bool visible);

    // "Edition des mots clés".
    void editKeywords();
    TKeywordsForm &keywordsForm();

Q_SIGNALS:
    void changed();

private:
    TMediaServices &m_services;
    bool m_edit = false;
    bool m_touched = false;
    QLabel *m_label = nullptr;
    QLineEdit *m_text = nullptr;
    QToolButton *m_button = nullptr;
    TKeywordsForm *m_form = nullptr;
};
