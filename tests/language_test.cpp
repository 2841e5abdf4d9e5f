// The window's languages: a Text made below the window shown in the DJ's language and locale.
#include "app/language.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QLocale>
#include <QTranslator>
#include <map>

#include "commands/messages.h"

namespace quarnelle {
namespace {

// A catalogue of a few German sentences; a plural has one form for one and one for many.
class GermanCatalogue : public QTranslator {
public:
    // A QTranslator that has loaded no file calls itself empty, and Qt does not install an empty
    // one. This one has its sentences in code and must say otherwise.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int n) const override {
        // A null string tells Qt that this translator has nothing for the text, so texts of other
        // contexts are left to the source.
        if (QByteArray(context) != kTextContext) return {};
        static const std::map<QByteArray, QString> one{{"%Ln tracks", "%Ln Titel"}};
        static const std::map<QByteArray, QString> many{
            {"%Ln tracks", "%Ln Titel"},
            {"the backup of %1 holds %2", "die Sicherung von %1 enthält %2"},
            {"%n of %1 keep their markers", "%n von %1 behalten ihre Marker"}};
        static const std::map<QByteArray, QString> singular{
            {"%n of %1 keep their markers", "%n von %1 behält seine Marker"}};
        // The singular is used only where the table has one. With n = 1 "%n of %1 keep their
        // markers" gives "behält", while "%Ln tracks" falls through to the general table.
        const auto& forms = n == 1 && singular.count(source) ? singular : many;
        const auto found = forms.find(source);
        // Null, not the source text, marks a sentence as missing.
        return found == forms.end() ? QString() : found->second;
    }
};

struct LanguageTest : ::testing::Test {
    // The language belongs to the whole process, so a test that left German on would change the
    // texts of those after it.
    void TearDown() override { use_language("en"); }
};

TEST_F(LanguageTest, TheLanguagesAreNamedInThemselvesEnglishFirst) {
    QStringList codes;
    for (const Language& language : languages()) codes << language.code;
    EXPECT_EQ(codes, QStringList({"en", "de", "fr", "es", "it", "ja", "pt_BR"}));
    EXPECT_EQ(languages()[5].name, QString::fromUtf8("日本語"));
}

TEST_F(LanguageTest, EveryLanguageOfTheMenuHasItsCatalogueBuiltIn) {
    for (const Language& language : languages()) {
        use_language(language.code);
        EXPECT_EQ(current_language(), language.code);
    }
    // "nl" is not on the menu and falls back to English, so a code that came back as itself in the
    // loop was really accepted.
    use_language("nl");
    EXPECT_EQ(current_language(), "en");
}

TEST_F(LanguageTest, TheSystemsFirstLanguageThatTheWindowSpeaksIsTaken) {
    // The system's list is in order of preference. For {"nl-NL", "fr-CA"} Dutch is passed over and
    // French taken without regard to its region; Portuguese of any region listed here gives
    // "pt_BR". English counts as a match, so {"en-GB", "de"} stays English, and a list without a
    // match gives English too.
    const struct {
        QStringList system;
        QString taken;
    } cases[] = {
        {{"de-DE", "en-US"}, "de"}, {{"pt-BR"}, "pt_BR"}, {{"pt-PT"}, "pt_BR"}, {{"nl-NL", "fr-CA"}, "fr"},
        {{"en-GB", "de"}, "en"},    {{"nl"}, "en"},       {{}, "en"},           {{"ja-JP"}, "ja"},
    };
    for (const auto& c : cases) EXPECT_EQ(system_language(c.system), c.taken) << c.system.join(",").toStdString();
}

TEST_F(LanguageTest, ATextIsShownInTheCataloguesSentenceWithTheLocalesNumbers) {
    // The count is a Text inside a Text, so it has to be translated on its own before it goes into
    // the outer sentence.
    const Text backup(QT_TRANSLATE_NOOP("quarnelle", "the backup of %1 holds %2"),
                      {"/m/collection.nml", messages::tracks_text(1978)});
    // The plural sentence is the catalogue's key even for a count of 1; the English singular
    // beside it is for the untranslated text.
    const Text kept = Text::plural(QT_TRANSLATE_N_NOOP("quarnelle", "%n of %1 keep their markers"),
                                   "%n of %1 keeps its markers", 1, {"die Playlist"});
    // The values are kept as number, size and moment, not as finished strings, so that they can
    // take the locale's form when shown.
    const Text untranslated(QT_TRANSLATE_NOOP("quarnelle", "%L1 entries, %2, made %3"),
                            {12345, ByteSize{396568371}, Moment{2026, 12, 31, 19, 4, 8}});

    // English is the companion's text, byte for byte.
    use_language("en");
    for (const Text& text : {backup, kept, untranslated}) EXPECT_EQ(shown(text).toStdString(), text.english());

    // The catalogue is handed over with its ownership and is used for "de" in this test.
    use_language("de", std::make_unique<GermanCatalogue>());
    EXPECT_EQ(current_language(), "de");
    EXPECT_EQ(shown(backup), QString::fromUtf8("die Sicherung von /m/collection.nml enthält 1.978 Titel"));
    EXPECT_EQ(shown(kept), QString::fromUtf8("1 von die Playlist behält seine Marker"));
    // The second value is itself "%1" and must come out untouched: a value already put in is not
    // searched for placeholders again.
    EXPECT_EQ(shown(Text::joined("%1:\n%2", {backup, "%1"})),
              QString::fromUtf8("die Sicherung von /m/collection.nml enthält 1.978 Titel:\n%1"));
    // A sentence the catalogue lacks is the English one, its values still in the locale's form.
    const QLocale german("de");
    // Size and date are worked out with QLocale, as their German form comes from Qt's locale data;
    // only the grouped 12.345 is written out.
    EXPECT_EQ(shown(untranslated),
              QString("12.345 entries, %1, made %2")
                  .arg(german.formattedDataSize(396568371, 1, QLocale::DataSizeTraditionalFormat),
                       german.toString(QDateTime(QDate(2026, 12, 31), QTime(19, 4, 8)), QLocale::ShortFormat)));
    // The default locale follows the language, so "de" alone gives "de_DE".
    EXPECT_EQ(QLocale().name(), "de_DE");
}

}  // namespace
}  // namespace quarnelle
