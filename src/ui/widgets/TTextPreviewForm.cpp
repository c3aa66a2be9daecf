/*
 * Shows a caption and a text in a read-only preview in a fixed-width font, built by the generated
 * form; text() returns what the preview holds.
 */
#include "TTextPreviewForm.h"

#include "ui_TTextPreviewForm.h"

#include <QFontDatabase>
#include <QPushButton>

TTextPreviewForm::TTextPreviewForm(const QString &caption, const QString &text, QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TTextPreviewForm>())
{
    m_ui->setupUi(this);
    setWindowTitle(caption);
    // The Close button's caption is given through tr so that it can be translated.
    m_ui->bbxButtons->button(QDialogButtonBox::Close)->setText(tr("Fermer"));
    m_ui->txtPreview->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_ui->txtPreview->setPlainText(text);
}

TTextPreviewForm::~TTextPreviewForm() = default;

QString TTextPreviewForm::text() const
{
    return m_ui->txtPreview->toPlainText();
}
