#pragma once

#include <QDialog>

#include <memory>
#include <optional>

class QComboBox;
class QPushButton;

namespace Ui {
class TLanguageChoiceForm;
}

// "Langue": the interface language asked at the very first run.
class TLanguageChoiceForm : public QDialog
{
    Q_OBJECT
public:
    explicit TLanguageChoiceForm(QWidget *parent = nullptr);
    ~TLanguageChoiceForm() override;

    // Offers the names with one preselected (-1: none); the name chosen, or
    // nothing after Annuler or Escape.
    std::optional<QString> ask(const QStringList &names, int preselected);

    QComboBox *languageBox() const;
    QPushButton *okButton() const;
    QPushButton *cancelButton() const;

private:
    std::unique_ptr<Ui::TLanguageChoiceForm> m_ui;
};
