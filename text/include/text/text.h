#pragma once
// A text the DJ reads, made where Qt is not: its English source sentence, marked for the
// catalogue where it is written, and the values it names. The companion writes it in English
// (english()); the window writes it in the DJ's language, the values in the locale's form.
//
//   Text(QT_TRANSLATE_NOOP("quarnelle", "the fixed file %1 holds %L2 entries"), {path, entries})
//   Text::plural(QT_TRANSLATE_N_NOOP("quarnelle", "%Ln tracks"), "%Ln track", count)
//
// In a source, %1 … %9 stand for the values in the order given, %n for the count of a plural;
// %L1 … %L9 and %Ln write a number with its digits grouped ("1,978" in English), %1 and %n write
// the digits alone. Any other % stays as it is, and a value's own text is never read for marks.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

// lupdate reads these marks; without Qt they only hand the source on (Qt's own are the same).
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
#ifndef QT_TRANSLATE_N_NOOP
#define QT_TRANSLATE_N_NOOP(scope, x) x
#endif

namespace quarnelle {

// The catalogue's context of every text made below the window.
inline constexpr const char* kTextContext = "quarnelle";

// A file's size: "10 KB" below a megabyte, "378.2 MB" from there on, in English.
struct ByteSize {
    uint64_t bytes = 0;
    bool operator==(const ByteSize&) const = default;
};

// A moment of the local clock: "2026-12-31 19:04:08" in English.
struct Moment {
    int year = 0;
    int month = 0;  // 1 to 12
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    bool operator==(const Moment&) const = default;
};

class Text;

// How a front end writes a text: the sentence it puts in place of a source, and each kind of value.
class TextForms {
public:
    virtual ~TextForms() = default;
    // The sentence for `text`'s source (a plural's form chosen for its count); "" for none, and the
    // English source is written.
    virtual std::string sentence(const Text& text) const = 0;
    virtual std::string number(uint64_t n, bool grouped) const = 0;
    virtual std::string size(ByteSize size) const = 0;
    virtual std::string moment(const Moment& when) const = 0;
};

class Text {
public:
    // One value a source names: a text written as it is (a path, a name, the system's own error),
    // a number, a size, a moment, or a text of its own, written in the same language.
    class Value {
    public:
        Value(std::string s) : v_(std::move(s)) {}
        Value(std::string_view s) : v_(std::string(s)) {}
        Value(const char* s) : v_(std::string(s)) {}
        template <class N, std::enable_if_t<
                               std::is_integral_v<N> && !std::is_same_v<N, bool> && !std::is_same_v<N, char>, int> = 0>
        Value(N n) : v_(static_cast<uint64_t>(n)) {}
        Value(ByteSize s) : v_(s) {}
        Value(const Moment& m) : v_(m) {}
        Value(Text t) : v_(std::make_shared<const Text>(std::move(t))) {}

        std::string write(const TextForms& forms, bool grouped) const {
            if (const auto* s = std::get_if<std::string>(&v_)) return *s;
            if (const auto* n = std::get_if<uint64_t>(&v_)) return forms.number(*n, grouped);
            if (const auto* b = std::get_if<ByteSize>(&v_)) return forms.size(*b);
            if (const auto* m = std::get_if<Moment>(&v_)) return forms.moment(*m);
            return std::get<std::shared_ptr<const Text>>(v_)->write(forms);
        }
        bool operator==(const Value& other) const {
            const auto* mine = std::get_if<std::shared_ptr<const Text>>(&v_);
            const auto* theirs = std::get_if<std::shared_ptr<const Text>>(&other.v_);
            if (mine && theirs) return **mine == **theirs;
            return v_ == other.v_;
        }

    private:
        std::variant<std::string, uint64_t, ByteSize, Moment, std::shared_ptr<const Text>> v_;
    };

    // No text at all: english() is "".
    Text() = default;
    // `source`: a sentence marked with QT_TRANSLATE_NOOP("quarnelle", …), which outlives the text.
    explicit Text(const char* source, std::initializer_list<Value> values = {}) : source_(source), values_(values) {}
    Text(const char* source, std::vector<Value> values) : source_(source), values_(std::move(values)) {}

    // A sentence whose form follows `count`: `source` is the English for many, marked with
    // QT_TRANSLATE_N_NOOP("quarnelle", …), `english_one` the English for one.
    static Text plural(const char* source, const char* english_one, uint64_t count,
                       std::initializer_list<Value> values = {}) {
        Text text(source, values);
        text.english_one_ = english_one;
        text.count_ = count;
        text.counted_ = true;
        return text;
    }

    // A text that is not translated: the system's own words, a name, a line the DJ typed.
    static Text verbatim(std::string text) { return joined(kVerbatim, {Value(std::move(text))}); }
    // Texts put together by a pattern that is the same in every language and not in the catalogue
    // ("%1\n%2", "%1: %2"): each value still in the language it is shown in.
    static Text joined(const char* pattern, std::vector<Value> values) {
        Text text(pattern, std::move(values));
        text.translated_ = false;
        return text;
    }

    bool empty() const { return source_ == nullptr || english().empty(); }
    // The English source as marked; nullptr for no text.
    const char* source() const { return source_; }
    // False for a verbatim or a joined text: its pattern is not in the catalogue.
    bool is_translated() const { return translated_; }
    bool is_plural() const { return counted_; }
    // The count that chooses a plural's form (0 for any other text).
    uint64_t count() const { return count_; }
    const std::vector<Value>& values() const { return values_; }

    // The text as the companion writes it, and as every English text has always read.
    std::string english() const;
    // The text with the sentences and the values' forms of `forms`.
    std::string write(const TextForms& forms) const {
        if (source_ == nullptr) return {};
        std::string sentence = translated_ ? forms.sentence(*this) : std::string();
        if (sentence.empty()) sentence = english_sentence();
        return fill(sentence, forms);
    }

    // The English sentence before its values: the source, or for one the English for one.
    std::string english_sentence() const {
        if (source_ == nullptr) return {};
        return counted_ && count_ == 1 && english_one_ != nullptr ? english_one_ : source_;
    }

    bool operator==(const Text& other) const {
        const auto same = [](const char* a, const char* b) {
            return a == b || (a != nullptr && b != nullptr && std::string_view(a) == std::string_view(b));
        };
        return same(source_, other.source_) && same(english_one_, other.english_one_) && count_ == other.count_ &&
               counted_ == other.counted_ && translated_ == other.translated_ && values_ == other.values_;
    }

private:
    static constexpr const char* kVerbatim = "%1";

    // `sentence` with each mark replaced by its value in `forms`.
    std::string fill(std::string_view sentence, const TextForms& forms) const {
        std::string out;
        out.reserve(sentence.size());
        for (size_t i = 0; i < sentence.size(); ++i) {
            const char c = sentence[i];
            if (c != '%' || i + 1 >= sentence.size()) {
                out += c;
                continue;
            }
            size_t at = i + 1;
            const bool grouped = sentence[at] == 'L' && at + 1 < sentence.size();
            if (grouped) ++at;
            const char mark = sentence[at];
            if (mark == 'n' && counted_) {
                out += forms.number(count_, grouped);
            } else if (mark >= '1' && mark <= '9' && static_cast<size_t>(mark - '1') < values_.size()) {
                out += values_[static_cast<size_t>(mark - '1')].write(forms, grouped);
            } else {
                out += c;
                continue;
            }
            i = at;
        }
        return out;
    }

    const char* source_ = nullptr;
    const char* english_one_ = nullptr;
    uint64_t count_ = 0;
    bool counted_ = false;
    bool translated_ = true;
    std::vector<Value> values_;
};

// The forms of every English text: no translation, "1,978" with commas, "378.2 MB",
// "2026-12-31 19:04:08".
class EnglishForms : public TextForms {
public:
    std::string sentence(const Text&) const override { return {}; }
    std::string number(uint64_t n, bool grouped) const override {
        const std::string digits = std::to_string(n);
        if (!grouped) return digits;
        std::string text;
        for (size_t i = 0; i < digits.size(); ++i) {
            if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
            text += digits[i];
        }
        return text;
    }
    std::string size(ByteSize size) const override {
        constexpr uint64_t kMegabyte = uint64_t{1} << 20;
        if (size.bytes < kMegabyte) return std::to_string((size.bytes + 1023) / 1024) + " KB";
        // One decimal, rounded as printf's "%.1f" rounds the exact quotient: to the nearer tenth,
        // a tie to the even one.
        const uint64_t rest = size.bytes % kMegabyte * 10;
        uint64_t tenths = size.bytes / kMegabyte * 10 + rest / kMegabyte;
        const uint64_t beyond = rest % kMegabyte;
        if (beyond > kMegabyte / 2 || (beyond == kMegabyte / 2 && tenths % 2 == 1)) ++tenths;
        return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " MB";
    }
    std::string moment(const Moment& when) const override {
        const auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
        std::string year = std::to_string(when.year);
        while (year.size() < 4) year.insert(year.begin(), '0');
        return year + "-" + two(when.month) + "-" + two(when.day) + " " + two(when.hour) + ":" + two(when.minute) +
               ":" + two(when.second);
    }
};

inline std::string Text::english() const { return write(EnglishForms{}); }

}  // namespace quarnelle
