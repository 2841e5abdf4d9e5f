#pragma once
// Skipping the plain bytes of a run, sixteen at a time where the processor allows it: the
// readers and the writer look at most bytes of a document only to find that nothing in them
// needs a second look. Private to the XML layer.

#include <cstddef>
#include <cstring>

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

#ifdef QUARNELLE_SCAN_SSE2
// The bytes of `x` that are one of `a`…`d` or in the range of `stops`, one bit each.
template <Stops stops>
inline unsigned stop_mask(__m128i x, char a, char b, char c, char d) {
    __m128i m = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(x, _mm_set1_epi8(a)), _mm_cmpeq_epi8(x, _mm_set1_epi8(b))),
                             _mm_or_si128(_mm_cmpeq_epi8(x, _mm_set1_epi8(c)), _mm_cmpeq_epi8(x, _mm_set1_epi8(d))));
    if constexpr (stops == Stops::controls_and_high) {
        // As signed bytes, 0x80–0xFF are negative: below 0x20 with the controls.
        m = _mm_or_si128(m, _mm_cmplt_epi8(x, _mm_set1_epi8(0x20)));
    } else {
        // Shifted by 0x80, the controls alone stand below 0x20 - 0x80.
        m = _mm_or_si128(m, _mm_cmplt_epi8(_mm_xor_si128(x, _mm_set1_epi8(static_cast<char>(0x80))),
                                           _mm_set1_epi8(static_cast<char>(0xA0))));
    }
    return static_cast<unsigned>(_mm_movemask_epi8(m));
}
#endif

template <Stops stops>
inline bool is_stop(char byte, char a, char b, char c, char d) {
    const auto u = static_cast<unsigned char>(byte);
    return byte == a || byte == b || byte == c || byte == d || u < 0x20 ||
           (stops == Stops::controls_and_high && u >= 0x80);
}

// The first byte in [p, end) that is one of `a`…`d` or in the range of `stops`; `end` when none
// is.
template <Stops stops>
inline const char* find_stop(const char* p, const char* end, char a, char b, char c, char d) {
#ifdef QUARNELLE_SCAN_SSE2
    while (end - p >= 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const unsigned mask = stop_mask<stops>(x, a, b, c, d);
        if (mask != 0) return p + lowest_bit(mask);
        p += 16;
    }
#endif
    for (; p < end; ++p) {
        if (is_stop<stops>(*p, a, b, c, d)) return p;
    }
    return end;
}

// True when one of the `n` bytes at `p`, 0 < n <= 16, is one of `a`…`d` or in the range of
// `stops`: most values a writer escapes are this short, and two loads that may overlap look at
// all of them at once, without reading a byte outside them.
template <Stops stops>
inline bool short_run_stops(const char* p, size_t n, char a, char b, char c, char d) {
#ifdef QUARNELLE_SCAN_SSE2
    if (n >= 8) {
        const __m128i x = _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)),
                                             _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + n - 8)));
        return stop_mask<stops>(x, a, b, c, d) != 0;
    }
    if (n >= 4) {
        int head = 0;
        int tail = 0;
        std::memcpy(&head, p, 4);
        std::memcpy(&tail, p + n - 4, 4);
        // Eight bytes of the sixteen are the run's; the zeros above them would stop it.
        const __m128i x = _mm_unpacklo_epi32(_mm_cvtsi32_si128(head), _mm_cvtsi32_si128(tail));
        return (stop_mask<stops>(x, a, b, c, d) & 0xFFu) != 0;
    }
#endif
    for (const char* const end = p + n; p < end; ++p) {
        if (is_stop<stops>(*p, a, b, c, d)) return true;
    }
    return false;
}

// The first byte in [p, end) that is not an ASCII letter, digit, "_", "-" or ".": where a plain
// name ends.
inline const char* skip_plain_name(const char* p, const char* end) {
#ifdef QUARNELLE_SCAN_SSE2
    while (end - p >= 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        // A byte is in a range [lo, lo + n) when, moved so that lo stands at -128, it stands below
        // -128 + n as a signed byte: one addition and one comparison a range.
        const auto in_range = [](__m128i v, char lo, int n) {
            return _mm_cmplt_epi8(_mm_add_epi8(v, _mm_set1_epi8(static_cast<char>(-128 - lo))),
                                  _mm_set1_epi8(static_cast<char>(-128 + n)));
        };
        // Letters in either case ("| 0x20" makes them small); "-", ".", "/" and the digits stand
        // together, and "/" is taken out again.
        const __m128i letter = in_range(_mm_or_si128(x, _mm_set1_epi8(0x20)), 'a', 26);
        const __m128i digit_dash_dot = _mm_andnot_si128(_mm_cmpeq_epi8(x, _mm_set1_epi8('/')), in_range(x, '-', 13));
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
