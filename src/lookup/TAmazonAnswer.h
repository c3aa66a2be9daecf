#pragma once

#include "lookup/TXmlNode.h"

#include <QByteArray>
#include <QString>

#include <vector>

// The reading of one catalogue answer: whether it is an answer of the
// service at all, its raw items, its error text and its totals.
struct TAmazonAnswer
{
    enum class Kind {
        Response,      // ItemLookupResponse, ItemSearchResponse...: items and totals
        ErrorDocument, // an ...ErrorResponse: errorCode and errorText
        NotAnswer,     // not XML, or XML of something else (a proxy's page)
    };

    Kind kind = Kind::NotAnswer;
    // Point into document: moving the answer keeps them, copying is refused.
    std::vector<const TXmlNode *> items;
    QString errorCode;
    QString errorText; // in French
    int totalResults = 0; // at most 100
    int totalPages = 0;   // at most 10
    TXmlNode document;

    // Reads body; never throws. The document is kept for the formatted text.
    static TAmazonAnswer read(const QByteArray &body);

    TAmazonAnswer() = default;
    TAmazonAnswer(TAmazonAnswer &&) = default;
    TAmazonAnswer &operator=(TAmazonAnswer &&) = default;
    TAmazonAnswer(const TAmazonAnswer &) = delete;
    TAmazonAnswer &operator=(const TAmazonAnswer &) = delete;
    // The French text of a service error, by its code (the service's message
    // when the code is not one we know).
    static QString errorMessage(const QString &code, const QString &message);
};
