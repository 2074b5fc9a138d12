/*
 * Keeps the provider, unit and listener from init and writes one log line for each request; the
 * listener is stored but not called here.
 */
#include "engine/Ads.h"

#include "engine/Log.h"

namespace engine {

void AdService::init(const std::string& provider, const std::string& adUnit,
                     std::function<void(const std::string& event)> listener) {
    provider_ = provider;
    adUnit_ = adUnit;
    listener_ = std::move(listener);
    log_.line("ads: init provider " + provider + ", unit " + adUnit);
}

void AdService::showBanner(double x, double y) {
    log_.line("ads: banner at " + shortNumber(x) + ", " + shortNumber(y) + " (provider " + provider_ + ", unit " +
              adUnit_ + ")");
}

void AdService::showInterstitial(const std::string& adUnit) {
    // The unit logged is the caller's, not the one stored by init.
    log_.line("ads: interstitial, unit " + adUnit + " (provider " + provider_ + ")");
}

}  // namespace engine
