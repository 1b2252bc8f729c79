#pragma once

class Node;

/// Gives the consent service's stand-in its form: a plainly labelled test form over everything, with Accept and
/// "Do not consent", each closing it with the purposes it stands for (PrivacyConsent/btnAccept, .../btnRefuse).
void InstallConsentFormScreen();

/// Builds the form, without answers, under `root`: for pictures of it.
void BuildConsentFormLayout(Node& root);
