#pragma once

class AdsManager;

/// Makes the advert facade with its two networks under it, kept across scene loads, and puts the test advert screens
/// behind the advert stand-ins. The first scene calls it once, before consent is settled.
AdsManager& CreateAdsManager();
