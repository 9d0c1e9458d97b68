// Finding features by name: folding away case and diacritics, the ranking (where the name
// matches, the interface language, size, alphabet), one result per feature, and texts of any
// kind, valid UTF-8 or not, in a small fixture index and in the embedded one.

#include <QHash>
#include <QTest>
#include <string>
#include <vector>

#include "catalog/FeatureSearch.h"
#include "catalog/SearchFolding.h"
#include "resources/EmbeddedFeatureIndex.h"

namespace {

using kestrune::FeatureKind;
using kestrune::IndexedFeature;
using kestrune::Language;

// The length comes from the view, so a name needs no terminating zero.
QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Keeps the order of the matches, so one comparison with a list of names checks their ranking,
// their number and which name was chosen for each feature.
QStringList MatchedNames(const std::vector<kestrune::FeatureMatch>& matches) {
  QStringList names;
  for (const kestrune::FeatureMatch& match : matches) {
    names.append(Text(match.name));
  }
  return names;
}

// Names that begin with "mar" and names that hold it further on, in both languages, of
// different sizes, two of equal size, and one feature with three matching names.
const IndexedFeature kFixture[] = {
    {"Mars", "", "", "", FeatureKind::Crater, 0, 0, 50},
    {"Big Mare", "", "", "", FeatureKind::Crater, 0, 0, 500},
    {"Marea", "", "", "", FeatureKind::Crater, 0, 0, 5},
    {"Sinus Y", "Bay Y", "Zatoka Marzeń", "", FeatureKind::Sinus, 0, 0, 100},
    {"Quies Z", "Calm Sea", "Martwe Morze", "", FeatureKind::Mare, 0, 0, 20},
    {"Lab", "", "", "Marek (Marcus)", FeatureKind::Crater, 0, 0, 1},
    {"Marco", "", "", "", FeatureKind::Crater, 0, 0, 50},
    {"Marius", "Marius Sea", "Morze Mariusza", "", FeatureKind::Mare, 0, 0, 30},
    {"Quiet", "", "", "", FeatureKind::Crater, 0, 0, 900},
};

}  // namespace

// Lets QTest's data tables store a Language, since their columns hold Qt metatypes. The macro
// specialises a Qt template, so it has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(kestrune::Language)

class FeatureSearchTest : public QObject {
  Q_OBJECT

 private slots:
  // The columns are byte arrays and not QString, because a QString would already have replaced
  // malformed UTF-8 before the folding saw it.
  void folding_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("folded");
    QTest::newRow("ASCII upper case") << QByteArray("TYCHO Crater") << QByteArray("tycho crater");
    QTest::newRow("carons and acute") << QByteArray("Šafařík") << QByteArray("safarik");
    QTest::newRow("Polish letters") << QByteArray("Zatoka Łuny, Morze Przesileń, Ćma Żółw")
                                    << QByteArray("zatoka luny, morze przesilen, cma zolw");
    // Folding can turn one letter into two, so a position in the folded text is not a position in
    // the original: "Straße" has six letters, "strasse" seven.
    QTest::newRow("letters that become two")
        << QByteArray("Straße Æther Œuvre ĳ Þór") << QByteArray("strasse aether oeuvre ij thor");
    QTest::newRow("letters with strokes")
        << QByteArray("Øster Đak Ħal ł") << QByteArray("oster dak hal l");
    // Full Unicode lower-casing of İ gives an i followed by a combining dot; the folding must
    // leave the bare i.
    QTest::newRow("dotted and dotless i") << QByteArray("İı") << QByteArray("ii");
    QTest::newRow("Latin Extended-A") << QByteArray("Ščšžţųŕ ŸŽŢŲ") << QByteArray("scsztur yztu");
    // × (U+00D7) and ÷ (U+00F7) lie among the accented letters of Latin-1, so a table or range
    // over that block has to pass them through.
    QTest::newRow("signs stay") << QByteArray("2×3÷1") << QByteArray("2×3÷1");
    // The literal is split because a hex escape takes in every hex digit that follows: "\x8cafar"
    // would swallow the letters "afa". The input is S, U+030C, "afar", U+030C, i, U+0301, k, and
    // only the three marks disappear.
    QTest::newRow("combining marks dropped") << QByteArray(
                                                    "S\xcc\x8c"
                                                    "afar\xcc\x8c"
                                                    "i\xcc\x81k")
                                             << QByteArray("safarik");
    QTest::newRow("typographic apostrophe") << QByteArray("d’Alembert") << QByteArray("d'alembert");
    // The length of 8 is given because the text holds a zero byte, where a constructor that looks
    // for the terminator would stop after "Ty". The zero, the tab and the DEL all go, and the
    // letters around them close up.
    QTest::newRow("control characters dropped")
        << QByteArray("Ty\0ch\to\x7f", 8) << QByteArray("tycho");
    // Case is folded for Latin letters but not here: the capital Л stays a capital.
    QTest::newRow("other scripts unchanged") << QByteArray("Луна 月 🌕") << QByteArray("Луна 月 🌕");
    // An invalid byte becomes U+FFFD (EF BF BD in UTF-8) instead of being dropped, and decoding
    // resumes at the next byte, so the z survives.
    QTest::newRow("stray continuation byte")
        << QByteArray("a\x80z") << QByteArray("a\xef\xbf\xbdz");
    // C0 can never begin a valid sequence, which leaves AF as a stray continuation byte: two
    // errors, two replacement characters, and no "/" decoded from them.
    QTest::newRow("overlong slash")
        << QByteArray("\xc0\xaf") << QByteArray("\xef\xbf\xbd\xef\xbf\xbd");
    // After ED only 80 to 9F may follow, so A0 ends the sequence at once and each of the three
    // bytes is replaced by itself.
    QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80")
                               << QByteArray("\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd");
    // F4 may be followed by 8F at most; with 90 the value would pass U+10FFFF, so all four bytes
    // are replaced one by one.
    QTest::newRow("past U+10FFFF")
        << QByteArray("\xf4\x90\x80\x80")
        << QByteArray("\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd");
    // C5 announces a second byte that the view does not have. The folding must stop at the end of
    // the view and replace the lone lead byte.
    QTest::newRow("cut short at the end") << QByteArray("Ti\xc5") << QByteArray("ti\xef\xbf\xbd");
    QTest::newRow("empty") << QByteArray() << QByteArray();
  }
  // The view is built from pointer and size, so zero bytes inside the text reach the folding. The
  // results are compared as bytes, which tells apart strings that would look alike once decoded.
  void folding() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, folded);
    const std::string result = kestrune::FoldForSearch(std::string_view(text.data(), text.size()));
    QCOMPARE(QByteArray::fromStdString(result), folded);
  }

  // Every letter from U+00C0 to U+017F folds to its base letter as Unicode's compatibility
  // decomposition (Qt's own tables, not the folding's) gives it, lower case, its marks dropped;
  // the letters that Unicode does not decompose are written out by hand. The two signs stay.
  void latinLetters_data() {
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QByteArray>("folded");
    // These letters have no decomposition in Unicode, so the loop below could not derive a base
    // letter for them and would leave the expected text empty.
    const QHash<char32_t, QByteArray> withoutDecomposition = {
        {U'Æ', "ae"}, {U'æ', "ae"}, {U'Ð', "d"},  {U'ð', "d"}, {U'Ø', "o"}, {U'ø', "o"},
        {U'Þ', "th"}, {U'þ', "th"}, {U'ß', "ss"}, {U'Đ', "d"}, {U'đ', "d"}, {U'Ħ', "h"},
        {U'ħ', "h"},  {U'ı', "i"},  {U'ĸ', "k"},  {U'Ł', "l"}, {U'ł', "l"}, {U'Ŋ', "n"},
        {U'ŋ', "n"},  {U'Œ', "oe"}, {U'œ', "oe"}, {U'Ŧ', "t"}, {U'ŧ', "t"},
    };
    for (char32_t c = 0xC0; c <= 0x17F; ++c) {
      const QString letter = QString::fromUcs4(&c, 1);
      // A letter missing from the table gives an empty array, which is the signal below to derive
      // the expected text from the decomposition.
      QByteArray folded = withoutDecomposition.value(c);
      if (!QChar::isLetter(c)) {
        folded = letter.toUtf8();
      } else if (folded.isEmpty()) {
        // The compatibility form is needed, not the canonical one: ĳ splits into i and j, and ſ
        // becomes s, only under NFKD.
        for (const QChar part : letter.normalized(QString::NormalizationForm_KD)) {
          // Keeping only ASCII letters drops the marks: é decomposes to e and U+0301 and leaves
          // "e", while Ŀ gives L and a middle dot and leaves "l".
          if (part.unicode() < 0x80 && part.isLetter()) {
            folded += static_cast<char>(part.toLower().unicode());
          }
        }
      }
      QTest::addRow("U+%04X %s", static_cast<unsigned>(c), letter.toUtf8().constData())
          << letter << folded;
    }
  }
  void latinLetters() {
    QFETCH(QString, letter);
    QFETCH(QByteArray, folded);
    // Guards the table itself: a letter with neither a decomposition nor an entry by hand would
    // otherwise expect an empty text and pass if the folding lost it.
    QVERIFY(!folded.isEmpty());
    const QByteArray utf8 = letter.toUtf8();
    const std::string result = kestrune::FoldForSearch(std::string_view(utf8.data(), utf8.size()));
    QCOMPARE(QByteArray::fromStdString(result), folded);
  }

  // The order: names beginning with the text, then names holding it; within each, names of the
  // interface language (labels count as both), then bigger features, then the alphabet.
  void ranking_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<Language>("language");
    QTest::addColumn<int>("maxResults");
    QTest::addColumn<QStringList>("names");
    // Marco and Mars both measure 50 km, so the alphabet puts Marco first although the fixture
    // lists Mars earlier. Martwe Morze, a Polish name that begins with the text, still precedes
    // Big Mare at 500 km, because position counts before language and size.
    const QStringList english = {"Marco",          "Mars",         "Marius Sea", "Marea",
                                 "Marek (Marcus)", "Martwe Morze", "Big Mare",   "Zatoka Marzeń"};
    // Names without a Polish form rank here as the other language, so the label Marek (Marcus) at
    // 1 km comes before Marco at 50 km.
    const QStringList polish = {"Martwe Morze", "Marek (Marcus)", "Marco",         "Mars",
                                "Marius Sea",   "Marea",          "Zatoka Marzeń", "Big Mare"};
    QTest::newRow("English interface") << "mar" << Language::English << 12 << english;
    QTest::newRow("Polish interface") << "mar" << Language::Polish << 12 << polish;
    QTest::newRow("capitals and accents in the text")
        << "MÂR" << Language::English << 12 << english;
    // The limit must cut the finished ranking and not the scan of the index: the three kept are
    // the head of the full Polish list, not the first three matches in fixture order.
    QTest::newRow("at most three") << "mar" << Language::Polish << 3 << polish.mid(0, 3);
    QTest::newRow("none asked for") << "mar" << Language::English << 0 << QStringList();
    QTest::newRow("Polish name beginning with the text")
        << "morze" << Language::English << 12 << QStringList{"Morze Mariusza", "Martwe Morze"};
    // The text starts a word inside the label, after the parenthesis, and the whole label is
    // returned rather than the part that matched.
    QTest::newRow("name in parentheses")
        << "marcus" << Language::English << 12 << QStringList{"Marek (Marcus)"};
    QTest::newRow("no match") << "venus" << Language::English << 12 << QStringList();
  }
  void ranking() {
    QFETCH(QString, text);
    QFETCH(Language, language);
    QFETCH(int, maxResults);
    QFETCH(QStringList, names);
    const kestrune::FeatureSearchIndex index(kFixture);
    const QByteArray utf8 = text.toUtf8();
    const auto matches = kestrune::Search(index, std::string_view(utf8.data(), utf8.size()),
                                          language, static_cast<std::size_t>(maxResults));
    QCOMPARE(MatchedNames(matches), names);
  }

  void eachFeatureOnce() {
    const kestrune::FeatureSearchIndex index(kFixture);
    // All three names of Marius match: the IAU and English ones at the start, the Polish one
    // further on. The catalog's English name is shown, as the map labels it.
    const auto matches = kestrune::Search(index, "mariu", Language::Polish);
    // QCOMPARE leaves the function when it fails, so the lines below do not index an empty vector.
    QCOMPARE(matches.size(), std::size_t{1});
    // Compares addresses: a match points at the entry of the array the index was built over and
    // not at a copy, so that array must outlive the matches.
    QCOMPARE(matches[0].feature, &kFixture[7]);
    QCOMPARE(Text(matches[0].name), QString("Marius Sea"));
  }

  // Texts a search field may receive: none of them finds anything or fails.
  void oddTexts_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("only control characters") << QByteArray("\0\x01\x1f", 3);
    // Folds to an empty text. As an empty string is contained in every name, the search has to
    // treat this as no query, or it would match everything.
    QTest::newRow("only combining marks") << QByteArray("\xcc\x81\xcc\x8c");
    QTest::newRow("invalid bytes") << QByteArray("\xff\xfe\xfd");
    // The broken bytes become replacement characters and stay between "tyc" and "ho", so Tycho is
    // not found; a control character in the same place is dropped and does find it.
    QTest::newRow("name with a broken byte") << QByteArray("Tyc\xe2\x82ho");
    QTest::newRow("emoji") << QByteArray("🌕🌑");
    QTest::newRow("right-to-left text") << QByteArray("\xd7\x99\xd7\xa8\xd7\x97");
    QTest::newRow("one million letters") << QByteArray(1'000'000, 'a');
    // Each C3 is a lead byte with no continuation byte after it, so errors follow one another
    // through the whole text.
    QTest::newRow("long invalid text") << QByteArray(100'000, '\xc3');
  }
  void oddTexts() {
    QFETCH(QByteArray, text);
    const kestrune::FeatureSearchIndex index(kestrune::EmbeddedFeatureIndex());
    for (Language language : {Language::English, Language::Polish}) {
      QVERIFY(
          kestrune::Search(index, std::string_view(text.data(), text.size()), language).empty());
    }
  }

  // The embedded index: what a person would type, and the first feature and name found.
  void embedded_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("iauName");
    QTest::addColumn<QString>("name");
    QTest::newRow("without diacritics") << "safarik" << Language::English << "Šafařík"
                                        << "Šafařík";
    QTest::newRow("with other diacritics") << "ŠAFÁRÏK" << Language::Polish << "Šafařík"
                                           << "Šafařík";
    QTest::newRow("international name") << "copernicus" << Language::English << "Copernicus"
                                        << "Copernicus";
    // A label counts for both languages, so the Polish form is found under the English interface,
    // and the name returned is the label that matched, not the IAU name.
    QTest::newRow("Polish form") << "kopernik" << Language::English << "Copernicus"
                                 << "Kopernik (Copernicus)";
    QTest::newRow("English sea name") << "sea of cri" << Language::English << "Mare Crisium"
                                      << "Sea of Crisis";
    QTest::newRow("Polish sea name") << "morze przesilen" << Language::Polish << "Mare Crisium"
                                     << "Morze Przesileń";
    QTest::newRow("Latin sea name") << "mare crisium" << Language::Polish << "Mare Crisium"
                                    << "Mare Crisium";
    QTest::newRow("Polish bay name") << "zatoka luny" << Language::Polish << "Sinus Lunicus"
                                     << "Zatoka Łuny 2";
    // The name shown is the one that matched, even where it differs from the feature's IAU name.
    QTest::newRow("old spelling") << "ladau" << Language::English << "Landau"
                                  << "Ladau";
    QTest::newRow("Apollo site") << "apollo 11" << Language::English << "Statio Tranquillitatis"
                                 << "Apollo 11";
    QTest::newRow("biggest first") << "tycho" << Language::English << "Tycho"
                                   << "Tycho";
    QTest::newRow("typographic apostrophe") << "d’alemb" << Language::English << "d'Alembert"
                                            << "D'Alembert";
    QTest::newRow("control character inside") << "Tyc\x01ho" << Language::English << "Tycho"
                                              << "Tycho";
  }
  void embedded() {
    QFETCH(QString, text);
    QFETCH(Language, language);
    QFETCH(QString, iauName);
    QFETCH(QString, name);
    const kestrune::FeatureSearchIndex index(kestrune::EmbeddedFeatureIndex());
    const QByteArray utf8 = text.toUtf8();
    const auto matches =
        kestrune::Search(index, std::string_view(utf8.data(), utf8.size()), language);
    // Must come before the calls to front(), which is undefined on an empty vector; a failure here
    // ends the row.
    QVERIFY(!matches.empty());
    QCOMPARE(Text(matches.front().feature->iauName), iauName);
    QCOMPARE(Text(matches.front().name), name);
  }

  // "morze" lists the seas by their Polish names, biggest first, in either interface.
  void seasByPolishName() {
    const kestrune::FeatureSearchIndex index(kestrune::EmbeddedFeatureIndex());
    for (Language language : {Language::Polish, Language::English}) {
      const auto matches = kestrune::Search(index, "morze", language);
      // No limit is passed, so this pins the number of results the call gives by default.
      QCOMPARE(matches.size(), std::size_t{12});
      QCOMPARE(Text(matches.front().name), QString("Morze Zimna"));
      for (std::size_t i = 0; i < matches.size(); ++i) {
        QVERIFY2(Text(matches[i].name).startsWith("Morze "), qPrintable(Text(matches[i].name)));
        QCOMPARE(matches[i].feature->kind, FeatureKind::Mare);
        // The first match has no predecessor to compare with. Equal diameters are allowed, since
        // the alphabet then decides.
        if (i > 0) {
          QVERIFY(matches[i].feature->diameterKm <= matches[i - 1].feature->diameterKm);
        }
      }
    }
  }
};

QTEST_GUILESS_MAIN(FeatureSearchTest)
#include "test_feature_search.moc"
