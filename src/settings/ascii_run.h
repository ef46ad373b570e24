#pragma once
// Copying the plain ASCII of a UTF-16 text to bytes, the bulk of every page's conversion. Inline,
// with its limits fixed at compile time: each caller's loop then has the test built in, which a
// call per run and limits in registers made a third slower.

#include <QtGlobal>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The number of units at the start of in[0, size) that are ASCII, not below lowest and neither stop
// nor otherStop, copied to out as bytes. Eight units at a time.
template <char16_t lowest, char16_t stop, char16_t otherStop>
inline qsizetype copyAsciiRun(const char16_t* in, qsizetype size, char* out) {
    qsizetype done = 0;
#if defined(__SSE2__)
    const __m128i nonAscii = _mm_set1_epi16(static_cast<short>(0xFF80));
    const __m128i zero = _mm_setzero_si128();
    for (; done + 8 <= size; done += 8) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + done));
        __m128i stopped = _mm_or_si128(_mm_cmpeq_epi16(units, _mm_set1_epi16(static_cast<short>(stop))),
                                       _mm_cmpeq_epi16(units, _mm_set1_epi16(static_cast<short>(otherStop))));
        // A signed comparison is right for the units that pass the ASCII test.
        if constexpr (lowest > 0)
            stopped =
                _mm_or_si128(stopped, _mm_cmplt_epi16(units, _mm_set1_epi16(static_cast<short>(lowest))));
        const __m128i plain =
            _mm_andnot_si128(stopped, _mm_cmpeq_epi16(_mm_and_si128(units, nonAscii), zero));
        if (_mm_movemask_epi8(plain) != 0xFFFF)
            break;
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + done), _mm_packus_epi16(units, units));
    }
#endif
    for (; done < size && in[done] < 0x80 && in[done] >= lowest && in[done] != stop && in[done] != otherStop;
         ++done)
        out[done] = static_cast<char>(in[done]);
    return done;
}
