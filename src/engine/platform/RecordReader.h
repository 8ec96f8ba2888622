#pragma once

// Only the declarations: the files that decode records need not compile the JSON library.
#include <nlohmann/json_fwd.hpp>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Reads the fields of one JSON record into typed values. A field that is absent keeps the caller's
// value; a field of the wrong type keeps it too and logs the file and field at fault. Never throws.
class RecordReader {
 public:
  RecordReader(const nlohmann::json& data, std::string context);

  bool Read(std::string_view field, int& out);
  bool Read(std::string_view field, float& out);
  bool Read(std::string_view field, double& out);
  bool Read(std::string_view field, bool& out);
  bool Read(std::string_view field, std::string& out);
  bool Read(std::string_view field, Vector3& out);
  bool Read(std::string_view field, Color& out);
  bool Read(std::string_view field, std::vector<int>& out);
  bool Read(std::string_view field, std::vector<float>& out);
  bool Read(std::string_view field, std::vector<std::string>& out);

  // An enumeration written either by member name or by its number.
  template <class E>
  bool ReadEnum(std::string_view field, E& out, std::initializer_list<std::pair<std::string_view, E>> names) {
    int number = 0;
    std::string text;
    switch (ReadNameOrNumber(field, text, number)) {
      case Token::Absent: return false;
      case Token::Number: out = static_cast<E>(number); return true;
      case Token::Name:
        for (const auto& [name, value] : names) {
          if (name == text) {
            out = value;
            return true;
          }
        }
        break;
      case Token::Other: break;
    }
    Fault(field, "expected one of the member names or a number");
    return false;
  }

  bool Has(std::string_view field) const { return Find(field) != nullptr; }
  // A nested object (an empty reader when absent or not an object).
  RecordReader Child(std::string_view field);
  // The objects of an array field.
  std::vector<RecordReader> Array(std::string_view field);

  // Reports a field the caller found invalid (out of range, unknown reference, ...).
  void Fault(std::string_view field, std::string_view problem);
  const std::string& context() const { return context_; }
  int faults() const { return *faults_; }
  const nlohmann::json& data() const { return data_; }

 private:
  enum class Token { Absent, Number, Name, Other };
  Token ReadNameOrNumber(std::string_view field, std::string& name, int& number) const;
  const nlohmann::json* Find(std::string_view field) const;
  template <class T, class Check>
  bool ReadList(std::string_view field, std::vector<T>& out, Check check, const char* expected);

  const nlohmann::json& data_;
  std::string context_;
  std::shared_ptr<int> faults_;
};

}  // namespace engine
