/*
 * Turns a device, two folders and a seed into the options of the headless game that a soak session
 * owns and relaunches.
 */
#include "soak/SoakSession.h"

namespace boxing::soak {

namespace {

// The dice depend on seed and launch number: with seed 11, launch 1 gets 87109 and launch 2 gets
// 87110.
testkit::HeadlessGame::Options optionsFor(const std::filesystem::path& documents, std::filesystem::path assets,
                                          Device device, unsigned gameSeed)
{
    testkit::HeadlessGame::Options options;
    options.assets = std::move(assets);
    options.documents = documents;
    options.windowWidth = device.windowWidth;
    options.windowHeight = device.windowHeight;
    options.imageScale = device.imageScale;
    // Each launch rolls its own dice, the same ones on every run of the soak.
    options.random = testkit::seededRandom(
        [gameSeed](int launch) { return gameSeed * 7919U + static_cast<unsigned>(launch - 1); });
    return options;
}

}  // namespace

// The parameter is moved from first, so the options must read the member documents_, which is
// declared before game_ and therefore already set.
SoakSession::SoakSession(std::filesystem::path documents, std::filesystem::path assets, Device device,
                         unsigned gameSeed)
    : documents_(std::move(documents)), game_(optionsFor(documents_, std::move(assets), device, gameSeed))
{
}

}  // namespace boxing::soak
