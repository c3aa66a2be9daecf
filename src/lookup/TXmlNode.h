#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <vector>

// One element of a small XML tree: the local name (namespace dropped), its
// attributes, the text directly inside it and its child elements. Enough for
// the catalogue's answers, which are read whole and then walked by name.
struct TXmlNode
{
    QString name;
    QList<std::pair<QString, QString>> attributes;
    QString text;
    std::vector<TXmlNode> children;

    QString attribute(QStringView attributeName) const;
    bool hasAttribute(QStringView attributeName) const;
    // The first child of that name, nullptr when none.
    const TXmlNode *child(QStringView childName) const;
    // The trimmed text of the first child of that name, empty when none.
    QString childText(QStringView childName) const;
    // The text trimmed of surrounding blanks and line breaks.
    QString trimmedText() const { return text.trimmed(); }

    // Parses a whole document. False (and error set) for a malformed one or
    // one nested deeper than maxDepth.
    static bool parse(const QByteArray &bytes, TXmlNode &root, QString *error = nullptr, int maxDepth = 64);
    // The document written again with two-space indentation.
    QString formatted() const;
};
