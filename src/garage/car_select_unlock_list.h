#pragma once
// The padlocks of one kind of customisation in the garage lists: colours ("color" + N), wheels
// ("wheel" + N) or vinyls ("decal" + N). Each button may carry a child "Button_Lock", shown while
// the number is not bought for the shown car. The three unlock managers each own one list; their
// price tables live here with the rule of which numbers can be locked.

#include <array>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace cc {

class GameObject;
class ShopManager;

struct UnlockKind {
    const char* prefix;  // five letters: the number is the button name without its first five characters
    std::span<const int> costs;
    int firstLocked;     // numbers firstLocked..lastLocked are sold; the others are always free
    int lastLocked;
    bool (*isAvailable)(int number, int carID);
    void (*saveAvailable)(int number, int carID, bool available);
};

inline constexpr std::array<int, 8> COLOR_COSTS = {0, 0, 0, 500, 1000, 2000, 2000, 500};
inline constexpr std::array<int, 30> WHEEL_COSTS = {0,    0,    0,    0,    1500, 2000, 3000, 2500, 3000, 4500,
                                                    5000, 4500, 4500, 5000, 5500, 3000, 6000, 6000, 5500, 6000,
                                                    3000, 5000, 5000, 5500, 3000, 7000, 6000, 5000, 3000, 5500};
inline constexpr std::array<int, 31> VINYL_COSTS = {1500, 1500, 2000, 2000, 2500, 2500, 3000, 4000, 4500, 4500, 5000,
                                                    4000, 4500, 5500, 5000, 4000, 4000, 5000, 5500, 6000, 6000, 5000,
                                                    5000, 5500, 6500, 6000, 6000, 6500, 7000, 7000, 7000};

// Colours 3..6 (the custom colour is bought per colour, not unlocked), wheels 4..29, vinyls 1..30.
UnlockKind colorUnlocks();
UnlockKind wheelUnlocks();
UnlockKind vinylUnlocks();

class CarSelectUnlockList {
public:
    // Finds the buttons prefix + 0 .. prefix + (table size - 1) under root (shown or not), with
    // their padlocks.
    void bind(GameObject& root, const UnlockKind& kind);

    // Padlocks of numbers firstLocked..lastLocked follow what is stored as bought for the car.
    void updateLocks(int carID);
    void unlock(int number);  // hides the padlock (a button without one is skipped)
    void lockk(int number);   // shows it
    bool isLocked(int number) const;
    // Sold numbers need a purchase unless stored as bought for the car.
    bool needsPurchase(int number, int carID) const;
    int cost(int number) const;  // the table entry; 0 outside the table
    GameObject* button(int number) const;

    // Buys number n for the car at `price` (a table entry times the car's multiplier): with less
    // cash than the price the need-cash dialog opens with the shortfall and nothing changes;
    // otherwise the padlock opens and `grant` puts the item on the car and takes the cash, all
    // saved in one write with the purchase. True when bought.
    bool purchase(int n, int carID, float price, ShopManager* shop, const std::function<void()>& grant);
    const UnlockKind& kind() const { return kind_; }

    // The number in a button's name ("wheel12" -> 12); -1 when the rest is not a number.
    static int numberOf(std::string_view buttonName);

private:
    UnlockKind kind_{};
    std::vector<GameObject*> buttons_, locks_;
};

}  // namespace cc
