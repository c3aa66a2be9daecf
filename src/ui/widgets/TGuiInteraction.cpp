/*
 * Answers the core's user questions with Qt standard dialogs, each parented to the widget held in
 * m_parent and titled with one shared application title. The question methods map Qt's standard
 * buttons onto the core's Answer values, and any result outside the listed cases falls to a fixed
 * default. The dialogs built here run through TModalRunner, so a test driver can answer them.
 * Progress goes to a label and a bar lent through setProgressWidgets: progressShow sets them up,
 * progressStep moves the bar and progressHide puts them away.
 */
#include "TGuiInteraction.h"

#include "TModalRunner.h"
#include "TTextPreviewForm.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>

namespace {
// Function-local static: built once on the first call, then handed by reference to every box.
const QString &title()
{
    static const QString t = QStringLiteral("Tomary");
    return t;
}
} // namespace

TGuiInteraction::TGuiInteraction(QWidget *parent)
    : m_parent(parent)
{
}

void TGuiInteraction::setProgressWidgets(QLabel *text, QProgressBar *bar)
{
    m_progressText = text;
    m_progressBar = bar;
}

void TGuiInteraction::information(const QString &text)
{
    QMessageBox::information(m_parent, title(), text);
}

void TGuiInteraction::warning(const QString &text)
{
    QMessageBox::warning(m_parent, title(), text);
}

void TGuiInteraction::error(const QString &text)
{
    QMessageBox::critical(m_parent, title(), text);
}

bool TGuiInteraction::confirm(const QString &text)
{
    return QMessageBox::question(m_parent, title(), text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool TGuiInteraction::confirmWithPreview(const QString &text, const QString &previewCaption,
                                         const std::function<QString()> &preview)
{
    // Built by hand rather than through the static helpers, so that an extra button can be added
    // and the same box shown again after each preview.
    QMessageBox box(QMessageBox::Question, title(), text, QMessageBox::Yes | QMessageBox::No, m_parent);
    box.setObjectName(QStringLiteral("boxConfirmWithPreview"));
    QPushButton *show = box.addButton(QCoreApplication::translate("TGuiInteraction", "Aperçu"), QMessageBox::ActionRole);
    show->setObjectName(QStringLiteral("btnPreview"));
    // No is the default, so pressing Enter never confirms by accident.
    box.setDefaultButton(QMessageBox::No);
    QAbstractButton *clicked = nullptr;
    // Records the button that closed the box, so the test below compares buttons themselves
    // whatever value TModalRunner returns.
    QObject::connect(&box, &QMessageBox::buttonClicked, &box, [&clicked](QAbstractButton *b) { clicked = b; });
    // Repeats until the box closes without the preview button. Closing it with no button leaves
    // clicked null, which is neither show nor Yes, so it counts as No.
    for (;;) {
        clicked = nullptr;
        TModalRunner::exec(box);
        if (clicked != show)
            return clicked == box.button(QMessageBox::Yes);
        // preview() is called again on each round, so the text is built at the moment it is asked
        // for.
        TTextPreviewForm form(previewCaption, preview(), m_parent);
        TModalRunner::exec(form);
    }
}

TUserInteraction::Answer TGuiInteraction::confirmCancel(const QString &text)
{
    switch (QMessageBox::question(m_parent, title(), text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

TUserInteraction::Answer TGuiInteraction::confirmMany(const QString &text)
{
    switch (QMessageBox::question(m_parent, title(), text,
                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::NoToAll | QMessageBox::YesToAll)) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::YesToAll:
        return Answer::YesToAll;
    case QMessageBox::NoToAll:
        return Answer::NoToAll;
    // Covers No and any other result, such as the box being closed, which counts as No.
    default:
        return Answer::No;
    }
}

TUserInteraction::Answer TGuiInteraction::confirmCancelMany(const QString &text)
{
    switch (QMessageBox::question(m_parent, title(), text,
                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel | QMessageBox::YesToAll)) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::YesToAll:
        return Answer::YesToAll;
    default:
        return Answer::Cancel;
    }
}

QString TGuiInteraction::chooseFolder(const QString &caption, const QString &startFolder)
{
    return QFileDialog::getExistingDirectory(m_parent, caption, startFolder);
}

QString TGuiInteraction::chooseOpenFile(const QString &caption, const QString &startFolder, const QString &filter)
{
    return QFileDialog::getOpenFileName(m_parent, caption, startFolder, filter);
}

QString TGuiInteraction::chooseSaveFile(const QString &caption, const QString &startFolder, const QString &filter)
{
    return QFileDialog::getSaveFileName(m_parent, caption, startFolder, filter);
}

std::optional<QString> TGuiInteraction::askText(const QString &caption, const QString &prompt, const QString &text)
{
    QInputDialog box(m_parent);
    box.setWindowTitle(caption);
    box.setLabelText(prompt);
    box.setTextValue(text);
    // A cancelled box gives nullopt, while an accepted empty field gives an empty string, so the
    // caller can tell the two apart.
    if (TModalRunner::exec(box) != QDialog::Accepted)
        return std::nullopt;
    return box.textValue();
}

void TGuiInteraction::progressShow(const QString &text, int minimum, int maximum, bool textOnly)
{
    // Either widget may be absent: never lent, or already destroyed, since QPointer then reads
    // null. It is then skipped.
    if (m_progressText) {
        m_progressText->setText(text);
        m_progressText->show();
    }
    if (m_progressBar) {
        m_progressBar->setRange(minimum, maximum);
        m_progressBar->setValue(minimum);
        // With textOnly the range is still set, but the bar stays hidden, so progressStep returns
        // at once for this run.
        m_progressBar->setVisible(!textOnly);
    }
    // Lets the label and bar paint during a long run without letting clicks or keys start other
    // work.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TGuiInteraction::progressStep(int value)
{
    if (!m_progressBar || !m_progressBar->isVisible())
        return;
    // Repaint at most about a hundred times over the whole range.
    const int span = qMax(1, m_progressBar->maximum() - m_progressBar->minimum());
    // Example: range 0..250 gives span 250 and step 2; with the bar at 4, value 5 is skipped and 6
    // repaints. Range 0..50 gives 50 / 100 = 0, raised to 1, so every value repaints. The maximum
    // is always drawn.
    const int step = qMax(1, span / 100);
    if (value == m_progressBar->maximum() || (value - m_progressBar->value()) >= step) {
        m_progressBar->setValue(value);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

void TGuiInteraction::progressHide()
{
    // The bar is hidden, but the label is only emptied and stays shown.
    if (m_progressBar)
        m_progressBar->hide();
    if (m_progressText)
        m_progressText->clear();
}
