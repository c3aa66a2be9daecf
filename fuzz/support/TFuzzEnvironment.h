#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>

class TLibrary;

// What every fuzz target runs in, made once per process: a Qt core
// application, a fixed clock that moves one millisecond at each reading (so
// that record identifiers stay distinct and a replay meets the same dates),
// Qt's own messages silenced, and a private temporary folder (in memory
// when /dev/shm is there) that holds the per-user folders (XDG_*) and the
// program folder of each run. Nothing outside it is ever touched.
class TFuzzEnvironment
{
public:
    static TFuzzEnvironment &instance();

    // The program folder, emptied: every run starts from the same state.
    QString freshProgramFolder();
    // A folder beside the program folder, also emptied (shared files).
    QString freshSideFolder();
    // Writes bytes into a file; false when it could not be written.
    static bool writeFile(const QString &path, const QByteArray &bytes);
    static bool writeFile(const QString &path, const uint8_t *data, size_t size);
    // A file of the bundled example library (resources/example), read once.
    const QByteArray &exampleFile(const QString &name);

    // The bundled example library (books, authors, borrowers, loans), started
    // once in a folder of its own and shared by the runs that only read it.
    TLibrary &exampleLibrary();

    // The seed of the answers to questions for an input (see TFuzzInteraction):
    // its size, so that the answers change only when the size does.
    static quint32 answerSeed(size_t size) { return quint32(size); }

private:
    TFuzzEnvironment();
    static void emptyFolder(const QString &path);

    QString m_root;
    QString m_program;
    QString m_side;
    std::unique_ptr<TLibrary> m_example;
};
