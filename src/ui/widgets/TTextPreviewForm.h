#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TTextPreviewForm;
}

// A long text shown before a question is answered (the e-mails about to
// leave): read only, in a fixed-width font, closed with "Fermer".
class TTextPreviewForm : public QDialog
{
    Q_OBJECT
public:
    TTextPreviewForm(const QString &caption, const QString &text, QWidget *parent = nullptr);
    ~TTextPreviewForm() override;

    QString text() const;

private:
    std::unique_ptr<Ui::TTextPreviewForm> m_ui;
};
