/*
 * Runs a modal editor for an HTML template on a QScintilla widget. edit() loads the text and its
 * default, runs the dialog and returns the edited text only when the dialog is accepted. The
 * editor has bookmarks on a marker in margin 1, toggled by a margin click or Ctrl+F2 and visited
 * with F2. Its context menu wraps the selection in HTML tags or inserts a colour code, and a label
 * shows whether the text differs from the one loaded. A preview writes the text into a temporary
 * folder that is kept until the dialog finishes and opens it with the system.
 */
#include "TTemplateForm.h"

#include "ui_TTemplateForm.h"

#include "core/TDesktopOpener.h"
#include "core/TUserInteraction.h"
#include "ui/widgets/TModalRunner.h"

// QScintilla's headers use the keywords the build turns off.
#define slots Q_SLOTS
#define signals Q_SIGNALS
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qsciscintilla.h>
#undef slots
#undef signals

#include <QColorDialog>
#include <QFile>
#include <QFontDatabase>
#include <QMenu>
#include <QRegularExpression>
#include <QShortcut>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

TTemplateForm::TTemplateForm(TUserInteraction &interaction, TDesktopOpener &opener, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TTemplateForm>())
    , m_interaction(interaction)
    , m_opener(opener)
{
    ui->setupUi(this);
    m_editor = new QsciScintilla(ui->editorHost);
    m_editor->setObjectName(u"editor"_s);
    ui->editorHost->layout()->addWidget(m_editor);
    auto *lexer = new QsciLexerHTML(m_editor);
    lexer->setDefaultFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_editor->setLexer(lexer);
    m_editor->setUtf8(true);
    // Lines end in CR LF in the edited text.
    m_editor->setEolMode(QsciScintilla::EolWindows);
    m_editor->setMarginLineNumbers(0, true);
    // The line-number margin is as wide as five digits.
    m_editor->setMarginWidth(0, u"00000"_s);
    // Margin 1 shows the bookmarks.
    m_editor->setMarginSensitivity(1, true);
    m_editor->setMarginWidth(1, 14);
    // markerDefine returns the marker number; the mask and the line tests use its bit, 1 <<
    // m_bookmark.
    m_bookmark = m_editor->markerDefine(QsciScintilla::Circle);
    m_editor->setMarkerBackgroundColor(QColor(0x33, 0x66, 0xCC), m_bookmark);
    // Only the bookmark marker shows in margin 1.
    m_editor->setMarginMarkerMask(1, 1 << m_bookmark);
    // A click in the sensitive margin toggles the bookmark of the clicked line, as Ctrl+F2 does on
    // the cursor's line.
    connect(m_editor, &QsciScintilla::marginClicked, this, [this](int, int line, Qt::KeyboardModifiers) {
        if (m_editor->markersAtLine(line) & (1 << m_bookmark))
            m_editor->markerDelete(line, m_bookmark);
        else
            m_editor->markerAdd(line, m_bookmark);
    });
    m_editor->setBraceMatching(QsciScintilla::SloppyBraceMatch);
    m_editor->setAutoIndent(true);
    // Each change, undo included, updates the Modified label.
    connect(m_editor, &QsciScintilla::textChanged, this, &TTemplateForm::refreshEdited);

    // The key table beyond the editor's own (undo Ctrl+Z, redo Ctrl+Y,
    // select all Ctrl+A, ...): the bookmarks.
    auto *toggle = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F2), m_editor);
    connect(toggle, &QShortcut::activated, this, &TTemplateForm::toggleBookmark);
    auto *next = new QShortcut(QKeySequence(Qt::Key_F2), m_editor);
    connect(next, &QShortcut::activated, this, &TTemplateForm::nextBookmark);

    m_menu = new QMenu(this);
    m_menu->addAction(tr("Annuler"), m_editor, &QsciScintilla::undo);
    m_menu->addAction(tr("Rétablir"), m_editor, &QsciScintilla::redo);
    m_menu->addSeparator();
    // Each wrap pairs a caption marked for translation with the tags put around the selection.
    const struct
    {
        const char *caption;
        const char16_t *open;
        const char16_t *close;
    } wraps[] = {
        {QT_TR_NOOP("Mise en gras"), u"<strong>", u"</strong>"},
        {QT_TR_NOOP("Mise en italique"), u"<em>", u"</em>"},
        {QT_TR_NOOP("Aligner à gauche"), u"<div align=\"left\">", u"</div>"},
        {QT_TR_NOOP("Centrer"), u"<div align=\"center\">", u"</div>"},
        {QT_TR_NOOP("Aligner à droite"), u"<div align=\"right\">", u"</div>"},
        {QT_TR_NOOP("Justifier"), u"<div align=\"justify\">", u"</div>"},
    };
    for (const auto &w : wraps) {
        const QString open = QString::fromUtf16(w.open);
        const QString close = QString::fromUtf16(w.close);
        // The caption is translated when the menu is built; the tags are copied into the lambda.
        m_menu->addAction(tr(w.caption), this, [this, open, close] { wrapSelection(open, close); });
    }
    m_menu->addSeparator();
    m_menu->addAction(tr("Insérer un code couleur"), this, &TTemplateForm::insertColour);
    m_editor->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_editor, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { m_menu->popup(m_editor->mapToGlobal(at)); });

    // The colour chooser is a replaceable function object; insertColour takes an empty one, or an
    // invalid colour, as a cancel.
    chooseColour = [this](const QColor &initial) { return QColorDialog::getColor(initial, this); };
    connect(ui->btnDefault, &QPushButton::clicked, this, &TTemplateForm::useDefault);
    connect(ui->btnPreview, &QPushButton::clicked, this, [this] { preview(); });
    connect(ui->btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Any way of closing drops the preview folder, and the written file goes with it.
    connect(this, &QDialog::finished, this, [this] { m_previewFolder.reset(); });
}

TTemplateForm::~TTemplateForm() = default;

void TTemplateForm::prepare(const QString &text, const QString &defaultText)
{
    m_start = text;
    m_default = defaultText;
    m_editor->setText(text);
    // Bookmarks from an earlier edit are cleared.
    m_editor->markerDeleteAll(m_bookmark);
    // Opening is no step to undo.
    m_editor->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    // The loaded text equals m_start, so the label is emptied.
    refreshEdited();
}

std::optional<QString> TTemplateForm::edit(const QString &text, const QString &defaultText)
{
    prepare(text, defaultText);
    const int result = TModalRunner::exec(*this);
    m_previewFolder.reset();
    if (result != QDialog::Accepted)
        return std::nullopt;
    return this->text();
}

QString TTemplateForm::text() const
{
    return m_editor->text();
}

bool TTemplateForm::edited() const
{
    // Modified means different from the loaded text, so undoing back to it clears the label.
    return text() != m_start;
}

void TTemplateForm::refreshEdited()
{
    ui->lblEdited->setText(edited() ? tr("Modifié") : QString());
}

void TTemplateForm::useDefault()
{
    // One step to undo.
    m_editor->beginUndoAction();
    m_editor->selectAll();
    m_editor->replaceSelectedText(m_default);
    m_editor->endUndoAction();
}

QString TTemplateForm::preview()
{
    // A folder is made on the first preview and reused; if it is not valid, a new one is tried.
    if (!m_previewFolder || !m_previewFolder->isValid())
        m_previewFolder = std::make_unique<QTemporaryDir>();
    const QString path = m_previewFolder->filePath(u"template.html"_s);
    QFile file(path);
    // A failed open or write reports the path and the error and returns an empty path without
    // opening anything.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text().toUtf8()) < 0) {
        m_interaction.error(tr("Impossible d'écrire le fichier %1 :\r\n%2").arg(path, file.errorString()));
        return {};
    }
    file.close();
    openWithSystem(m_opener, m_interaction, path);
    return path;
}

void TTemplateForm::wrapSelection(const QString &open, const QString &close)
{
    const QString selected = m_editor->selectedText();
    m_editor->beginUndoAction();
    m_editor->replaceSelectedText(open + selected + close);
    m_editor->endUndoAction();
    // With nothing selected the cursor is moved back between the tags: after inserting <em></em>
    // it moves back the 5 characters of </em>.
    if (selected.isEmpty()) {
        int line = 0, index = 0;
        m_editor->getCursorPosition(&line, &index);
        m_editor->setCursorPosition(line, index - int(close.size()));
    }
}

void TTemplateForm::insertColour()
{
    static const QRegularExpression code(u"^#[0-9A-Fa-f]{6}$"_s);
    const QString selected = m_editor->selectedText();
    // A selection that is exactly a #RRGGBB code starts the chooser on that colour; anything else
    // starts it on black.
    const QColor initial = code.match(selected).hasMatch() ? QColor(selected) : QColor(Qt::black);
    const QColor chosen = chooseColour ? chooseColour(initial) : QColor();
    if (!chosen.isValid())
        return;
    // The choice replaces the selection, or goes in at the cursor when nothing is selected, as
    // upper-case #RRGGBB.
    m_editor->replaceSelectedText(chosen.name(QColor::HexRgb).toUpper());
}

void TTemplateForm::toggleBookmark()
{
    int line = 0, index = 0;
    m_editor->getCursorPosition(&line, &index);
    if (m_editor->markersAtLine(line) & (1 << m_bookmark))
        m_editor->markerDelete(line, m_bookmark);
    else
        m_editor->markerAdd(line, m_bookmark);
}

void TTemplateForm::nextBookmark()
{
    int line = 0, index = 0;
    m_editor->getCursorPosition(&line, &index);
    // The search starts on the line below the cursor and wraps to the top, so a bookmark only on
    // the cursor's line is found again by the wrap.
    int next = m_editor->markerFindNext(line + 1, 1 << m_bookmark);
    if (next < 0)
        next = m_editor->markerFindNext(0, 1 << m_bookmark);
    if (next >= 0)
        m_editor->setCursorPosition(next, 0);
}

QList<int> TTemplateForm::bookmarks() const
{
    QList<int> lines;
    // Lines are 0-based and come in ascending order.
    for (int line = m_editor->markerFindNext(0, 1 << m_bookmark); line >= 0;
         line = m_editor->markerFindNext(line + 1, 1 << m_bookmark))
        lines.append(line);
    return lines;
}

void TTemplateForm::goToLine(int line)
{
    m_editor->setCursorPosition(line, 0);
    m_editor->ensureLineVisible(line);
}
