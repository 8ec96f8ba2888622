/*
 * Runs a line-based script against the game: it feeds input, advances frames, sets and checks
 * named values, and prints each outcome as one line of JSON. Run splits a line into words and
 * hands them to Execute, which handles the built-in commands itself and looks up others in a table
 * that game code fills. Queries, commands and the locator live in process-wide tables shared by
 * all runners, while the line count and failure flag belong to one runner. A script error stops
 * the run at once; a failed expectation is recorded and the script goes on. Game time moves only
 * through Frames, so input must be fed before the frame that should see it.
 */
#include "app/ScenarioRunner.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iostream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/platform/App.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"

namespace freekick {
namespace {

// The newest live runner. Each one remembers its predecessor, so runners nest and must be
// destroyed in the reverse order of their making.
ScenarioRunner* g_current = nullptr;

std::map<std::string, ScenarioRunner::Query>& Queries() {
  // Created on first use, so code may register before a runner exists and without regard to the
  // order of static initialisation.
  static std::map<std::string, ScenarioRunner::Query> q;
  return q;
}
std::map<std::string, ScenarioRunner::Command>& Commands() {
  static std::map<std::string, ScenarioRunner::Command> c;
  return c;
}
ScenarioRunner::Locator& TheLocator() {
  // Stays empty until SetLocator is called, which is why `tap NAME` tests it before calling it.
  static ScenarioRunner::Locator l;
  return l;
}

std::optional<double> ParseNumber(const std::string& s) {
  if (s.empty()) return std::nullopt;
  double v = 0;
  const char* end = s.data() + s.size();
  auto [ptr, ec] = std::from_chars(s.data(), end, v);
  // The whole word must be a finite number: `1e3` passes, while `5s`, `+5` and `inf` do not.
  if (ec != std::errc() || ptr != end || !std::isfinite(v)) return std::nullopt;
  return v;
}

// A whole number of frames a command may run.
std::optional<int> ParseFrames(const std::string& s) {
  const auto v = ParseNumber(s);
  // Compared as a double first, so the cast below cannot overflow; `3e1` is accepted as 30 and
  // `2.5` is refused.
  if (!v || *v < 0 || *v > ScenarioRunner::kMaxFramesPerCommand || *v != std::floor(*v)) return std::nullopt;
  return static_cast<int>(*v);
}

std::optional<double> ParseSeconds(const std::string& s) {
  const auto v = ParseNumber(s);
  if (!v || *v < 0 || *v > ScenarioRunner::kMaxSecondsPerCommand) return std::nullopt;
  return v;
}

// Screen fractions; a little outside the screen is allowed, for a swipe that leaves it.
std::optional<double> ParseFraction(const std::string& s) {
  const auto v = ParseNumber(s);
  if (!v || *v < -1.0 || *v > 2.0) return std::nullopt;
  return v;
}

// Whether every byte sequence is well-formed UTF-8.
bool IsUtf8(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The top bits of the first byte give the sequence length: 0xC3 shifted right by 5 is 6, so
    // two bytes. A continuation byte in first place matches no pattern and gives 0.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    // Refuses a sequence cut off by the end of the text before the loop below could read past it.
    if (n == 0 || i + n > s.size()) return false;
    for (size_t k = 1; k < n; ++k) {
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    }
    i += n;
  }
  return true;
}

// Expect accepts only these words as operators, so Compare's last `return false` is not reached
// from there.
const std::vector<std::string> kOps = {"==", "!=", "<=", ">=", "<", ">", "contains"};

bool IsFlag(const std::string& s) {
  auto lower = s;
  // tolower needs an unsigned char value; a negative char would be undefined behaviour.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower == "true" || lower == "false";
}

bool SameFlag(const std::string& a, const std::string& b) {
  // The first letter tells t from f, which is enough only because the caller has run IsFlag on
  // both texts; neither may be empty.
  return std::tolower(static_cast<unsigned char>(a[0])) == std::tolower(static_cast<unsigned char>(b[0]));
}

// Tries the readings in a fixed order: substring, flag, number, then plain text. The kind is
// judged from the two values and not from the query, so the same query may compare differently
// with another expected value.
bool Compare(const std::string& actual, const std::string& op, const std::string& expected) {
  if (op == "contains") return actual.find(expected) != std::string::npos;
  // Flags read True/False; a scenario may write them in any case.
  if ((op == "==" || op == "!=") && IsFlag(actual) && IsFlag(expected)) {
    return SameFlag(actual, expected) == (op == "==");
  }
  const auto a = ParseNumber(actual);
  const auto e = ParseNumber(expected);
  // Both sides must be numbers. `10 < 9` is false here, but `10 < 9a` falls through to the text
  // comparison and is true, since '1' sorts before '9'.
  if (a && e) {
    // The tolerance grows with the expected value: 0.001 for 1000, but never below 0.000001. The
    // ordering operators below use none.
    if (op == "==") return std::fabs(*a - *e) <= 1e-6 * std::max(1.0, std::fabs(*e));
    if (op == "!=") return std::fabs(*a - *e) > 1e-6 * std::max(1.0, std::fabs(*e));
    if (op == "<") return *a < *e;
    if (op == "<=") return *a <= *e;
    if (op == ">") return *a > *e;
    if (op == ">=") return *a >= *e;
  }
  if (op == "==") return actual == expected;
  if (op == "!=") return actual != expected;
  if (op == "<") return actual < expected;
  if (op == "<=") return actual <= expected;
  if (op == ">") return actual > expected;
  if (op == ">=") return actual >= expected;
  return false;
}

// Joins the words from `from` up to but not including `to`, cut at the end of the list; an empty
// range gives an empty text.
std::string Join(const std::vector<std::string>& words, size_t from, size_t to = SIZE_MAX) {
  std::string out;
  for (size_t i = from; i < std::min(to, words.size()); ++i) {
    if (i > from) out += ' ';
    out += words[i];
  }
  return out;
}

std::string ArgumentsUsage(size_t arity) {
  std::string out;
  for (size_t i = 0; i < arity; ++i) out += " ARGUMENT";
  return out;
}

// The built-in queries: the ones every scene answers. The UI's own `visible`, registered before any
// runner exists, wins over the built-in one.
void RegisterBuiltins() {
  static bool done = false;
  // Done once per process, so a later runner does not put the built-in `scene` back over a
  // replacement registered since.
  if (done) return;
  done = true;
  ScenarioRunner::RegisterQuery("scene", {false, [](const std::string&) -> std::optional<std::string> {
                                            return engine::SceneManager::activeSceneName();
                                          }, {}});
  // try_emplace leaves an existing entry alone, where RegisterQuery would overwrite it.
  Queries().try_emplace(
      "visible", ScenarioRunner::Query{true, [](const std::string& name) -> std::optional<std::string> {
                                         engine::World* w = engine::World::Current();
                                         return (w && w->Find(name)) ? "true" : "false";
                                       }, {}});
}

}  // namespace

// Splits on spaces and tabs outside quotes. Quotes are dropped but may sit inside a word, so a"b
// c"d is the single word `ab cd`; an unclosed quote takes the rest of the line.
std::vector<std::string> SplitScenarioLine(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  bool quoted = false, any = false;
  for (char ch : line) {
    if (ch == '"') {
      quoted = !quoted;
      // Marks a word as begun even if nothing is between the quotes, so "" yields an empty word
      // and does not vanish.
      any = true;
    } else if (!quoted && (ch == ' ' || ch == '\t' || ch == '\r')) {
      if (any) words.push_back(word);
      word.clear();
      any = false;
    } else if (!quoted && ch == '#') {
      // An unquoted # starts a comment even within a word: `ab#c` gives `ab`.
      break;
    } else {
      word += ch;
      any = true;
    }
  }
  if (any) words.push_back(word);
  return words;
}

// Takes apart what Join put together for a query with several arguments. Only the last may hold
// spaces: "a b c" with a count of 2 gives `a` and `b c`. With too few spaces the result is shorter
// than count, so callers must check its size.
std::vector<std::string> QueryArguments(const std::string& joined, int count) {
  std::vector<std::string> words;
  size_t from = 0;
  for (int i = 1; i < count; ++i) {
    const size_t space = joined.find(' ', from);
    if (space == std::string::npos) break;
    words.push_back(joined.substr(from, space - from));
    from = space + 1;
  }
  words.push_back(joined.substr(from));
  return words;
}

ScenarioRunner::ScenarioRunner(engine::App& app, std::ostream& out, std::ostream& err)
    : app_(app), out_(out), err_(err), previous_(g_current) {
  // previous_ was taken from g_current in the initialiser list, before this line overwrites it.
  g_current = this;
  RegisterBuiltins();
  // The listener captures `this`, so the subscription must not outlive the runner.
  sceneSubscription_ = app_.world().sceneLoaded.Add([this](const std::string& name) {
    Emit({{"event", "scene"}, {"name", name}});
  });
}

ScenarioRunner::~ScenarioRunner() {
  // A runner that is no longer the newest leaves the pointer alone, so it does not displace the
  // one made after it.
  if (g_current == this) g_current = previous_;
}

ScenarioRunner* ScenarioRunner::Current() { return g_current; }

// A later registration under the same name replaces the earlier one.
void ScenarioRunner::RegisterQuery(const std::string& name, Query query) { Queries()[name] = std::move(query); }
void ScenarioRunner::RegisterCommand(const std::string& name, Command command) {
  Commands()[name] = std::move(command);
}
void ScenarioRunner::SetLocator(Locator locator) { TheLocator() = std::move(locator); }
const std::map<std::string, ScenarioRunner::Query>& ScenarioRunner::queries() { return Queries(); }

// Texts from the game or the script may hold any bytes; a byte that is not UTF-8 is printed as U+FFFD
// so every line stays valid JSON.
void ScenarioRunner::Emit(const nlohmann::ordered_json& event) {
  // An indent of -1 keeps the event on a single line, and std::endl flushes it so that a reader
  // sees it at once.
  out_ << event.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << std::endl;
}

void ScenarioRunner::Frames(int count) {
  for (int i = 0; i < count; ++i) app_.RunFrame();
}

void ScenarioRunner::WaitSeconds(double seconds) {
  // Time is counted at 60 frames a second and rounded to the nearest frame: 0.15 seconds is 9
  // frames.
  Frames(static_cast<int>(std::lround(std::clamp(seconds, 0.0, kMaxSecondsPerCommand) * 60.0)));
}

engine::Vector2 ScenarioRunner::ToPixels(double fx, double fy) const {
  return {static_cast<float>(fx * engine::Screen::width()), static_cast<float>(fy * engine::Screen::height())};
}

void ScenarioRunner::Tap(engine::Vector2 pixels) {
  engine::Input::FeedPointer(true, pixels);
  // Press and release each get a frame of their own; fed together, the second would follow before
  // the game had run with the first.
  Frames(1);
  engine::Input::FeedPointer(false, pixels);
  Frames(1);
}

void ScenarioRunner::Swipe(engine::Vector2 from, engine::Vector2 to, double seconds) {
  const int steps =
      std::max(1, static_cast<int>(std::lround(std::clamp(seconds, 0.0, kMaxSecondsPerCommand) * 60.0)));
  engine::Input::FeedPointer(true, from);
  Frames(1);
  for (int i = 1; i <= steps; ++i) {
    // Starts at 1 / steps and ends at 1, so the pointer is at the end point for a frame before it
    // is lifted. The default swipe takes 9 steps and 11 frames in all.
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    engine::Input::FeedPointer(true, from + (to - from) * t);
    Frames(1);
  }
  engine::Input::FeedPointer(false, to);
  Frames(1);
}

// Returns 0 when everything held, 1 when an expectation failed and 2 when a script error ended the
// run early.
int ScenarioRunner::Run(std::istream& script) {
  std::string text;
  while (std::getline(script, text)) {
    // Counted before blank and comment lines are skipped, so reported numbers match the script.
    ++line_;
    const auto tokens = SplitScenarioLine(text);
    if (tokens.empty()) continue;
    std::string error;
    if (!IsUtf8(text)) {
      error = "not UTF-8 text";
    } else {
      // A handler that throws is a script error too, never an abort.
      try {
        error = Execute(tokens);
      } catch (const std::exception& e) {
        error = std::string("failed: ") + e.what();
      }
    }
    if (!error.empty()) {
      Emit({{"event", "error"}, {"line", line_}, {"command", tokens[0]}, {"message", error}});
      err_ << "line " << line_ << ": " << error << std::endl;
      return 2;
    }
  }
  return failed_ ? 1 : 0;
}

// An empty text means success; anything else is the message of a script error. Built-in names are
// tested before the command table, so a registered command cannot replace one of them.
std::string ScenarioRunner::Execute(const std::vector<std::string>& t) {
  const std::string& cmd = t[0];
  auto number = [&](size_t i) { return i < t.size() ? ParseNumber(t[i]) : std::nullopt; };
  if (cmd == "scene") {
    if (t.size() != 2) return "usage: scene NAME";
    // Checked first so that a mistyped name becomes a script error before a load is requested.
    if (!engine::SceneManager::Lookup(t[1])) return "no scene named \"" + t[1] + "\"";
    engine::SceneManager::LoadScene(t[1]);
    Frames(2);  // the load happens at the end of the first frame; the second runs Start
    return {};
  }
  if (cmd == "wait") {
    if (t.size() != 2 || !ParseSeconds(t[1])) return "usage: wait SECONDS (0 to 3600)";
    WaitSeconds(*ParseSeconds(t[1]));
    return {};
  }
  if (cmd == "frames") {
    if (t.size() != 2 || !ParseFrames(t[1])) return "usage: frames N (a whole number from 0 to 216000)";
    Frames(*ParseFrames(t[1]));
    return {};
  }
  if (cmd == "tap") {
    // Two numbers mean a position; a single word is a name even if it looks like a number, and a
    // name with spaces needs quotes.
    if (t.size() == 3 && number(1) && number(2)) {
      if (!ParseFraction(t[1]) || !ParseFraction(t[2]))
        return "tap X Y: fractions of the screen from -1 to 2";
      Tap(ToPixels(*number(1), *number(2)));
      return {};
    }
    if (t.size() != 2) return "usage: tap NAME | tap X Y";
    const auto where = TheLocator() ? TheLocator()(t[1]) : std::nullopt;
    if (!where) return "no visible UI object named \"" + t[1] + "\"";
    Tap(*where);
    return {};
  }
  if (cmd == "swipe") {
    if ((t.size() != 5 && t.size() != 6) || !number(1) || !number(2) || !number(3) || !number(4) ||
        (t.size() == 6 && !number(5))) {
      return "usage: swipe X1 Y1 X2 Y2 [SECONDS]";
    }
    for (size_t i = 1; i <= 4; ++i) {
      if (!ParseFraction(t[i])) return "swipe: fractions of the screen from -1 to 2";
    }
    if (t.size() == 6 && !ParseSeconds(t[5])) return "swipe: SECONDS from 0 to 3600";
    // number(5) can be read without a test because the checks above have already parsed and
    // bounded it.
    Swipe(ToPixels(*number(1), *number(2)), ToPixels(*number(3), *number(4)), t.size() == 6 ? *number(5) : 0.15);
    return {};
  }
  if (cmd == "back") {
    if (t.size() != 1) return "usage: back";
    engine::Input::FeedKey(engine::KeyCode::Escape);
    Frames(1);
    return {};
  }
  if (cmd == "set") return Set(t);
  if (cmd == "expect") return Expect(t);
  if (cmd == "dump") return Dump();
  auto it = Commands().find(cmd);
  // The handler gets the words after the command name, and its returned text counts as an error
  // message in the same way.
  if (it != Commands().end()) return it->second(*this, std::vector<std::string>(t.begin() + 1, t.end()));
  return "unknown command \"" + cmd + "\"";
}

std::string ScenarioRunner::Set(const std::vector<std::string>& t) {
  if (t.size() < 3) return "usage: set QUERY [ARGUMENT ...] VALUE";
  auto it = Queries().find(t[1]);
  if (it == Queries().end() || !it->second.set) return "\"" + t[1] + "\" cannot be set";
  const size_t arity = static_cast<size_t>(it->second.Arity());
  // The earlier size check covers queries without arguments; each argument raises the minimum by
  // one.
  if (t.size() < 3 + arity) return "usage: set " + t[1] + ArgumentsUsage(arity) + " VALUE";
  // `set stars Level014 3` has an arity of 1, so the argument is `Level014` and the value `3`. All
  // remaining words go into the value, so it may hold spaces without quotes.
  const std::string argument = Join(t, 2, 2 + arity);
  const std::string value = Join(t, 2 + arity);
  if (!it->second.set(argument, value)) return "cannot set " + t[1] + " to \"" + value + "\"";
  return {};
}

std::string ScenarioRunner::Expect(const std::vector<std::string>& t) {
  if (t.size() < 4) return "usage: expect QUERY [ARGUMENT ...] OP VALUE";
  auto it = Queries().find(t[1]);
  if (it == Queries().end()) return "unknown query \"" + t[1] + "\"";
  const size_t arity = static_cast<size_t>(it->second.Arity());
  const bool arg = arity > 0;
  // The arity fixes where the operator stands: index 2 in `expect score > 100`, index 3 in `expect
  // stars Level014 >= 2`. It is not searched for, so an argument may itself look like an operator.
  const size_t opIndex = 2 + arity;
  if (t.size() < opIndex + 1 || std::find(kOps.begin(), kOps.end(), t[opIndex]) == kOps.end()) {
    return "usage: expect " + t[1] + ArgumentsUsage(arity) + " OP VALUE (OP is == != < <= > >= contains)";
  }
  const std::string argument = Join(t, 2, opIndex);
  const std::string& op = t[opIndex];
  // May be empty: `expect quest 0 ==` compares the id with an empty text.
  const std::string expected = Join(t, opIndex + 1);
  const std::optional<std::string> actual = it->second.get(argument);
  // A query without a value fails whatever the operator, including !=.
  const bool ok = actual && Compare(*actual, op, expected);
  nlohmann::ordered_json e = {{"event", "expect"}, {"line", line_}, {"query", t[1]}};
  if (arg) e["argument"] = argument;
  e["op"] = op;
  e["value"] = expected;
  // null marks a value that was not available, as distinct from an empty text.
  e["actual"] = actual ? nlohmann::ordered_json(*actual) : nlohmann::ordered_json(nullptr);
  e["ok"] = ok;
  Emit(e);
  if (!ok) {
    // Only remembered here; Execute still reports success, so later lines run and Run returns 1 at
    // the end.
    failed_ = true;
    err_ << "line " << line_ << ": expect " << Join(t, 1) << " failed: actual "
         << (actual ? "\"" + *actual + "\"" : std::string("(not available)")) << std::endl;
  }
  return {};
}

std::string ScenarioRunner::Dump() {
  nlohmann::ordered_json e = {{"event", "dump"}};
  for (const auto& [name, q] : Queries()) {
    // A query that takes an argument has no single value to print. The others follow in name
    // order, as the map is sorted.
    if (q.takesArgument) continue;
    const auto v = q.get("");
    e[name] = v ? nlohmann::ordered_json(*v) : nlohmann::ordered_json(nullptr);
  }
  Emit(e);
  return {};
}

}  // namespace freekick
