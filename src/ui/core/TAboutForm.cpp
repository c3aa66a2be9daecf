/*
 * Fills the about dialog from its generated form: the program icon drawn at 72 by 72 pixels, the
 * name in a larger bold font, the version and date fixed at build time, and a link to the
 * program's page.
 */
#include "TAboutForm.h"

#include "ui_TAboutForm.h"

#include <QIcon>

TAboutForm::TAboutForm(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TAboutForm>())
{
    ui->setupUi(this);
    ui->imgIcon->setPixmap(QIcon(QStringLiteral(":/icons/tomary.svg")).pixmap(72, 72));
    QFont big = ui->lblName->font();
    big.setPointSizeF(big.pointSizeF() * 1.8);
    big.setBold(true);
    ui->lblName->setFont(big);
    ui->lblVersion->setText(QStringLiteral(TOMARY_VERSION_TEXT));
    ui->lblDate->setText(QStringLiteral(TOMARY_VERSION_DATE));
    const QString caption = QStringLiteral("Site web sur %1").arg(QStringLiteral("Tomary"));
    // Only the caption is HTML-escaped; the page address goes into the anchor as it is.
    ui->lblWebSite->setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(softwarePage(), caption.toHtmlEscaped()));
}

TAboutForm::~TAboutForm() = default;

QString TAboutForm::softwarePage()
{
    return QStringLiteral("https://tomary.org/");
}
