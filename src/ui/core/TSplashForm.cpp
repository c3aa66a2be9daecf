/*
 * Builds the frameless splash window: version and date labels from compile-time macros, a 96-pixel
 * icon, the name label in bold at 2.2 times its font size, and a green vertical gradient with a
 * border.
 */
#include "TSplashForm.h"

#include "ui_TSplashForm.h"

#include <QIcon>

TSplashForm::TSplashForm(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
    , ui(std::make_unique<Ui::TSplashForm>())
{
    ui->setupUi(this);
    ui->lblVersion->setText(QStringLiteral(TOMARY_VERSION_TEXT));
    ui->lblDate->setText(QStringLiteral(TOMARY_VERSION_DATE));
    ui->imgIcon->setPixmap(QIcon(QStringLiteral(":/icons/tomary.svg")).pixmap(96, 96));
    QFont big = ui->lblName->font();
    big.setPointSizeF(big.pointSizeF() * 2.2);
    big.setBold(true);
    ui->lblName->setFont(big);
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("TSplashForm { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #e1ffe1, stop:1 #9fd49f); border: 1px solid #2e7d32; }"));
    // A plain QWidget subclass paints its style-sheet background only with this attribute set.
    setAttribute(Qt::WA_StyledBackground);
}

TSplashForm::~TSplashForm() = default;
