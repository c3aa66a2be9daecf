#pragma once

#include "TMediaSupport.h"

#include <QWidget>

// The picture frame's area: the picture scaled to fit by the frame's rule and
// centred, the 0xAAFFFF background of the several-values state, or the
// empty-picture image when the file cannot be read.
class TPictureArea : public QWidget
{
    Q_OBJECT
public:
    explicit TPictureArea(QWidget *parent = nullptr);

    // Loads the file unless it is the one shown.
    void showFile(const QString &path);
    void showNothing(bool multiple);
    QString shownPath() const { return m_path; }
    bool hasPicture() const { return !m_picture.isNull(); }
    // The size the picture is drawn at.
    QSize drawnSize() const;

    QSize sizeHint() const override { return QSize(160, 180); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_path;
    TMediaSupport::Picture m_picture;
    bool m_multiple = false;
    bool m_missing = false;
};
