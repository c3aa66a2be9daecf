#pragma once

#include <QWidget>

class QFormLayout;
class QTabWidget;
class TConfiguration;
class TGrid;
class TGridRow;

// The read-only detail panel beside a list: every non-empty field of the
// current record under its column name, yes/no fields (the database's flags
// under their labels) as check boxes. Books show two pages, "Général" and
// "Détails".
class TDetailPanel : public QWidget
{
    Q_OBJECT
public:
    // firstDetailIndex: the first value index shown on the "Détails" page
    // (-1: a single page).
    TDetailPanel(const TGrid &grid, const TConfiguration &configuration, int firstDetailIndex,
                 QWidget *parent = nullptr);

    void showRecord(const TGridRow *record);
    // The value index of the ISBN/EAN code coloured when invalid (-1: none).
    void setCodeIndex(int index) { m_codeIndex = index; }

    // Light red (8421631) for a code that is neither ISBN nor EAN while the
    // check is on.
    static bool codeLooksInvalid(const QString &code, bool checkOn);

private:
    QFormLayout *addPage(const QString &title);

    const TGrid &m_grid;
    const TConfiguration &m_configuration;
    int m_firstDetailIndex;
    int m_codeIndex = -1;
    QTabWidget *m_pages = nullptr;
    QList<QFormLayout *> m_forms;
};
