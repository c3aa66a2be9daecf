#pragma once

#include <cstddef>
#include <cstdint>

// The mutation of a native file (book, author, loan, borrower file) for the
// fuzzing engine. Every line of these files is scrambled with a running key,
// so a change of one byte garbles the rest of its line: mutating the bytes
// as they are would almost never make a line the reader understands. Most
// mutations are therefore made on the plain lines (unscrambled, mutated by
// the engine, scrambled again); one in eight works on the raw bytes, to
// reach the line cutting and the unscrambling themselves. The inputs stay
// real files: a corpus entry or a crash is a file the program could be given.
//
// Only in fuzzing builds (it calls the engine's LLVMFuzzerMutate). A target
// of a native file writes TOMARY_NATIVE_FILE_MUTATOR once, inside
// #ifdef TOMARY_FUZZ_ENGINE.
namespace TNativeMutator {
size_t mutate(uint8_t *data, size_t size, size_t maxSize, unsigned int seed);
}

#define TOMARY_NATIVE_FILE_MUTATOR                                                                        \
    extern "C" size_t LLVMFuzzerCustomMutator(uint8_t *data, size_t size, size_t maxSize, unsigned int seed) \
    {                                                                                                      \
        return TNativeMutator::mutate(data, size, maxSize, seed);                                          \
    }
