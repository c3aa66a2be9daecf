#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;
class QListWidgetItem;
class QLineEdit;
class QToolButton;
class TConfiguration;

// The keyword chooser: the keywords text above a check list, in three
// columns, of every keyword in use. Ticking adds the word to the text,
// unticking removes it where it stands as a whole word. Folded, the dialog
// is 151 pixels high; unfolded 275 and resizable.
class TKeywordsForm : public QDialog
{
    Q_OBJECT
public:
    explicit TKeywordsForm(const TConfiguration &config, QWidget *parent = nullptr);

    // Runs the dialog modally (TModalRunner) on the text ("..." counts as
    // empty) with the keywords in use; true on OK with the new text.
    bool ChooseKeywords(QString &text, const QStringList &inUse, int viewCode);

    QString text() const;
    QListWidget *list() const { return m_list; }
    bool unfolded() const { return m_unfolded; }
    void setUnfolded(bool unfolded);
    // Ticks or unticks the keyword as a click on its box does.
    void setTicked(const QString &word, bool ticked);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void itemChanged(QListWidgetItem *item);
    void textEdited();
    void layoutColumns();

    const TConfiguration &m_config;
    QLineEdit *m_text = nullptr;
    QToolButton *m_unfold = nullptr;
    QListWidget *m_list = nullptr;
    bool m_unfolded = false;
    bool m_syncing = false;
};
