#pragma once

#include "editing/TLinkRules.h"
#include "editing/TMediaList.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QToolButton;
class TLinkForm;
class TMediaServices;

// The links of a book or an author: the current link, its type, buttons to
// add, remove, open and browse. In read-only mode only opening and browsing
// remain. The list is a copy: the editor reads links() back on OK, and only
// when the frame is not in the several-values state.
class TLinkFrame : public QWidget
{
    Q_OBJECT
public:
    explicit TLinkFrame(TMediaServices &services, QWidget *parent = nullptr);
    ~TLinkFrame() override;

    void SetEditMode(bool edit);
    bool editMode() const { return m_edit; }
    // A copy of the list; "..." alone is the several-values state.
    void fill(const QStringList &links);
    void clear();

    QStringList Links() const { return m_list.list(); }
    bool Multiple() const { return m_list.isMultiple(); }
    // The user changed the list since it was filled.
    bool isTouched() const { return m_list.isTouched(); }
    TLinkType LinkType() const;
    QString currentLink() const { return m_list.current(); }
    int currentIndex() const { return m_list.index(); }
    void setLabelVisible(bool visible);

    // The buttons' actions.
    void addLink();
    void modifyLink();
    void removeLink();
    void showLink();
    void previousLink();
    void nextLink();

    // The dialog the frame opens (tests work it through TModalRunner).
    TLinkForm &linkForm();

Q_SIGNALS:
    void changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();

    TMediaServices &m_services;
    TMediaList m_list;
    bool m_edit = false;
    QLabel *m_label = nullptr;
    QLineEdit *m_text = nullptr;
    QToolButton *m_add = nullptr;
    QToolButton *m_remove = nullptr;
    QToolButton *m_show = nullptr;
    QToolButton *m_previous = nullptr;
    QToolButton *m_next = nullptr;
    TLinkForm *m_form = nullptr;
};
