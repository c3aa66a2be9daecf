#pragma once

#include "core/TDisplayStyle.h"

#include <QFileDialog>

class QCheckBox;
class QLabel;

// The picture chooser: a file dialog limited to pictures, with a preview of
// the selected one, its type and its size beside the file list. On this
// system there are no drive letters: "not changing the drive" keeps the
// choice on the program folder's file system, which every local folder is.
class TChima : public QFileDialog
{
    Q_OBJECT
public:
    TChima(QWidget *parent, const QString &folder, std::pair<TColor, TColor> colours);

    // Runs the chooser modally (TModalRunner) in the folder; the chosen file
    // or an empty text.
    static QString choose(QWidget *parent, const QString &folder, bool fixedDrive, std::pair<TColor, TColor> colours);

    // The preview of a file, as the side panel shows it.
    void preview(const QString &path);
    QLabel *previewLabel() const { return m_preview; }
    QLabel *infoLabel() const { return m_info; }

private:
    QCheckBox *m_show = nullptr;
    QLabel *m_preview = nullptr;
    QLabel *m_info = nullptr;
};
