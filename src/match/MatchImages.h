#pragma once
// Every image file the match screen of a bout shows, at entry or later in the bout: named
// by the poster ahead of the match, so that they are read while the poster is up.

#include <string>
#include <vector>

namespace boxing {

// The images of bout `bout` in championship `champSelection`, each once.
std::vector<std::string> matchImages(int bout, const std::string& champSelection);

// The ring the championship is fought in, and the belt it wins.
std::string ringImage(const std::string& champSelection);
std::string beltImage(const std::string& champSelection);

}  // namespace boxing
