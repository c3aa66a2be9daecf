#pragma once

#include "core/TUserInteraction.h"

#include <QPointer>

class QLabel;
class QProgressBar;
class QWidget;

// Answers core questions with message boxes and file dialogs, and shows
// progress in the status bar (a label and a bar the main window lends).
class TGuiInteraction : public TUserInteraction
{
public:
    explicit TGuiInteraction(QWidget *parent = nullptr);

    void setParentWidget(QWidget *parent) { m_parent = parent; }
    void setProgressWidgets(QLabel *text, QProgressBar *bar);

    void information(const QString &text) override;
    void warning(const QString &text) override;
    void error(const QString &text) override;
    bool confirm(const QString &text) override;
    // A question box with "Aperçu"; the preview (TTextPreviewForm) opens
    // over it and the question comes back. Both run through TModalRunner.
    bool confirmWithPreview(const QString &text, const QString &previewCaption,
                            const std::function<QString()> &preview) override;
    Answer confirmCancel(const QString &text) override;
    Answer confirmMany(const QString &text) override;
    Answer confirmCancelMany(const QString &text) override;
    QString chooseFolder(const QString &caption, const QString &startFolder) override;
    QString chooseOpenFile(const QString &caption, const QString &startFolder, const QString &filter) override;
    QString chooseSaveFile(const QString &caption, const QString &startFolder, const QString &filter) override;
    std::optional<QString> askText(const QString &caption, const QString &prompt, const QString &text) override;
    void progressShow(const QString &text, int minimum, int maximum, bool textOnly) override;
    void progressStep(int value) override;
    void progressHide() override;

private:
    QPointer<QWidget> m_parent;
    QPointer<QLabel> m_progressText;
    QPointer<QProgressBar> m_progressBar;
};
