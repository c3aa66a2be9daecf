/*
 * Builds the messages of a native save and runs its last steps. lostCharactersReport() lists what
 * the code page loses, and finishNativeSave() asks the user about it, makes the ".old" copy and
 * commits the writer. The question comes before the copy and the commit, so a refusal leaves both
 * the file and its copy untouched.
 */
#include "TNativeSave.h"

#include "core/TAnsiCodec.h"
#include "core/TConfiguration.h"
#include "core/TNativeFileWriter.h"
#include "core/TOldCopy.h"
#include "core/TUserInteraction.h"

#include <QCoreApplication>
#include <QtDebug>

QString notSavedMessage(const QString &shownPath, const QString &reason)
{
    return QCoreApplication::translate("TNativeSave", "Le fichier %1 n'a pas pu être enregistré :\r\n%2").arg(shownPath, reason);
}

QString lostCharactersReport(const QList<TLostText> &lost, const QString &shownPath,
                             const std::function<QString(qsizetype)> &recordName, int maxLines)
{
    QString text = QCoreApplication::translate("TNativeSave", "Certains caractères n'existent pas dans le jeu de caractères des fichiers de Tomary "
                      "(Windows-1252) : ils seront remplacés par « ? » dans %1.")
                       .arg(shownPath);
    // At most maxLines entries are listed. With 15 texts and the default of 12, twelve lines
    // follow and then "et 3 autres textes".
    const qsizetype shown = qMin<qsizetype>(lost.size(), maxLines);
    for (qsizetype i = 0; i < shown; ++i) {
        const TLostText &entry = lost.at(i);
        const TAnsiCodec::Fit fit = TAnsiCodec::fit(entry.text);
        // Record -1 stands for the lines written before the first record.
        const QString where = entry.record < 0 ? QCoreApplication::translate("TNativeSave", "l'en-tête du fichier") : recordName(entry.record);
        text += QStringLiteral("\r\n - ")
              + QCoreApplication::translate("TNativeSave", "%1 : « %2 » deviendra « %3 » (perdus : %4)").arg(where, entry.text, fit.becomes, fit.lost);
    }
    if (lost.size() > shown)
        text += QStringLiteral("\r\n - ") + QCoreApplication::translate("TNativeSave", "et %1 autres textes").arg(lost.size() - shown);
    return text;
}

TSaveEnd finishNativeSave(TNativeFileWriter &out, const TConfiguration &config, TUserInteraction &ui,
                          const QString &file, const QString &shownPath,
                          const std::function<QString(qsizetype)> &recordName)
{
    if (!out.lostTexts().isEmpty()) {
        const QString report = lostCharactersReport(out.lostTexts(), shownPath, recordName);
        if (ui.unattended()) {
            qWarning().noquote() << report;
        } else if (!ui.confirm(report + QStringLiteral("\r\n\r\n") + QCoreApplication::translate("TNativeSave", "Voulez-vous enregistrer malgré tout ?"))) {
            out.cancel();
            return TSaveEnd::Cancelled;
        }
    }
    // The copy is made before commit() so that it holds the previous content; `copied` tells
    // whether this save made it.
    const bool copied = makeOldCopy(config, file);
    if (!out.commit()) {
        // Only a copy made just now is dropped, and only on a full disk, where the previous file
        // is still whole.
        if (copied && out.diskFull())
            dropOldCopy(file);
        ui.error(notSavedMessage(shownPath, out.errorString()));
        return TSaveEnd::Failed;
    }
    return TSaveEnd::Saved;
}
