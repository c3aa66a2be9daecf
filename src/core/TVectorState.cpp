/*
 * Clears the upper halves of the 256-bit vector registers, only on x86-64 processors that report
 * AVX; elsewhere a no-op.
 */
#include "TVectorState.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>

namespace {

__attribute__((target("avx"))) void zeroUpper() noexcept
{
    _mm256_zeroupper();
}

bool hasAvx() noexcept
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx");
}

} // namespace

void TVectorState::clearUpper() noexcept
{
    // CPU support is checked once, on the first call, and cached.
    static const bool avx = hasAvx();
    if (avx)
        zeroUpper();
}

#else

void TVectorState::clearUpper() noexcept
{}

#endif
