#pragma once

#include <functional>

#include "Platform/Core/Handle.h"
#include "Platform/Services/Store.h"

class Node;

namespace Casual::Market {

/// The stand-in store's purchase sheet as the player sees it, on a canvas above everything: a card plainly titled
/// "Test purchase" that says no money is taken, names the product, and has `TestStore/confirm` and
/// `TestStore/cancel`.
class TestStoreScreen : public TestStoreSheets {
public:
    /// Above every view and the test adverts.
    static constexpr int kSortOrder = 950;

    static TestStoreScreen& Shared();

    void Open(const StoreProduct& product, std::function<void(bool confirmed)> answer) override;
    void Close() override;

    /// The open sheet, when one is.
    Node* Sheet() const { return _sheet.Get(); }
    /// Lays a sheet out over `root`, as it opens.
    static void BuildSheet(Node& root, const StoreProduct& product, std::function<void(bool)> answer);

private:
    Node& Canvas();

    Handle<Node> _canvas, _sheet;
};

}  // namespace Casual::Market
