#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>
#include <QStringView>

// Writes a native file: every line encoded in Windows-1252 (TAnsiCodec),
// scrambled (TLineScrambler) and ended by CR LF. The new content goes to a
// temporary file beside the target, which replaces the target only when
// commit() succeeds: a crash, a kill or a full disk leaves the previous file
// whole.
class TNativeFileWriter
{
public:
    explicit TNativeFileWriter(const QString &path);
    ~TNativeFileWriter();

    bool open();
    void writeLine(QStringView text);
    void writeLine(const QString &text) { writeLine(QStringView(text)); }
    void writeLine(qint64 number);
    // Plain bytes, already in the file's code page.
    void writeRawLine(QByteArrayView plain);
    // Writes what is left and puts the file in place. False on any error,
    // in which case the previous file is untouched.
    bool commit();
    // Drops everything written; the previous file is untouched.
    void cancel();
    QString errorString() const;

private:
    // Room for n more bytes at the end of the buffer, writing out what it
    // holds first when they would not fit.
    unsigned char *room(qsizetype n);
    // Keeps what was written up to end, a pointer given by room(), and
    // writes the buffer out once it is full enough.
    void commitTo(const unsigned char *end);
    void flushBuffer();

    QSaveFile m_file;
    // Scrambled lines waiting to be written: the first m_used bytes.
    QByteArray m_out;
    qsizetype m_used = 0;
    QString m_error;
};
