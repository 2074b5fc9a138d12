#include "soak/SoakSession.h"

#include "engine/Random.h"

namespace boxing::soak {

SoakSession::SoakSession(std::filesystem::path documents, std::filesystem::path assets, Device device,
                         unsigned gameSeed)
    : documents_(std::move(documents)), assets_(std::move(assets)), device_(device), gameSeed_(gameSeed)
{
    launch();
}

SoakSession::~SoakSession()
{
    // The app points into the engine: it goes first.
    app_.reset();
    driver_.reset();
}

void SoakSession::relaunch()
{
    app_.reset();
    driver_.reset();
    launch();
}

void SoakSession::launch()
{
    engine::headless::HeadlessOptions options;
    options.assetDir = assets_;
    options.documentsDir = documents_;
    options.windowWidth = device_.windowWidth;
    options.windowHeight = device_.windowHeight;
    options.imageScale = device_.imageScale;
    // Each launch rolls its own dice, the same ones on every run of the soak.
    const unsigned seed = gameSeed_ * 7919U + static_cast<unsigned>(launches_);
    driver_ = std::make_unique<engine::headless::Driver>(options, std::make_unique<engine::SeededRandom>(seed));
    app_ = std::make_unique<App>(driver_->engine());
    app_->startUp();
    driver_->engine().settle();
    ++launches_;
}

}  // namespace boxing::soak
