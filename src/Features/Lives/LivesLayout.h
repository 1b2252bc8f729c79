#pragma once

class EmptyAddLifeView;
class LivesView;
class Node;

/// The lives view: the heart with the lives on it, the time to the next life, and the two refills.
LivesView& BuildLivesLayout(Node& root);
/// The kit's out-of-lives view: the kit lives and their countdown, the refill for coins or the life for an advert,
/// and, when `withInfiniteOffer`, the offer of 15 minutes of infinite lives under the panel.
EmptyAddLifeView& BuildEmptyAddLifeLayout(Node& root, bool withInfiniteOffer);

/// Makes the lives view loadable by its view's name.
void RegisterLivesViews();
