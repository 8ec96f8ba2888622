/*
 * Shows a balance read through balance_ and delays the redraw when it has grown. The change event
 * leads to SetValue, which compares the new balance with the number still in the text. Growth goes
 * through Invoke, which names its target, so Awake registers "Set" first.
 */
#include "meta/BalanceSetter.h"

#include <charconv>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace freekick {

void BalanceSetter::Awake() {
  myText = GetComponent<engine::Text>();
  RegisterOperation("Set", &BalanceSetter::Set);
}

void BalanceSetter::OnEnable() {
  // A change missed while disabled is drawn here, without a pop-up.
  Set();
  changed_.Add(this, &BalanceSetter::SetValue);
}

void BalanceSetter::OnDisable() {
  changed_.Remove(this, &BalanceSetter::SetValue);
}

void BalanceSetter::Set() {
  if (myText) myText->SetText(std::to_string(balance_()));
}

// A text that is not a number (nothing shown yet) counts as 0.
int BalanceSetter::Shown() const {
  if (!myText) return 0;
  const std::string& text = myText->text();
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

void BalanceSetter::SetValue() {
  const int balance = balance_();
  const int shown = Shown();
  if (shown >= balance) {
    Set();
    return;
  }
  if (extraCoins) {
    // The text keeps the old number until Set runs, so quick gains add up: with 100 shown,
    // balances of 150 and then 170 give "+ 50" and then "+ 70".
    extraCoins->SetText("+ " + std::to_string(balance - shown));
    extraCoins->gameObject().SetActive(true);
  }
  Invoke("Set", 0.5f);
}

}  // namespace freekick
