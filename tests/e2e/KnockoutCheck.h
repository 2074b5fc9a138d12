#pragma once
// Checks the knocked-out opponent under a won bout's result, on one screenshot of the real
// window and the twin's frame of the same moment. The twin's draw list says where his last
// pose is drawn; the check holds that place against
// - the visible screen: all of the pose lies on it;
// - the ring: between its corner posts, lying on its canvas (his lowest point neither on
//   the apron below the ring's edge nor behind the ropes);
// - everything drawn after him (papers, the result panel, its texts and buttons): none of
//   it covers a pixel of his;
// - the screenshot: his own colours show across the whole pose, its ends and its top and
//   bottom included.

#include "ScreenCheck.h"
#include "Twin.h"

namespace e2e {

CheckResult checkKnockedOut(const RgbaImage& shot, const KnockoutScene& scene, ImageCache& images);

}  // namespace e2e
