#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TAboutForm;
}

// "A propos...": the program, its version and its web page.
class TAboutForm : public QDialog
{
    Q_OBJECT
public:
    explicit TAboutForm(QWidget *parent = nullptr);
    ~TAboutForm() override;

    // The program's own web page, also opened from the help menu.
    static QString softwarePage();

private:
    std::unique_ptr<Ui::TAboutForm> ui;
};
