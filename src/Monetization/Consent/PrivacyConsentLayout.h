#pragma once

#include <string>

class Node;
class PrivacyConsent;

/// Builds the consent step under `root`: a canvas over the loading screen with the age panel (hidden until asked
/// for), and the PrivacyConsent that runs it, opening `privacyLink` from the panel.
PrivacyConsent& BuildPrivacyConsentLayout(Node& root, std::string privacyLink);
