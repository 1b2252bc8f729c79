#pragma once

// Buying the game's products from the platform's store. One purchase is open at a time; the store answers later,
// on the main loop, whether the player bought the product or turned it down, and only a purchase grants anything.
// Here a stand-in answers: it shows a sheet plainly labelled as a test purchase for which no money is taken, and
// only the sheet's confirmation buys.

#include <functional>
#include <memory>
#include <string>

#include "Platform/Core/Handle.h"

/// What a purchase asks the store for: the product's identifier, and the name and price its sheet shows.
struct StoreProduct {
    std::string id;
    std::string title;
    std::string price;
};

enum class PurchaseOutcome { Purchased, Cancelled };

class Store {
public:
    virtual ~Store() = default;

    /// Opens the purchase of `product`; `answer` runs once, later, unless `owner` is gone by then. False, and no
    /// answer ever, while another purchase is open: a second tap cannot buy twice.
    virtual bool Purchase(const Tracked& owner, const StoreProduct& product,
                          std::function<void(PurchaseOutcome)> answer) = 0;
    /// Whether a purchase is open.
    virtual bool IsPurchasing() const = 0;

    /// The store in use: the stand-in unless another was installed.
    static Store& Shared();
    static void Install(std::unique_ptr<Store> store);
};

/// Where the stand-in shows its sheet: a screen the game draws. Without one the purchase stays open, unseen, until
/// StoreStandIn::AnswerOpen closes it.
class TestStoreSheets {
public:
    virtual ~TestStoreSheets() = default;
    /// Covers the screen with the sheet of `product`; `answer(true)` is its confirmation, `answer(false)` its cancel.
    virtual void Open(const StoreProduct& product, std::function<void(bool confirmed)> answer) = 0;
    /// Takes the sheet away.
    virtual void Close() = 0;
};

/// The local stand-in of the store. The sheet's answer reaches the buyer on the next frame, as a real store's does.
class StoreStandIn : public Store, public Tracked {
public:
    ~StoreStandIn() override;

    bool Purchase(const Tracked& owner, const StoreProduct& product,
                  std::function<void(PurchaseOutcome)> answer) override;
    bool IsPurchasing() const override { return _open; }
    /// The product of the open purchase.
    const StoreProduct& Open() const { return _product; }

    /// Answers the open purchase as its sheet would; false when none is open.
    bool Answer(bool confirmed);
    /// The same for the shared store, when it is the stand-in.
    static bool AnswerOpen(bool confirmed);
    /// Installs the screen that shows the sheets (nullptr: none).
    static void SetSheets(TestStoreSheets* sheets);

private:
    bool _open = false;
    StoreProduct _product;
    Handle<const Tracked> _owner;
    std::function<void(PurchaseOutcome)> _answer;
};
