#pragma once

#include "lookup/TWebBookSource.h"

// Open Library: a code through the Books API ("bibkeys=ISBN:…", jscmd=data,
// JSON; "{}" is nothing found), author and title through /search.json,
// a result's details through the Books API again. Covers come from the
// covers host by cover id or ISBN with default=false, so that a missing
// cover is a 404 rather than a blank picture. No prices.
class TOpenLibrarySource final : public TWebBookSource
{
    Q_OBJECT
public:
    explicit TOpenLibrarySource(QObject *parent = nullptr);

    void applySettings(const TConfiguration &config) override;
    QString name() const override { return QStringLiteral("openlibrary"); }
    QString title() const override { return QStringLiteral("Open Library"); }

    void setAddress(const QString &address) { m_address = address; }
    void setCoversAddress(const QString &address) { m_covers = address; }

    // The readers of the two answers, for their tests and the fuzz target.
    static TWebAnswer readBooks(const QByteArray &body, const QString &coversAddress);
    static TWebAnswer readSearch(const QByteArray &body, const QString &coversAddress);

protected:
    QUrl codeUrl(const QString &code, TIdType type, int page, QString &error) const override;
    QUrl searchUrl(const QString &author, const QString &title, int page, QString &error) const override;
    QUrl detailsUrl(const QString &id, QString &error) const override;
    TWebAnswer read(const QByteArray &body, int status) const override;

private:
    QUrl booksUrl(const QString &bibkey, QString &error) const;

    QString m_address = QStringLiteral("https://openlibrary.org");
    QString m_covers = QStringLiteral("https://covers.openlibrary.org");
};
