/*
 * Exports one list of a data set. The arguments choose the kind of list and either a profile file
 * or direct XML. Only the collection that kind needs is loaded, from the data set in the book
 * file's folder. A TExportList is built from it and written as XML, or in the form the profile's
 * type says: delimited text, XML or HTML.
 */
#include "TCliExportCommands.h"

#include "TCliDataSet.h"
#include "TCliInteraction.h"
#include "TCliText.h"

#include "core/TConfiguration.h"
#include "data/TCollections.h"
#include "exchange/TExportList.h"
#include "exchange/TExportProfile.h"
#include "exchange/TExportWriters.h"
#include "exchange/TXmlExchange.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

using namespace TCliText;

const char *UsageText =
    "export [--authors|--loans|--borrowers] (PROFIL.EXC | --xml [--labels]) FICHIER.LIV SORTIE";

} // namespace

int TCliExportCommands::exportList(const QStringList &arguments)
{
    TExportKind kind = TExportKind::Books;
    bool xml = false;
    bool labels = false;
    QStringList rest;
    // Flags may appear in any position, and when several kind flags are given the last one wins.
    // Every other argument is kept in order as a positional argument.
    for (const QString &a : arguments) {
        if (a == u"--authors")
            kind = TExportKind::Authors;
        else if (a == u"--loans")
            kind = TExportKind::Loans;
        else if (a == u"--borrowers")
            kind = TExportKind::Borrowers;
        else if (a == u"--xml")
            xml = true;
        else if (a == u"--labels")
            labels = true;
        else
            rest.append(a);
    }
    // With --xml there are two positional arguments (book file and output); otherwise there are
    // three (profile, book file and output). Index size()-2 picks the book file in both cases, and
    // --labels is accepted only with --xml.
    if (rest.size() != (xml ? 2 : 3) || (labels && !xml))
        return usage(UsageText);
    const QString profilePath = xml ? QString() : QFileInfo(rest[0]).absoluteFilePath();
    const QString bookPath = QFileInfo(rest[rest.size() - 2]).absoluteFilePath();
    const QString output = QFileInfo(rest.last()).absoluteFilePath();

    TCliDataSet s(bookPath);
    TCollections &c = s.collections;
    bool ok = true;
    // Only one collection is loaded. A book selection is read like the full book file; the other
    // kinds check their file with readOrAbsent rather than readWhole.
    switch (kind) {
    case TExportKind::Books:
    case TExportKind::BookSelection:
        ok = readWhole(bookPath, c.books().LoadFile(bookPath, TBookFile::LoadMode::Detached));
        break;
    case TExportKind::Authors:
        ok = readOrAbsent(s.config.authorFile(), c.authors().LoadFile());
        break;
    case TExportKind::Loans:
        ok = readOrAbsent(s.config.loanFile(), c.loans().LoadFile(QString(), false));
        break;
    case TExportKind::Borrowers:
        ok = readOrAbsent(s.config.borrowerFile(), c.borrowers().LoadFile());
        break;
    }
    if (!ok) {
        err() << "Rien n'a été écrit : " << bookPath << " n'a pas pu être lu en entier.\n";
        return 1;
    }
    const TExportList list = TExportList::fromCollections(kind, c, false);
    // The options always come from the book collection. For the non-book kinds the book file is
    // not loaded, so these are the fresh options TCliDataSet allocates.
    const TDatabaseOptions &options = *c.books().privateOptions();
    if (xml) {
        const QString name = QFileInfo(bookPath).completeBaseName();
        return ExportXml(list, options, name, output, labels, s.ui) ? 0 : 1;
    }
    TExportSettings settings;
    // The profile is loaded against the field names of this list. A failure ends with code 1, and
    // its message goes through the interaction.
    if (!LoadExportProfile(profilePath, list.fieldNames(), settings, &s.ui))
        return 1;
    bool written = false;
    switch (settings.type) {
    case TExportType::Delimited:
        written = WriteDelimited(list, output, settings.fields, settings.header, settings.lineBreakReplacement,
                                 settings.multipleSeparator, settings.separatorText(), s.ui);
        break;
    case TExportType::Xml: {
        const QString name = QFileInfo(bookPath).completeBaseName();
        written = ExportXml(list, options, name, output, settings.xmlLabels, s.ui);
        break;
    }
    case TExportType::Html: {
        // Any line ending splits the template. A blank template is replaced by the default one
        // built from the profile's fields and presentation.
        QStringList lines = settings.htmlTemplate.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
        if (settings.htmlTemplate.trimmed().isEmpty())
            lines = BuildDefaultTemplate(settings.fields, settings.htmlPresentation, settings.htmlFieldNames);
        TPictureOptions pictures;
        pictures.hyperlink = settings.htmlPictureHyperlink;
        pictures.limit = settings.htmlPictureLimit;
        pictures.height = settings.htmlPictureHeight;
        pictures.copy = settings.htmlCopyPictures;
        pictures.baseFolder = s.config.programFolder();
        written = WriteHtml(list, output, lines, pictures, s.ui);
        break;
    }
    }
    return written ? 0 : 1;
}
