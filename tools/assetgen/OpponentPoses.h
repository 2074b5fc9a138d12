#pragma once
// The 23 poses of an opponent: five of going down, ten of a punch, four of taking a punch
// and four of the guard stance.

#include "OpponentFigure.h"

#include <string>

namespace assetgen::opponents {

// The pose of the frame of that name ("ko01" ... "stance04").
Pose poseFor(const std::string& frameName, const Look& look);

}  // namespace assetgen::opponents
