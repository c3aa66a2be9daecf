#pragma once

#include "lookup/TWebBookSource.h"

// The catalogue of the Bibliothèque nationale de France over SRU 1.2
// (searchRetrieve, CQL): a code as bib.isbn, author and title as bib.author
// and bib.title, a result's details by its ark (bib.persistentid). Records
// come as UNIMARC (unimarcXchange), which has the series, the price and the
// roles: 010 $a ISBN, $d price; 200 $a $e title; 210 or 214 $c publisher,
// $d date; 215 $a pages, $d size; 225 $a $v series and volume; 700 to 702
// $a $b a name, $4 its relator code as the role. An SRU diagnostic is the
// error text.
class TBnfSource final : public TWebBookSource
{
    Q_OBJECT
public:
    explicit TBnfSource(QObject *parent = nullptr);

    void applySettings(const TConfiguration &config) override;
    QString name() const override { return QStringLiteral("bnf"); }
    QString title() const override { return QStringLiteral("BnF"); }
    void setAddress(const QString &address) { m_address = address; }

    static TWebAnswer readAnswer(const QByteArray &body);
    // The French role of a UNIMARC relator code ("070": "Auteur").
    static QString roleOfRelator(const QString &code);
    // "25 EUR", "8,50 €", "120 F": amount and code; false when it is no price.
    static bool readPrice(const QString &text, TCost &cost);
    // The CQL text of a value: inside double quotes, its quotes and backslashes escaped.
    static QString cqlQuoted(const QString &value);

protected:
    QUrl codeUrl(const QString &code, TIdType type, int page, QString &error) const override;
    QUrl searchUrl(const QString &author, const QString &title, int page, QString &error) const override;
    QUrl detailsUrl(const QString &id, QString &error) const override;
    TWebAnswer read(const QByteArray &body, int status) const override;

private:
    QUrl queryUrl(const QString &cql, int page, QString &error) const;

    QString m_address = QStringLiteral("https://catalogue.bnf.fr/api/SRU");
};
