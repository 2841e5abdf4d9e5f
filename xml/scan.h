#pragma once
// Skipping the plain bytes of a run, sixteen at a time where the processor allows it: the
// readers and the writer look at most bytes of a document only to find that nothing in them
// needs a second look. Private to the XML layer.

#include <cstddef>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define QUARNELLE_SCAN_SSE2 1
#if defined(_MSC_VER)
#include <intrin.h>
#endif
#endif

namespace quarnelle::xml::detail {

#ifdef QUARNELLE_SCAN_SSE2
// The index of the lowest set bit of a mask that has one.
inline unsigned lowest_bit(unsigned mask) {
#if defined(_MSC_VER)
    unsigned long index = 0;
    _BitScanForward(&index, mask);
    return static_cast<unsigned>(index);
#else
    return static_cast<unsigned>(__builtin_ctz(mask));
#endif
}
#endif

// Which bytes below 0x20 or above 0x7F stop a run as well as the four given ones.
enum class Stops {
    controls,           // 0x00–0x1F
    controls_and_high,  // 0x00–0x1F and 0x80–0xFF
};

// The first byte in [p, end) that is one of `a`…`d` or in the range of `stops`; `end` when none
// is.
template <Stops stops>
inline const char* find_stop(const char* p, const char* end, char a, char b, char c, char d) {
#ifdef QUARNELLE_SCAN_SSE2
    const __m128i va = _mm_set1_epi8(a);
    const __m128i vb = _mm_set1_epi8(b);
    const __m128i vc = _mm_set1_epi8(c);
    const __m128i vd = _mm_set1_epi8(d);
    while (end - p >= 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        __m128i m = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(x, va), _mm_cmpeq_epi8(x, vb)),
                                 _mm_or_si128(_mm_cmpeq_epi8(x, vc), _mm_cmpeq_epi8(x, vd)));
        if constexpr (stops == Stops::controls_and_high) {
            // As signed bytes, 0x80–0xFF are negative: below 0x20 with the controls.
            m = _mm_or_si128(m, _mm_cmplt_epi8(x, _mm_set1_epi8(0x20)));
        } else {
            // Shifted by 0x80, the controls alone stand below 0x20 - 0x80.
            m = _mm_or_si128(m, _mm_cmplt_epi8(_mm_xor_si128(x, _mm_set1_epi8(static_cast<char>(0x80))),
                                               _mm_set1_epi8(static_cast<char>(0xA0))));
        }
        const int mask = _mm_movemask_epi8(m);
        if (mask != 0) return p + lowest_bit(static_cast<unsigned>(mask));
        p += 16;
    }
#endif
    for (; p < end; ++p) {
        const auto u = static_cast<unsigned char>(*p);
        if (*p == a || *p == b || *p == c || *p == d || u < 0x20) return p;
        if (stops == Stops::controls_and_high && u >= 0x80) return p;
    }
    return end;
}

// The first byte in [p, end) that is not an ASCII letter, digit, "_", "-" or ".": where a plain
// name ends.
inline const char* skip_plain_name(const char* p, const char* end) {
#ifdef QUARNELLE_SCAN_SSE2
    while (end - p >= 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        // As signed bytes, 0x80–0xFF are negative and fall outside every range.
        const __m128i lower = _mm_or_si128(x, _mm_set1_epi8(0x20));
        const __m128i letter =
            _mm_and_si128(_mm_cmpgt_epi8(lower, _mm_set1_epi8('a' - 1)), _mm_cmplt_epi8(lower, _mm_set1_epi8('z' + 1)));
        // "-", ".", "/" and the digits stand together; "/" is taken out again.
        const __m128i digit_dash_dot = _mm_andnot_si128(
            _mm_cmpeq_epi8(x, _mm_set1_epi8('/')),
            _mm_and_si128(_mm_cmpgt_epi8(x, _mm_set1_epi8('-' - 1)), _mm_cmplt_epi8(x, _mm_set1_epi8('9' + 1))));
        const __m128i ok = _mm_or_si128(_mm_or_si128(letter, digit_dash_dot), _mm_cmpeq_epi8(x, _mm_set1_epi8('_')));
        const unsigned stops = ~static_cast<unsigned>(_mm_movemask_epi8(ok)) & 0xFFFFu;
        if (stops != 0) return p + lowest_bit(stops);
        p += 16;
    }
#endif
    for (; p < end; ++p) {
        const auto u = static_cast<unsigned char>(*p);
        const bool letter = (u | 0x20) >= 'a' && (u | 0x20) <= 'z';
        if (!letter && u != '_' && !(u >= '-' && u <= '9' && u != '/')) return p;
    }
    return end;
}

}  // namespace quarnelle::xml::detail
