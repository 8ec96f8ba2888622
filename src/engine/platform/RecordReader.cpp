/*
 * Decodes one JSON object field by field, leaving the caller's value in place when a field is
 * missing or unfit. The Read overloads look a field up with Find, check its type, and either
 * assign and return true or report through Fault and return false. Child and Array hand out
 * readers for nested objects that share the parent's fault counter, so the count on any of them
 * covers the whole tree. Readers refer to the JSON without copying it, so the document must
 * outlive them.
 */
#include "engine/platform/RecordReader.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Static because readers keep a reference to it after the constructor or Child returns.
const nlohmann::json& EmptyObject() {
  static const nlohmann::json empty = nlohmann::json::object();
  return empty;
}
}  // namespace

// Data that is not an object is replaced by the empty one without a fault, so each field then
// reads as absent.
RecordReader::RecordReader(const nlohmann::json& data, std::string context)
    : data_(data.is_object() ? data : EmptyObject()), context_(std::move(context)), faults_(std::make_shared<int>(0)) {}

// Only sorts the field by kind and logs nothing; ReadEnum decides what is a fault, since only it
// knows the member names.
RecordReader::Token RecordReader::ReadNameOrNumber(std::string_view field, std::string& name,
                                                   int& number) const {
  const nlohmann::json* v = Find(field);
  if (!v) return Token::Absent;
  if (v->is_number_integer()) {
    number = v->get<int>();
    return Token::Number;
  }
  if (v->is_string()) {
    name = v->get<std::string>();
    return Token::Name;
  }
  return Token::Other;
}

const nlohmann::json* RecordReader::Find(std::string_view field) const {
  auto it = data_.find(std::string(field));
  // An explicit null counts as absent: the default stays and no fault is logged.
  if (it == data_.end() || it->is_null()) return nullptr;
  return &*it;
}

void RecordReader::Fault(std::string_view field, std::string_view problem) {
  // Increments the shared int, not the pointer, so parents and children see the same total.
  ++*faults_;
  Log::Warningf("{}: field \"{}\": {}", context_, field, problem);
}

bool RecordReader::Read(std::string_view field, int& out) {
  const nlohmann::json* v = Find(field);
  if (!v) return false;
  if (v->is_number_integer()) {
    // Read at 64 bits first, so 3000000000 is reported as out of range instead of being cut down
    // to an int.
    const auto wide = v->get<long long>();
    if (wide >= INT32_MIN && wide <= INT32_MAX) {
      out = static_cast<int>(wide);
      return true;
    }
    Fault(field, "integer out of range");
    return false;
  }
  if (v->is_number_float() && v->get<double>() == static_cast<double>(static_cast<long long>(v->get<double>()))) {
    out = static_cast<int>(v->get<double>());
    return true;
  }
  Fault(field, "expected an integer");
  return false;
}

bool RecordReader::Read(std::string_view field, float& out) {
  // Goes through the double overload, which does the type check and the fault report; out is
  // written only on success.
  double d = out;
  if (!Read(field, d)) return false;
  out = static_cast<float>(d);
  return true;
}

bool RecordReader::Read(std::string_view field, double& out) {
  const nlohmann::json* v = Find(field);
  if (!v) return false;
  if (v->is_number()) {
    out = v->get<double>();
    return true;
  }
  Fault(field, "expected a number");
  return false;
}

bool RecordReader::Read(std::string_view field, bool& out) {
  const nlohmann::json* v = Find(field);
  if (!v) return false;
  if (v->is_boolean()) {
    out = v->get<bool>();
    return true;
  }
  Fault(field, "expected true or false");
  return false;
}

bool RecordReader::Read(std::string_view field, std::string& out) {
  const nlohmann::json* v = Find(field);
  if (!v) return false;
  if (v->is_string()) {
    out = v->get<std::string>();
    return true;
  }
  Fault(field, "expected a text");
  return false;
}

bool RecordReader::Read(std::string_view field, Vector3& out) {
  std::vector<float> xyz;
  // ReadList has already reported a field that is not a list of numbers, so only the length is
  // left to check here.
  if (!Read(field, xyz)) return false;
  if (xyz.size() != 3) {
    Fault(field, "expected three numbers");
    return false;
  }
  out = {xyz[0], xyz[1], xyz[2]};
  return true;
}

bool RecordReader::Read(std::string_view field, Color& out) {
  std::vector<float> rgba;
  if (!Read(field, rgba)) return false;
  if (rgba.size() != 3 && rgba.size() != 4) {
    Fault(field, "expected three or four numbers");
    return false;
  }
  // Alpha defaults to opaque: [0.2, 0.4, 0.6] gives an alpha of 1.
  out = {rgba[0], rgba[1], rgba[2], rgba.size() == 4 ? rgba[3] : 1.0f};
  return true;
}

// Defined in this source file, so its instantiations have to be here too; the list overloads below
// are its callers.
template <class T, class Check>
bool RecordReader::ReadList(std::string_view field, std::vector<T>& out, Check check, const char* expected) {
  const nlohmann::json* v = Find(field);
  if (!v) return false;
  if (!v->is_array()) {
    Fault(field, std::string("expected a list of ") + expected);
    return false;
  }
  // Collected apart from out, so [1, "a"] read as integers faults at the second element and leaves
  // the caller's list whole. An empty list is valid and does replace it.
  std::vector<T> values;
  for (const auto& e : *v) {
    if (!check(e)) {
      Fault(field, std::string("expected a list of ") + expected);
      return false;
    }
    values.push_back(e.template get<T>());
  }
  out = std::move(values);
  return true;
}

bool RecordReader::Read(std::string_view field, std::vector<int>& out) {
  return ReadList(field, out, [](const nlohmann::json& e) { return e.is_number_integer(); }, "integers");
}
bool RecordReader::Read(std::string_view field, std::vector<float>& out) {
  return ReadList(field, out, [](const nlohmann::json& e) { return e.is_number(); }, "numbers");
}
bool RecordReader::Read(std::string_view field, std::vector<std::string>& out) {
  return ReadList(field, out, [](const nlohmann::json& e) { return e.is_string(); }, "texts");
}

RecordReader RecordReader::Child(std::string_view field) {
  const nlohmann::json* v = Find(field);
  // Absent or mistyped fields still give a usable reader, so callers can read on and keep their
  // defaults. The path grows with each level: "goal" under "level" logs as "level.goal".
  RecordReader child(v && v->is_object() ? *v : EmptyObject(), context_ + "." + std::string(field));
  // Replaces the counter the constructor just made; without this, faults inside the child would
  // not reach the parent's count.
  child.faults_ = faults_;
  // Logged under this reader's context, because the fault lies in its field and not inside the
  // child.
  if (v && !v->is_object()) Fault(field, "expected an object");
  return child;
}

std::vector<RecordReader> RecordReader::Array(std::string_view field) {
  std::vector<RecordReader> out;
  const nlohmann::json* v = Find(field);
  if (!v) return out;
  if (!v->is_array()) {
    Fault(field, "expected a list");
    return out;
  }
  for (size_t i = 0; i < v->size(); ++i) {
    const nlohmann::json& e = (*v)[i];
    if (!e.is_object()) {
      Fault(field, "expected a list of objects");
      // One bad element costs only itself. The index is the position in the source list, so [{},
      // 5, {}] yields two readers, labelled [0] and [2].
      continue;
    }
    RecordReader r(e, context_ + "." + std::string(field) + "[" + std::to_string(i) + "]");
    r.faults_ = faults_;
    out.push_back(std::move(r));
  }
  return out;
}

}  // namespace engine
