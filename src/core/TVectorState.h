#pragma once

// Qt 6.4's hash of texts, on processors with 256-bit AES instructions (VAES),
// returns with the upper halves of the vector registers still in use. Until
// something clears them, every plain SSE instruction that follows (Qt's own
// text code as much as ours) pays for them on Intel processors: a batch job
// run right after a table of texts was used went about 60 % slower, and the
// start of the program on a large library about 20 %.
//
// Loops that look texts up in a QHash or QSet once per record, and the batch
// jobs before their loop, call clearUpper() after the look-up. It costs
// a few cycles; on processors without AVX it does nothing.
namespace TVectorState {

void clearUpper() noexcept;

} // namespace TVectorState
