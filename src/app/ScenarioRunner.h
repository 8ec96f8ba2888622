#pragma once

// Only the declarations: query files that build no event need not compile the JSON library.
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Math.h"

namespace engine {
class App;
}

namespace freekick {

// Runs a scenario: one command per line, '#' starts a comment. Prints one JSON line per notable
// event on `out`; exits 0 when every expect held, 1 when one failed, 2 on a script error (a malformed
// or out-of-range command, named by its line). One command runs at most an hour of game time.
class ScenarioRunner {
 public:
  static constexpr double kMaxSecondsPerCommand = 3600.0;
  static constexpr int kMaxFramesPerCommand = 3600 * 60;

  // A query reads (and optionally sets) a piece of state. Queries with arguments take `arguments`
  // words after their name ("stars Level003", "owned Balls 3"); a word in double quotes may hold
  // spaces. The handlers get the words joined by one space; `Arguments` splits them back.
  struct Query {
    bool takesArgument = false;
    std::function<std::optional<std::string>(const std::string& argument)> get;
    std::function<bool(const std::string& argument, const std::string& value)> set;
    int arguments = 1;  // how many words, when takesArgument
    int Arity() const { return takesArgument ? arguments : 0; }
  };
  // A command gets its arguments; returns an error text, empty when fine.
  using Command = std::function<std::string(ScenarioRunner&, const std::vector<std::string>& args)>;
  // Finds a named UI object's centre in pixels (origin bottom left); filled in by the UI layer.
  using Locator = std::function<std::optional<engine::Vector2>(const std::string& name)>;

  ScenarioRunner(engine::App& app, std::ostream& out, std::ostream& err);
  ~ScenarioRunner();

  static ScenarioRunner* Current();

  static void RegisterQuery(const std::string& name, Query query);
  static void RegisterCommand(const std::string& name, Command command);
  static void SetLocator(Locator locator);
  static const std::map<std::string, Query>& queries();

  int Run(std::istream& script);

  // Prints one event line (keys in the order given).
  void Emit(const nlohmann::ordered_json& event);
  void Frames(int count);
  void WaitSeconds(double seconds);
  void Tap(engine::Vector2 pixels);
  void Swipe(engine::Vector2 from, engine::Vector2 to, double seconds);
  engine::Vector2 ToPixels(double fx, double fy) const;
  engine::App& app() { return app_; }

 private:
  std::string Execute(const std::vector<std::string>& tokens);
  std::string Expect(const std::vector<std::string>& args);
  std::string Set(const std::vector<std::string>& args);
  std::string Dump();

  engine::App& app_;
  std::ostream& out_;
  std::ostream& err_;
  engine::Connection sceneSubscription_;
  int line_ = 0;
  bool failed_ = false;
  ScenarioRunner* previous_ = nullptr;
};

// Splits a line into words; double quotes keep spaces inside one word.
std::vector<std::string> SplitScenarioLine(const std::string& line);

// The words a query with several arguments received, split back at the first `count - 1` spaces
// (the last word keeps any spaces it held).
std::vector<std::string> QueryArguments(const std::string& joined, int count);

}  // namespace freekick
