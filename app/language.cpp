/*
 * Chooses the window's language, installs its translators and turns texts into the strings the
 * widgets show. At start, start_language takes the saved code or the best match among the system's
 * languages; use_language loads that catalogue and hands it to its overload, which replaces the
 * shared Spoken state, the default locale and the installed translators. Installing or removing a
 * translator makes Qt announce a LanguageChange, on which the widgets registered with
 * follow_language set their texts again. shown reads the same state.
 */
#include "app/language.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTime>
#include <QTranslator>
#include <QWidget>
#include <algorithm>
#include <climits>
#include <cmath>

#include "app/app_testing.h"

namespace quarnelle {
namespace {

// What the window speaks now. The translators belong to the application; these are the ones it
// installed last, removed when another language comes.
struct Spoken {
    // English is the source language: it has this code and both pointers null.
    QString code = "en";
    QTranslator* catalogue = nullptr;
    QTranslator* qt = nullptr;
};

Spoken& spoken() {
    static Spoken state;
    return state;
}

// The catalogues are built into the program (qt_add_translations); Qt's own stand beside the
// program where it brings its Qt along (Windows, macOS), else in the system's Qt.
QString catalogue_file(const QString& code) { return ":/i18n/quarnelle_" + code + ".qm"; }

// The first folder with a match wins. QTranslator::load also shortens the name at its underscores,
// so "qtbase_pt_BR" may be met by a "qtbase_pt.qm" in the same folder before the next folder is
// tried.
bool load_qt_translations(QTranslator& translator, const QString& code) {
    const QString program = QCoreApplication::applicationDirPath();
    for (const QString& folder : {program + "/translations", program + "/../Resources/translations",
                                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)}) {
        if (translator.load("qtbase_" + code, folder)) return true;
    }
    return false;
}

// Swaps the translator in one slot of Spoken; a null `next` just empties the slot. The old one is
// removed before it is deleted, so that Qt holds no pointer to a dead translator.
void replace_translator(QTranslator*& installed, std::unique_ptr<QTranslator> next) {
    if (installed != nullptr) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
        installed = nullptr;
    }
    if (next == nullptr) return;
    installed = next.release();
    // The application owns it from here on; the slot keeps a plain pointer so that the next swap
    // can delete it earlier.
    installed->setParent(QCoreApplication::instance());
    QCoreApplication::installTranslator(installed);
}

// The forms of a language other than English: the catalogue's sentences, the locale's numbers,
// sizes and dates.
class LocaleForms final : public TextForms {
public:
    LocaleForms(const QTranslator* catalogue, const QLocale& locale) : catalogue_(catalogue), locale_(locale) {}

    // Returns an empty string without a catalogue, and also when a loaded catalogue has no entry
    // for the source.
    std::string sentence(const Text& text) const override {
        if (catalogue_ == nullptr) return {};
        // -1 means a text without plural forms. A count above INT_MAX is held at INT_MAX, as a
        // plain cast could turn it negative and pick a wrong form.
        const int n = text.is_plural() ? static_cast<int>(std::min<uint64_t>(text.count(), INT_MAX)) : -1;
        // The translator's own sentence, its %n still in it: the count is written as the values are.
        return catalogue_->translate(kTextContext, text.source(), nullptr, n).toStdString();
    }
    std::string number(uint64_t n, bool grouped) const override {
        // Grouped, 1234567 becomes "1.234.567" in German; ungrouped, the digits stay bare in every
        // language.
        return grouped ? locale_.toString(static_cast<qulonglong>(n)).toStdString() : std::to_string(n);
    }
    std::string size(ByteSize size) const override {
        constexpr uint64_t kMegabyte = uint64_t{1} << 20;
        // Whole kilobytes, rounded up, below a megabyte, as in English.
        if (size.bytes < kMegabyte) {
            // 1500 bytes give (1500 + 1023) / 1024 = 2 kilobytes. An empty file gives 0, which is
            // raised to 1 below. The product with 1024 is a whole number of kilobytes, so no
            // decimals are needed.
            const uint64_t kilobytes = (size.bytes + 1023) / 1024;
            return locale_
                .formattedDataSize(static_cast<qint64>(std::max<uint64_t>(kilobytes, 1)) * 1024, 0,
                                   QLocale::DataSizeTraditionalFormat)
                .toStdString();
        }
        return locale_.formattedDataSize(static_cast<qint64>(size.bytes), 1, QLocale::DataSizeTraditionalFormat)
            .toStdString();
    }
    std::string moment(const Moment& when) const override {
        const QDateTime at(QDate(when.year, when.month, when.day), QTime(when.hour, when.minute, when.second));
        return locale_.toString(at, QLocale::ShortFormat).toStdString();
    }

private:
    const QTranslator* catalogue_;
    QLocale locale_;
};

// Sets a widget's texts again when its language changes: a widget hands QEvent::LanguageChange on
// to its children.
class LanguageFollower final : public QObject {
public:
    // Being a child of `owner`, it receives the events the widget hands on and dies with it, so
    // `set_texts` may capture the owner.
    LanguageFollower(QWidget* owner, std::function<void()> set_texts) : QObject(owner), set_(std::move(set_texts)) {}
    bool event(QEvent* event) override {
        if (event->type() == QEvent::LanguageChange) set_();
        return QObject::event(event);
    }

private:
    std::function<void()> set_;
};

// Each line of every text a little longer: its English and a tail of letters.
class LongerCatalogue final : public QTranslator {
public:
    LongerCatalogue(QChar letter, double longer) : letter_(letter), longer_(longer) {}
    // Nothing is loaded from a file, so the base class would answer true, and Qt announces no
    // language change for an empty translator.
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override {
        if (source == nullptr || *source == '\0') return {};
        QStringList lines = QString::fromUtf8(source).split('\n');
        for (QString& line : lines) {
            // A letter of Japanese is about as wide as two of Latin.
            const double wide = letter_.unicode() >= 0x2E80 ? 2.0 : 1.0;
            // With longer_ at 1.5, a line of 20 characters gets 20 * 0.5 = 10 letters of Latin, or
            // 5 of Japanese. Empty lines stay empty, and a factor of 1 or less adds nothing.
            const auto extra =
                static_cast<qsizetype>(std::lround(static_cast<double>(line.size()) * (longer_ - 1.0) / wide));
            if (!line.isEmpty() && extra > 0) line += ' ' + QString(extra, letter_);
        }
        return lines.join('\n');
    }

private:
    QChar letter_;
    double longer_;
};

// Compares whole codes exactly: "pt_BR" is offered, "pt" is not.
bool offered(const QString& code) {
    return std::any_of(languages().begin(), languages().end(),
                       [&](const Language& language) { return language.code == code; });
}

}  // namespace

// The codes also name the catalogue files and the locales. Order counts: system_language falls
// back to the first entry of the same language. The list is built once, so references to its
// entries stay valid.
const std::vector<Language>& languages() {
    static const std::vector<Language> all{
        {"en", "English"},
        {"de", "Deutsch"},
        {"fr", "Français"},
        {"es", "Español"},
        {"it", "Italiano"},
        {"ja", "日本語"},
        {"pt_BR", "Português (Brasil)"},
    };
    return all;
}

QString current_language() { return spoken().code; }

// Goes through the system's languages in their order of preference. "de-AT" becomes "de_AT", has
// no exact match and falls back to "de"; "pt-PT" ends at "pt_BR". A language not offered at all
// passes the turn to the next wish, and English is the last resort.
QString system_language(const QStringList& system) {
    for (QString wanted : system) {
        wanted.replace('-', '_');
        const QString language = wanted.section('_', 0, 0);
        // Only remembered at first, since an exact match further down the list takes precedence.
        const Language* same_language = nullptr;
        for (const Language& offered : languages()) {
            if (offered.code.compare(wanted, Qt::CaseInsensitive) == 0) return offered.code;
            if (same_language == nullptr && offered.code.section('_', 0, 0).compare(language, Qt::CaseInsensitive) == 0)
                same_language = &offered;
        }
        if (same_language != nullptr) return same_language->code;
    }
    return "en";
}

// A saved code counts only while it is offered; otherwise the system's languages decide.
QString start_language(const Settings& settings) {
    QString chosen = QString::fromStdString(settings.get(setting::kLanguage).value_or(""));
    if (offered(chosen)) return chosen;
    return system_language(QLocale::system().uiLanguages());
}

// Stores the choice and leaves the window as it is; use_language makes the change visible.
bool remember_language(SettingsStore& settings, const QString& code) {
    return settings.change([&](Settings& s) { s.set(setting::kLanguage, code.toStdString()); });
}

std::unique_ptr<QTranslator> longer_catalogue(const QString& code, double longer) {
    return std::make_unique<LongerCatalogue>(code == "ja" ? QChar(u'語') : QChar(u'ä'), longer);
}

// Sets the texts once right away, which must come before the move empties `set_texts`. A widget
// may be given several followers, and each runs at a change.
void follow_language(QWidget* owner, std::function<void()> set_texts) {
    set_texts();
    new LanguageFollower(owner, std::move(set_texts));
}

// A catalogue that is missing or fails to load leads to English, so current_language may differ
// from the code asked for.
void use_language(const QString& code) {
    std::unique_ptr<QTranslator> catalogue;
    if (code != "en" && QFile::exists(catalogue_file(code))) {
        catalogue = std::make_unique<QTranslator>();
        if (!catalogue->load(catalogue_file(code))) catalogue.reset();
    }
    const QString spoken_code = catalogue ? code : QString("en");
    use_language(spoken_code, std::move(catalogue));
}

void use_language(const QString& code, std::unique_ptr<QTranslator> catalogue) {
    Spoken& now = spoken();
    const bool english = catalogue == nullptr || code == "en";
    if (english) catalogue.reset();
    std::unique_ptr<QTranslator> qt;
    if (!english) {
        qt = std::make_unique<QTranslator>();
        if (!load_qt_translations(*qt, code)) qt.reset();
    }
    // The code and the default locale are set before the translators, whose replacement announces
    // the change to code that may read them.
    now.code = english ? QString("en") : code;
    QLocale::setDefault(QLocale(english ? QString("en_US") : code));
    // Qt asks the translator installed last first, so the program's catalogue goes in after Qt's
    // own and takes precedence over it.
    replace_translator(now.qt, std::move(qt));
    replace_translator(now.catalogue, std::move(catalogue));
}

QString shown(const Text& text) {
    const Spoken& now = spoken();
    if (now.catalogue == nullptr) return QString::fromStdString(text.english());
    // QLocale() is the default locale set by use_language, so numbers and dates match the
    // catalogue.
    return QString::fromStdString(text.write(LocaleForms(now.catalogue, QLocale())));
}

QString shown(std::string_view english) {
    // The length is passed along because a string_view need not end in a null character.
    return QString::fromUtf8(english.data(), static_cast<qsizetype>(english.size()));
}

}  // namespace quarnelle
