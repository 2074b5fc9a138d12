// The real game in a real window, played with real input, every screen photographed and
// checked. Usage:
//   e2e_journey --shape portrait|wide|square|tall|phone|hidpi --game PATH --assets DIR --out DIR

#include <iostream>
#include <string>

#include "Journey.h"

int main(int argc, char** argv)
{
    std::string shapeName = "portrait";
    e2e::JourneyPaths paths;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        const std::string value = argv[i + 1];
        if (flag == "--shape") {
            shapeName = value;
        } else if (flag == "--game") {
            paths.game = value;
        } else if (flag == "--assets") {
            paths.assets = value;
        } else if (flag == "--out") {
            paths.out = value;
        } else {
            std::cerr << "e2e_journey: unknown option " << flag << "\n";
            return 2;
        }
    }
    const auto shape = e2e::shapeNamed(shapeName);
    if (!shape || paths.game.empty() || paths.assets.empty() || paths.out.empty()) {
        std::cerr << "usage: e2e_journey --shape portrait|wide|square|tall|phone|hidpi --game PATH --assets DIR --out DIR\n";
        return 2;
    }
    e2e::Journey journey(*shape, paths);
    return journey.run();
}
