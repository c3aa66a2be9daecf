#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class TSplashForm;
}

// The window shown while Tomary starts, in interactive mode only.
class TSplashForm : public QWidget
{
    Q_OBJECT
public:
    explicit TSplashForm(QWidget *parent = nullptr);
    ~TSplashForm() override;

private:
    std::unique_ptr<Ui::TSplashForm> ui;
};
