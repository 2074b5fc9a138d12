// In the browser the asset files are fetched by the page (web/shell.js, Module.ringsideAssets)
// and written into the in-memory file system as they arrive.

#include "engine/sdl/AssetArrival.h"

#include <string>

#include <emscripten.h>

// The list crosses as one string with a newline after each file: "a.png\nb.png\n" splits into
// three pieces and the filter drops the empty last one, so an empty list reaches want() as an
// empty array.
EM_JS(void, ringside_ask_for_assets, (const char* files),
      { Module.ringsideAssets.want(UTF8ToString(files).split('\n').filter(function(f) { return f.length > 0; })); });
EM_JS(int, ringside_asset_arrived, (const char* file), { return Module.ringsideAssets.arrived(UTF8ToString(file)) ? 1 : 0; });
EM_JS(void, ringside_ask_for_asset_soon, (const char* file), { Module.ringsideAssets.soon(UTF8ToString(file)); });
EM_JS(int, ringside_asset_fetching_fails, (), { return Module.ringsideAssets.failing() ? 1 : 0; });

namespace engine::sdl {

void askForAssets(const std::vector<std::filesystem::path>& files) {
    std::string joined;
    for (const auto& file : files) joined += file.lexically_normal().string() + '\n';
    ringside_ask_for_assets(joined.c_str());
}

// Asks under the same normal form that askForAssets and askForAssetSoon send, so that
// "img/./a.png" and "img/a.png" are one name to the page; a path spelled differently here would
// not match its request.
bool assetArrived(const std::filesystem::path& file) {
    return ringside_asset_arrived(file.lexically_normal().string().c_str()) != 0;
}

void askForAssetSoon(const std::filesystem::path& file) {
    ringside_ask_for_asset_soon(file.lexically_normal().string().c_str());
}

bool assetFetchingFails() { return ringside_asset_fetching_fails() != 0; }

bool assetsArriveLate() { return true; }

}  // namespace engine::sdl
