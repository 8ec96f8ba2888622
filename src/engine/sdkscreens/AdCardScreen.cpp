/*
 * Builds the advert card once, hidden, and then redraws it from the view that source gives.
 * LateUpdate compares that view with shown_, the last one drawn, and touches the widgets only when
 * they differ. Presses are judged against shown_ too, so they match what the player sees. A press
 * only calls onSkip or onClose; the card stays up until source stops giving a view.
 */
#include "engine/sdkscreens/AdCardScreen.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/TextureGenerator.h"
#include "engine/sdkscreens/ScreenBuilder.h"
#include "engine/sdkscreens/SdkScreenStyle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

using B = ScreenBuilder;
using S = SdkScreenStyle;

// The gradient is generated on the first call and then shared by every card.
std::shared_ptr<Sprite> ArtSprite() {
  static const std::shared_ptr<Sprite> sprite = [] {
    auto s = std::make_shared<Sprite>();
    s->texture = TextureGenerator::Gradient(64, {0.60f, 0.25f, 0.45f, 1}, {0.10f, 0.45f, 0.85f, 1});
    s->name = "advert";
    return s;
  }();
  return sprite;
}

// Rounds up, so 4.2 seconds left reads 5 and the count reaches 0 only when the time has run out; a
// negative rest also reads 0.
int Seconds(float left) {
  return static_cast<int>(std::ceil(std::max(0.0f, left)));
}

// The card shows by itself when a button is not live, so the usual greying is left out.
void KeepColours(Button& b) {
  Selectable::Colors c;
  c.disabled = Color::White();
  b.SetColors(c);
}

}  // namespace

void AdCardScreen::Awake() {
  Build();
}

void AdCardScreen::Build() {
  canvas_ = &B::Canvas(gameObject(), kSortingOrder);
  B::Fill(B::Stretch(*canvas_, "Backdrop", {0, 0}, {1, 1}), S::kBackdrop);
  GameObject& card = B::Place(*canvas_, "Card", {0.5f, 0.5f}, {940, 1500});
  card_ = &card;
  B::Fill(card, S::kPanel);

  header_ = &B::Label(B::Stretch(card, "Header", {0, 1}, {1, 1}, {40, -120}, {-180, -20}), "", S::kSmall,
                      S::kMuted, TextAnchor::MiddleLeft);
  GameObject& badge = B::Place(card, "AdClose", {1, 1}, {100, 100}, {-80, -70});
  badge_ = &B::Fill(badge, S::kAccent);
  badgeText_ = &B::Label(badge, "", 48, Color::White());
  badgeButton_ = &badge.AddComponent<Button>();
  KeepColours(*badgeButton_);
  // The badge and the button below share one handler, so which of them can be pressed is decided
  // in Show alone.
  badgeButton_->onClick.Add(this, &AdCardScreen::Pressed);

  GameObject& art = B::Stretch(card, "Art", {0, 0}, {1, 1}, {30, 270}, {-30, -140});
  B::Fill(art, Color::White(), ArtSprite());
  B::Label(B::Stretch(art, "Title", {0, 0.5f}, {1, 0.5f}, {0, 110}, {0, 250}), "FREEKICK", 120,
           Color::White());
  B::Label(B::Stretch(art, "Slogan", {0, 0.5f}, {1, 0.5f}, {0, 30}, {0, 100}), "SCORE FROM ANYWHERE", 44,
           S::kGold);
  kind_ = &B::Label(B::Stretch(art, "Kind", {0, 0.5f}, {1, 0.5f}, {0, -130}, {0, -60}), "", S::kBody,
                    Color::White());
  placement_ = &B::Label(B::Stretch(art, "Placement", {0, 0.5f}, {1, 0.5f}, {0, -200}, {0, -140}), "",
                         S::kSmall, {1, 1, 1, 0.75f});

  GameObject& bar = B::Stretch(card, "Progress", {0, 0}, {1, 0}, {30, 236}, {-30, 250});
  B::Fill(bar, S::kButton);
  progress_ = &B::Fill(B::Stretch(bar, "Played", {0, 0}, {1, 1}), S::kGold);
  progress_->SetType(Image::Type::Filled);

  GameObject& button = B::Stretch(card, "AdSkip", {0, 0}, {1, 0}, {60, 60}, {-60, 210});
  button_ = &B::TextButton(button, S::kInk, "", S::kBody, Color::White());
  // TextButton returns just the button, so its face and label are looked up here for Show to
  // recolour and reword.
  buttonFace_ = button.GetComponent<Image>();
  buttonText_ = button.GetComponentInChildren<Text>();
  KeepColours(*button_);
  button_->onClick.Add(this, &AdCardScreen::Pressed);
  // Starts hidden to agree with the empty shown_; otherwise a first frame without a view would
  // count as no change and leave the card up.
  canvas_->SetActive(false);
}

// Can be asked before Awake, when canvas_ is still null; the three rectangles below need the built
// widgets.
bool AdCardScreen::showing() const {
  return canvas_ && canvas_->activeSelf();
}
Rect AdCardScreen::cardRect() const {
  return RectTransform::Of(*card_).screenRect();
}
Rect AdCardScreen::buttonRect() const {
  return RectTransform::Of(button_->gameObject()).screenRect();
}
Rect AdCardScreen::badgeRect() const {
  return RectTransform::Of(badge_->gameObject()).screenRect();
}

void AdCardScreen::LateUpdate() {
  const std::optional<AdCardView> view = source ? source() : std::nullopt;
  // While the countdown runs secondsLeft differs from frame to frame, so the card is redrawn; a
  // finished advert with a steady view costs only the comparison.
  if (view != shown_) {
    // Filled in before the canvas is switched on, so it does not appear with the previous advert's
    // texts.
    if (view) Show(*view);
    canvas_->SetActive(view.has_value());
    shown_ = view;
  }
}

void AdCardScreen::Show(const AdCardView& v) {
  header_->SetText("AD  " + v.network);
  kind_->SetText(v.rewarded ? "REWARDED VIDEO" : "ADVERT");
  placement_->SetText(v.placement);
  badge_->SetColor(v.finished ? S::kInk : S::kAccent);
  badgeText_->SetText(v.finished ? "X" : std::to_string(Seconds(v.secondsLeft)));
  // Live only at the end, even when skipping is allowed: Pressed cannot tell the two buttons
  // apart, so an earlier live badge would skip the advert.
  badgeButton_->SetInteractable(v.finished);
  // With a length of 5 and 2 seconds left the bar is at 1 - 2/5 = 0.6. A length of zero shows a
  // full bar instead of dividing by it.
  progress_->SetFillAmount(v.length > 0 ? 1 - v.secondsLeft / v.length : 1);
  const bool live = v.finished || v.canSkip;
  button_->SetInteractable(live);
  buttonFace_->SetColor(!live ? S::kButton : (v.finished ? S::kGood : S::kInk));
  buttonText_->SetColor(live ? Color::White() : S::kMuted);
  if (v.finished) {
    buttonText_->SetText(v.rewarded ? "CLOSE AND COLLECT" : "CLOSE");
  } else if (v.canSkip) {
    buttonText_->SetText("SKIP AD");
  } else {
    // A rewarded advert with 3.2 seconds left reads "REWARD IN 4 S".
    buttonText_->SetText((v.rewarded ? "REWARD IN " : "AD ENDS IN ") +
                         std::to_string(Seconds(v.secondsLeft)) + " S");
  }
}

void AdCardScreen::Pressed() {
  if (!shown_) return;
  // Finished is tested first, so a view that is both finished and skippable closes and does not
  // skip.
  if (shown_->finished) {
    if (onClose) onClose();
  } else if (shown_->canSkip && onSkip) {
    onSkip();
  }
}

}  // namespace engine
