#include <gtest/gtest.h>

#include "core/LanguageSetter.h"
#include "core/Sentences.h"
#include "core/SentencesReader.h"
#include "core/WorldFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/ui/Text.h"

namespace freekick {
namespace {

// Phrase 4 follows a blank line; phrase 5 has an empty first language.
constexpr const char* kPhrases =
    "title|Zero|Cero|Zero ca\r\n"
    "p1|One|Uno|U\n"
    "p2|Two#NL#lines|Dos#NL#líneas|D\n"
    "p3|Three|Tres|T\n"
    "\n"
    "p4|Four|Cuatro|Q\n"
    "p5||Only\n";

class SentencesReaderTest : public WorldFixture {
 protected:
  SentencesReader& Dictionary(bool withLanguageSetter = false) {
    engine::GameObject& object = world().CreateGameObject("Dictionary");
    if (withLanguageSetter) object.AddComponent<LanguageSetter>();
    return object.AddComponent<SentencesReader>();
  }
  void TearDown() override {
    engine::Device::OverrideLanguage(std::nullopt);
    WorldFixture::TearDown();
  }
};

TEST_F(SentencesReaderTest, PhrasesAreFoundByLineAmongTheNonEmptyLines) {
  WriteAsset("Languages/GameMessages.txt", kPhrases);
  SentencesReader& reader = Dictionary();
  struct Case {
    int id;
    int language;
    const char* text;
  };
  const Case cases[] = {
      {0, 1, "Zero"},   {0, 2, "Cero"},       {4, 1, "Four"},
      {4, 2, "Cuatro"}, {2, 1, "Two\nlines"}, {2, 2, "Dos\nlíneas"},
      {5, 1, "Only"},   {5, 2, "Unknown"},  // the empty column shifts "Only" to language 1
      {1, 3, "U"},      {1, 4, "Unknown"},    {1, 0, "Unknown"},  // column 0 is the label
      {6, 1, ""},       {-1, 1, ""},          {100, 2, ""},
  };
  engine::LogCapture log;
  Frames(1);
  ASSERT_TRUE(reader.dictLoaded);
  EXPECT_TRUE(log.Contains("File is loaded"));
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "phrase " << c.id << ", language " << c.language);
    EXPECT_EQ(reader.Translation(c.id, c.language), c.text);
  }
  // -1 is the current language, read from the preferences store on every call.
  EXPECT_EQ(reader.Translation(3, -1), "Three");
  engine::Preferences::SetInt("LanguageSelected", 2);
  EXPECT_EQ(reader.Translation(3, -1), "Tres");
}

TEST_F(SentencesReaderTest, LoadingOnceAnnouncesTheDictionaryAndItsLanguages) {
  WriteAsset("Languages/GameMessages.txt", kPhrases);
  int announced = 0;
  auto sub = SentencesReader::OnLoadDictionary.Add([&] { ++announced; });
  SentencesReader& reader = Dictionary();
  EXPECT_EQ(SentencesReader::instance, &reader);
  EXPECT_FALSE(reader.dictLoaded);
  EXPECT_TRUE(reader.gameObject().keptAcrossScenes());
  Frames(3);
  SentencesReader::OnLoadDictionary.Remove(sub);
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(reader.wordList.size(), 6u);
  // The first line has four columns: languages 1 to 3.
  EXPECT_EQ(reader.maxLanguageIndex, 3);

  engine::LogCapture log;
  reader.ChangeDefaultLanguage(3);
  EXPECT_EQ(engine::Preferences::GetInt("LanguageSelected", 1), 3);
  for (int refused : {4, 0, -1}) {
    reader.ChangeDefaultLanguage(refused);
    EXPECT_TRUE(log.Contains("El archivo de traducciones no contiene el idioma de indice " +
                             std::to_string(refused)));
    EXPECT_EQ(engine::Preferences::GetInt("LanguageSelected", 1), 3);
  }
}

// Without a phrase file the game goes on (the boot screen moves on when the dictionary is announced)
// and every text keeps the fallback it was built with.
TEST_F(SentencesReaderTest, WithoutThePhraseFileTheDictionaryIsAnnouncedAndTextsKeepTheirFallback) {
  int announced = 0;
  auto sub = SentencesReader::OnLoadDictionary.Add([&] { ++announced; });
  engine::LogCapture log;
  SentencesReader& reader = Dictionary();
  engine::GameObject& label = world().CreateGameObject("Label");
  engine::Text& text = label.AddComponent<engine::Text>();
  text.SetText("placeholder");
  label.AddComponent<Sentences>().idPhrase = 1;
  Frames(5);
  SentencesReader::OnLoadDictionary.Remove(sub);
  EXPECT_EQ(announced, 1);
  EXPECT_TRUE(reader.loadFailed);
  EXPECT_FALSE(reader.dictLoaded);
  EXPECT_TRUE(log.Contains("cannot be loaded"));
  EXPECT_EQ(text.text(), "placeholder");
  EXPECT_EQ(reader.Translation(1, -1), "");
  reader.ChangeDefaultLanguage(2);
  EXPECT_TRUE(log.Contains("No es posible cambiar el idioma. Diccionario no cargado."));
  EXPECT_FALSE(engine::Preferences::HasKey("LanguageSelected"));
}

TEST_F(SentencesReaderTest, TextsAreTranslatedOnceTheDictionaryIsReadyAndOnlyOnce) {
  WriteAsset("Languages/GameMessages.txt", kPhrases);
  engine::GameObject& label = world().CreateGameObject("Label");
  engine::Text& text = label.AddComponent<engine::Text>();
  label.AddComponent<Sentences>().idPhrase = 4;
  engine::GameObject& idle = world().CreateGameObject("Idle");
  engine::Text& idleText = idle.AddComponent<engine::Text>();
  idleText.SetText("authored");
  idle.AddComponent<Sentences>().work = false;

  Frames(3);  // no dictionary yet: the label waits
  EXPECT_EQ(text.text(), "");
  engine::Preferences::SetInt("LanguageSelected", 2);
  Dictionary();
  Frames(3);
  EXPECT_EQ(text.text(), "Cuatro");
  EXPECT_EQ(idleText.text(), "authored");

  // A later change of language is not followed.
  engine::Preferences::SetInt("LanguageSelected", 1);
  Frames(3);
  EXPECT_EQ(text.text(), "Cuatro");
}

TEST_F(SentencesReaderTest, SpanishAndCatalanDevicesGetLanguageTwoAtEveryStart) {
  WriteAsset("Languages/GameMessages.txt", kPhrases);
  // Start on an English device, then on a Catalan one, then on an English one again: the stored
  // language follows the device every time.
  using engine::SystemLanguage;
  for (auto [language, expected] :
       {std::pair{SystemLanguage::English, 1}, std::pair{SystemLanguage::Catalan, 2},
        std::pair{SystemLanguage::English, 1}, std::pair{SystemLanguage::Spanish, 2}}) {
    SCOPED_TRACE(static_cast<int>(language));
    engine::Device::OverrideLanguage(language);
    Restart();
    SentencesReader& reader = Dictionary(true);
    Frames(2);
    EXPECT_EQ(engine::Preferences::GetInt("LanguageSelected", -7), expected);
    EXPECT_EQ(reader.Translation(1, -1), expected == 2 ? "Uno" : "One");
  }
}

}  // namespace
}  // namespace freekick
