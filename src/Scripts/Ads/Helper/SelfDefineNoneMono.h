#pragma once

/// An empty plain class: the common base of the kit's plain objects that the helpers sort and shuffle.
class SelfDefineNoneMono {
public:
    virtual ~SelfDefineNoneMono() = default;
};
