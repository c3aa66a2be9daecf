#pragma once

#include "lookup/TWebBookSource.h"

// Google Books: "volumes" with q=isbn:… or intitle:/inauthor:, startIndex
// and maxResults, totalItems; a result's details as volumes/<id>. The price
// is saleInfo.listPrice. The key is optional (kept in the keyring); the
// thumbnails' http addresses are asked over https.
class TGoogleBooksSource final : public TWebBookSource
{
    Q_OBJECT
public:
    explicit TGoogleBooksSource(QObject *parent = nullptr);

    void applySettings(const TConfiguration &config) override;
    QString name() const override { return QStringLiteral("googlebooks"); }
    QString title() const override { return QStringLiteral("Google Books"); }
    void setAddress(const QString &address) { m_address = address; }
    void setApiKey(const QString &key) { m_key = key; }

    // A list of volumes or one volume; the service's error object as a French error.
    static TWebAnswer readAnswer(const QByteArray &body);

protected:
    QUrl codeUrl(const QString &code, TIdType type, int page, QString &error) const override;
    QUrl searchUrl(const QString &author, const QString &title, int page, QString &error) const override;
    QUrl detailsUrl(const QString &id, QString &error) const override;
    TWebAnswer read(const QByteArray &body, int status) const override;

private:
    QUrl volumesUrl(const QString &path, const QString &q, int page, QString &error) const;

    QString m_address = QStringLiteral("https://www.googleapis.com/books/v1");
    QString m_key;
};
