#pragma once

namespace Casual::Market {

class IOffer;

/// The special offer on sale now, as the special-offer controller answers it; empty when nothing answers.
struct OfferModel {
    IOffer* Model = nullptr;
};

}  // namespace Casual::Market
