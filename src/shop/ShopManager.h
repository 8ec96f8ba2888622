#pragma once

#include <string>

#include "ads/AdmanReader.h"
#include "engine/core/Behaviour.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace freekick {

class ClockManager;

// The exchanges of the map's four offer panels: lives, coins and tickets bought with coins or hard
// coins, the 24-hour unlimited-lives period, and small rewarded videos for each currency. An exchange
// the player cannot pay opens the offer panel of the missing currency and changes nothing else.
class ShopManager : public engine::Behaviour {
 public:
  static constexpr int ticketsPriceInCoins = 2000;
  static constexpr int ticketsPriceInHardCoins = 20;
  static constexpr int ticketsPriceInHardCoins2 = 35;
  static constexpr int ticketsPriceInCoinsFactor = 100;
  static constexpr int ticketsPriceInHardCoinsFactor = 50;

  // The reward kind of a shop video that has been asked for and not yet paid: "lives", "coins",
  // "hardCoins", "tickets" or "".
  std::string id;
  ClockManager* clock = nullptr;
  engine::GameObject* livesPanel = nullptr;
  engine::GameObject* coinsPanel = nullptr;
  engine::GameObject* hardCoinsPanel = nullptr;
  engine::GameObject* ticketsPanel = nullptr;
  engine::AudioSource* aus = nullptr;

  // "fullLives24": while true, starting a level costs no life.
  static bool fullLives24();
  static void SetFullLives24(bool value);
  // "ticketPurchaseCount": every ticket exchange adds one; writing it refreshes the price labels.
  static int ticketPurchaseCount();
  static void SetTicketPurchaseCount(int value);

  void BuyLivesWithCoins();
  void BuyLivesWithHardCoins();
  void BuyCoinsWithHardCoins();
  void BuyTicketsWithCoins();
  void BuyTicketsWithHardCoins();
  void BuyTicketsWithHardCoins2();
  void VideoRewardLives();
  void VideoRewardCoins();
  void VideoRewardHardCoins();
  void VideoRewardTickets();

  void GetVideoReward();
  void EndFullLives24();
  // Closes `panel`, plays the purchase sound and shows `msg` in the message box.
  void Msg(engine::GameObject* panel, const std::string& msg);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  enum class Currency { coins, hardCoins };
  // Takes `price` of `currency`; when the balance is short opens that currency's offer panel instead.
  static bool Pay(Currency currency, int price);
  void BuyTickets(Currency currency, int price, int amount, const std::string& action);
  void RequestVideo(const char* kind, const char* category, const char* action, const char* monetization);
  // A rewarded video put on screen that the shop did not ask for: a kind left by a video closed early
  // must not take it.
  void OtherVideo(const std::string& format, AdmanReader::networks network);

  bool asking_ = false;
};

}  // namespace freekick
