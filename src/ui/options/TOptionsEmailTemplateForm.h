#pragma once

#include <QDialog>

#include <memory>
#include <optional>

class QMenu;
class QPlainTextEdit;
class TOptionsModel;
class TUserInteraction;

namespace Ui {
class TOptionsEmailTemplateForm;
}

// "Editer les modèles de courriel" (the options' "Modèles"): the subjects
// and texts of the two reminder e-mails and the SMTP server they leave
// through, on the options' draft. OK checks the fields, then keeps them in
// the draft (store()); Annuler or Escape drops them.
class TOptionsEmailTemplateForm : public QDialog
{
    Q_OBJECT
public:
    TOptionsEmailTemplateForm(TOptionsModel &model, TUserInteraction &interaction, QWidget *parent = nullptr);
    ~TOptionsEmailTemplateForm() override;
    void store();
    void accept() override;

    // The bodies' context menu: the editor's own entries and "Insérer un
    // champ" with the ten fields (shown by a right click; tests trigger it).
    QMenu *bodyMenu(QPlainTextEdit *body);
    // "Modèles par défaut".
    void restoreDefaults();
    // "Tester la connexion": greeting, TLS and login with the fields as they
    // are, then the result told.
    void testConnection();
    // Tests: whether libcurl speaks TLS, instead of asking it.
    void setTlsAvailableForTests(bool available) { m_tlsAvailable = available; }

private:
    void useTlsToggled(bool on);
    // The first check of OK that fails: its message shown, its tab in front
    // and the focus on its field. False then.
    bool checkFields();

    TOptionsModel &m_model;
    TUserInteraction &m_interaction;
    std::unique_ptr<Ui::TOptionsEmailTemplateForm> ui;
    std::optional<bool> m_tlsAvailable;
};
