#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>

class TConfiguration;
class TFuzzInteraction;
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
    // A program folder of its own that a first start (default answers) has
    // configured once for the whole process: a start there reads its
    // "Tomary.ini" instead of asking the first-run questions. Never emptied:
    // a target that reads a file there overwrites it at each input.
    QString configuredProgramFolder();
    // A folder beside the program folder, also emptied (shared files).
    QString freshSideFolder();
    // That folder as it is.
    QString sideFolder() const { return m_side; }
    // Writes bytes into a file; false when it could not be written.
    static bool writeFile(const QString &path, const QByteArray &bytes);
    static bool writeFile(const QString &path, const uint8_t *data, size_t size);
    // A configuration as an import meets it in an empty library of the
    // folder: the book file named there, no lock, authors and borrowers
    // created as the imported records name them.
    static void prepareImport(TConfiguration &config, const QString &folder, const QString &bookFile);
    // A file of the bundled example library (resources/example), read once.
    const QByteArray &exampleFile(const QString &name);

    // A library started once per process in configuredProgramFolder(), for
    // the inputs that are only read: its questions are answered from
    // answerSeed (see TFuzzInteraction). A target resets what its reading
    // touches, so that each input meets the same state.
    TLibrary &readingLibrary(quint32 answerSeed);

    // The bundled example library (books, authors, borrowers, loans), started
    // once in a folder of its own and shared by the runs that only read it.
    TLibrary &exampleLibrary();

    // Whether an input goes on from the reading to the save and the reading
    // of what was saved (the round trip), or stops after the reading: one
    // input in RoundTripShare, chosen from its bytes, so a replay of the same
    // input takes the same way. The replay tests run every input both ways
    // (setWay), so the way a fault was found on is always replayed.
    static constexpr quint32 RoundTripShare = 32;
    static bool roundTrip(const uint8_t *data, size_t size);
    enum class Way { FromBytes, ReadOnly, RoundTrip };
    static void setWay(Way way) { s_way = way; }

    // The seed of the answers to questions for an input (see TFuzzInteraction):
    // its size, so that the answers change only when the size does.
    static quint32 answerSeed(size_t size) { return quint32(size); }

private:
    TFuzzEnvironment();
    static void emptyFolder(const QString &path);

    QString m_root;
    QString m_program;
    QString m_side;
    QString m_configured;
    std::unique_ptr<TLibrary> m_example;
    std::unique_ptr<TFuzzInteraction> m_readingInteraction;
    std::unique_ptr<TLibrary> m_reading;
    static inline Way s_way = Way::FromBytes;
};
