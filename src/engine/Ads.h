#pragma once
// The advertising seam. No ad network is reachable from here: the service logs what it
// was asked. A phone build plugs its network in behind this interface.

#include <functional>
#include <string>

namespace engine {

class Logger;

class AdService {
public:
    explicit AdService(Logger& log) : log_(log) {}
    virtual ~AdService() = default;

    virtual void init(const std::string& provider, const std::string& adUnit,
                      std::function<void(const std::string& event)> listener);
    virtual void showBanner(double x, double y);
    virtual void showInterstitial(const std::string& adUnit);

    const std::string& provider() const { return provider_; }
    const std::string& adUnit() const { return adUnit_; }

protected:
    Logger& log_;
    std::string provider_;
    std::string adUnit_;
    std::function<void(const std::string&)> listener_;
};

}  // namespace engine
