#pragma once

#include <array>
#include <unordered_map>

#include "engine/platform/locale.h"
#include "library/util/instance_behaviour.h"
#include "services/services.h"

namespace services {

/// Holds every translated text, from the files in content/language and from documents that other services
/// hand over, and answers in the device's language or else in English. The language is never stored.
class LanguageManager : public InstanceBehaviour<LanguageManager> {
 public:
  DECLARE_TYPE(LanguageManager, InstanceBehaviour);

  /// From "French_Play" to "Jouer". It only grows.
  using Table = std::unordered_map<std::string, std::string>;

  using enum DeviceLanguage;
  static constexpr std::array supportedLanguages{English,    Arabic,  French,  German,     Italian,
                                                 Portuguese, Russian, Spanish, Lithuanian, Danish,
                                                 Norwegian,  Swedish, Turkish, Indonesian};

  /// `used` receives the language of the answer. A key that is nowhere gives "???" and the key.
  std::string GetTextValue(const std::string& key, DeviceLanguage& used) const;
  DeviceLanguage GetLanguage() const { return m_Language; }

  /// Translates every localised component, inactive ones too; with `load`, reads the files again first.
  void ChangeLanguage(DeviceLanguage language, bool load);
  /// Goes on to the next of the supported languages.
  void ChangeLanguage();

  void LoadLanguage() { LoadLanguageStatic(m_Keys); }
  /// Adds a language document, which is percent-`encoded` or plain. False if it is none.
  bool Load_JsonFile(std::string_view json, bool encoded) { return Load_JsonFile(json, encoded, m_Keys); }

  /// Adds the built-in files, in the order of their names.
  static void LoadLanguageStatic(Table& table);
  static bool Load_JsonFile(std::string_view json, bool encoded, Table& table);
  /// False at the first faulty row; the rows before it stay loaded.
  static bool Load_CsvFile(std::string_view text, Table& table);
  /// An empty text is not stored, so that the key falls back to English.
  static void Load_JsonFileEntity(const std::string& language, const std::string& key,
                                  const std::string& text, Table& table);
  /// Null if the table has no such text.
  static const std::string* Find(const Table& table, DeviceLanguage language, const std::string& key);

  void OnCreate() override;

 private:
  /// Also mirrors the screens for a language that reads right to left.
  void SetLanguage(DeviceLanguage language);

  static constexpr DeviceLanguage m_DefaultLanguage = English;

  size_t m_LanguageTest = 0;
  DeviceLanguage m_Language = Unknown;
  Table m_Keys;
};

}  // namespace services
