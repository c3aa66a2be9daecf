/*
 * Reads one XML answer of the catalogue service into a TAmazonAnswer. A parse failure or an
 * unknown root leaves it as not an answer. An error root yields a code and a French message. A
 * lookup or search response yields its item nodes, any error reported inside its Request, and its
 * capped totals. errorMessage maps known error codes to messages, and read uses it for both kinds
 * of error.
 */
#include "TAmazonAnswer.h"

#include <QCoreApplication>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("TAmazonAnswer", text);
}

// Unparsable or negative text gives 0, and larger values stop at the cap: "250" with a cap of 100
// gives 100.
int cappedNumber(const QString &text, int cap)
{
    bool ok = false;
    const qlonglong v = text.trimmed().toLongLong(&ok);
    if (!ok || v < 0)
        return 0;
    return int(std::min<qlonglong>(v, cap));
}

} // namespace

QString TAmazonAnswer::errorMessage(const QString &code, const QString &message)
{
    if (code == u"RequestThrottled" || code == u"AWS.ECommerceService.RequestThrottled")
        return tr("Le service refuse des demandes trop rapprochées ; réessayez dans un moment.");
    if (code == u"SignatureDoesNotMatch")
        return tr("Le service refuse la signature de la demande : vérifiez la clé secrète du service.");
    if (code == u"RequestExpired")
        return tr("Le service refuse une demande périmée : vérifiez la date et l'heure de l'ordinateur.");
    if (code == u"InvalidClientTokenId" || code == u"AWS.InvalidAccount")
        return tr("Le service ne connaît pas cette clé d'accès : vérifiez les clés du service.");
    if (code == u"AWS.ECommerceService.NoExactMatches")
        return tr("Aucun livre ne correspond à cette recherche.");
    if (code == u"AWS.InvalidParameterValue")
        return tr("Le service refuse une valeur de la demande : %1").arg(message);
    if (code == u"InternalError")
        return tr("Le service a rencontré une erreur interne ; réessayez plus tard.");
    // Unknown codes keep both the code and the service's own message.
    return tr("Le service signale une erreur (%1) : %2").arg(code, message);
}

TAmazonAnswer TAmazonAnswer::read(const QByteArray &body)
{
    TAmazonAnswer answer;
    // On a parse failure the kind stays NotAnswer and nothing else is filled.
    if (!TXmlNode::parse(body, answer.document))
        return answer;
    const TXmlNode &root = answer.document;
    if (root.name.endsWith(u"ErrorResponse")) {
        answer.kind = Kind::ErrorDocument;
        // <ErrorResponse><Error><Code/><Message/></Error>... or the codes right under the root.
        const TXmlNode *error = root.child(u"Error");
        // Some error documents carry Code and Message directly under the root.
        if (!error)
            error = &root;
        answer.errorCode = error->childText(u"Code");
        answer.errorText = errorMessage(answer.errorCode, error->childText(u"Message"));
        return answer;
    }
    if (root.name != u"ItemLookupResponse" && root.name != u"ItemSearchResponse")
        return answer;
    answer.kind = Kind::Response;
    for (const TXmlNode &items : root.children) {
        if (items.name != u"Items")
            continue;
        for (const TXmlNode &c : items.children) {
            if (c.name == u"Item") {
                // The pointer targets a node inside answer.document, which the answer itself owns.
                answer.items.push_back(&c);
            } else if (c.name == u"Request") {
                for (const TXmlNode &errors : c.children) {
                    if (errors.name != u"Errors")
                        continue;
                    for (const TXmlNode &e : errors.children)
                        if (e.name == u"Error") {
                            // Each Error overwrites the previous one, so with several the last is
                            // kept, and the kind stays Response.
                            answer.errorCode = e.childText(u"Code");
                            answer.errorText = errorMessage(answer.errorCode, e.childText(u"Message"));
                        }
                }
            } else if (c.name == u"TotalResults") {
                answer.totalResults = cappedNumber(c.text, 100);
            } else if (c.name == u"TotalPages") {
                answer.totalPages = cappedNumber(c.text, 10);
            }
        }
    }
    return answer;
}
