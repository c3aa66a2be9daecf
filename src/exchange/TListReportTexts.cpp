/*
 * Builds the translated texts of the five list reports: each report's title, optionally led by the
 * database description, its count summary, and the caption and prompt of the box that edits the
 * title. Every text goes through a local tr that translates in the "TListReportTexts" context.
 */
#include "TListReportTexts.h"

#include <QCoreApplication>

namespace {
QString tr(const char *text)
{
    return QCoreApplication::translate("TListReportTexts", text);
}
} // namespace

QString TListReportTexts::title(TListReport report, const QString &description)
{
    QString text;
    switch (report) {
    case TListReport::Books: text = tr("Liste des livres"); break;
    case TListReport::BookSelection: text = tr("Sélection des livres"); break;
    case TListReport::Authors: text = tr("Liste des auteurs"); break;
    case TListReport::Loans: text = tr("Liste des prêts"); break;
    case TListReport::Borrowers: text = tr("Liste des emprunteurs"); break;
    }
    // An empty description leaves the list's own title alone; otherwise "Ma base" gives "Ma base -
    // Liste des livres".
    if (!description.isEmpty())
        text = description + QStringLiteral(" - ") + text;
    return text;
}

QString TListReportTexts::summary(TListReport report, int count, int total)
{
    switch (report) {
    case TListReport::Books: return tr("Nombre de livres = %1").arg(count);
    // Only the book selection shows the total, as count/total, e.g. "12/340".
    case TListReport::BookSelection: return tr("Nombre de livres sélectionnés = %1/%2").arg(count).arg(total);
    case TListReport::Authors: return tr("Nombre d'auteurs = %1").arg(count);
    case TListReport::Loans: return tr("Nombre de prêts = %1").arg(count);
    case TListReport::Borrowers: return tr("Nombre d'emprunteurs = %1").arg(count);
    }
    // Reached only for a value outside the five enumerators, which gives an empty text.
    return {};
}

QString TListReportTexts::titleBoxCaption()
{
    return tr("Titre de l'état");
}

QString TListReportTexts::titleBoxPrompt()
{
    return tr("Tapez un nouveau titre");
}
