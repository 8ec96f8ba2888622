#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/DrawList2D.h"

namespace engine {

class GameObject;
class RectTransform;
class ScrollRect;
class Text;

// The frame of the game services' screens: a full-screen panel on a canvas above the game's with a
// title bar, a Close button and a masked scroll view of rows. Escape ("back") closes as the button
// does. Subclasses say each frame what to show and fill the rows.
class ListScreen : public Behaviour {
 public:
  static constexpr int kSortingOrder = 950;
  static constexpr float kRowHeight = 170;

  std::function<void()> onClose;

  bool showing() const;
  int rowCount() const { return rows_; }
  ScrollRect& scrollRect() const { return *scroll_; }
  // On screen, pixels from the bottom left.
  Rect closeRect() const;
  Rect listRect() const;

  void Awake() override;
  void Update() override;
  void LateUpdate() override;

 protected:
  struct Poll {
    bool show = false;
    std::string title;
    int rows = 0;
    bool changed = false;  // the rows' contents differ from the last poll
  };
  virtual Poll Refresh() = 0;
  // Makes the widgets of a new row; rows are kept and reused in order.
  virtual void BuildRow(GameObject& row) = 0;
  virtual void FillRow(int index) = 0;

 private:
  void Closed();

  GameObject* canvas_ = nullptr;
  Text* title_ = nullptr;
  Text* empty_ = nullptr;
  GameObject* close_ = nullptr;
  GameObject* viewport_ = nullptr;
  RectTransform* content_ = nullptr;
  ScrollRect* scroll_ = nullptr;
  std::vector<GameObject*> pool_;
  int rows_ = 0;
};

// A list screen whose rows come from a view (a struct with a `rows` vector) that `source` gives each
// frame; hidden while it gives nothing.
template <class View>
class ViewListScreen : public ListScreen {
 public:
  std::function<std::optional<View>()> source;

 protected:
  virtual std::string TitleFor(const View& view) const = 0;
  const View& view() const { return view_; }

  Poll Refresh() override {
    std::optional<View> v = source ? source() : std::nullopt;
    if (!v) return {};
    Poll p{true, TitleFor(*v), static_cast<int>(v->rows.size()), *v != view_};
    view_ = std::move(*v);
    return p;
  }

 private:
  View view_;
};

}  // namespace engine
