#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {

// PLACEHOLDER until the UI module lands: a text element's content, as the localized-phrase component
// sets it. Replace with the real header when merging.
class Text : public Component {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string value) { text_ = std::move(value); }

 private:
  std::string text_;
};

}  // namespace engine
