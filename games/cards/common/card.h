#pragma once

// A card of the French-suited games is an int 0..51: suit = id / 13 (0 bích, 1 tép, 2 rô, 3 cơ),
// rank = id % 13 (0 the ace, 1..9 the cards 2..10, 10..12 J, Q, K). Its face picture is named
// id + 1 ("1".."52", the hand number the tables send back as id + 1); kBackPicture is the back.
// Ids come from the server: check with isCardId before indexing anything by one.
//
//   if (!cards::isCardId(id)) { qCWarning(lcGames) << "bad card" << id; return; }
//   image->setSprite(cards::facePicture(id));   // "52" for id 51, the back for a bad id
//   Utils::Log(cards::cardLogName(id), "white"); // "K cơ", "3bích", "A tép"
#include <QString>
#include <span>
#include <vector>

namespace games::cards {

inline constexpr int kCardCount = 52;
inline constexpr int kRanksPerSuit = 13;
// The name the back is drawn under; real art dropped into the search folders replaces it.
inline constexpr char kBackPicture[] = "card_back";

enum Suit : int { Spades = 0, Clubs = 1, Diamonds = 2, Hearts = 3 };

constexpr bool isCardId(int id) { return id >= 0 && id < kCardCount; }
// -1 for an id that is no card.
constexpr int suitOf(int id) { return isCardId(id) ? id / kRanksPerSuit : -1; }
constexpr int rankOf(int id) { return isCardId(id) ? id % kRanksPerSuit : -1; }
constexpr bool isRed(int id) { return suitOf(id) == Diamonds || suitOf(id) == Hearts; }
// The card ids of `ids` in their order, every id that is no card left out.
std::vector<int> cardIdsOnly(std::span<const int> ids);

// "bích", "tép", "rô", "cơ"; empty for a bad suit.
QString suitName(int suit);
// "A", "2".."10", "J", "Q", "K"; empty for a bad rank.
QString rankText(int rank);
// The rank text and the suit name as the logs write them: "A bích", "3bích", "10rô", "K cơ"
// (letters keep a blank before the suit, numbers do not); "?<id>" for a bad id.
QString cardLogName(int id);
// "1".."52"; the back's name for a bad id, so a bad id is drawn as a back.
QString facePicture(int id);
QString backPicture();
// The card of a face picture name ("1".."52" gives 0..51); -1 for any other name.
int cardOfPicture(const QString& name);

} // namespace games::cards
