// The devices the browser tests emulate, in CSS pixels.
'use strict';

const shapes = {
  // A phone held upright: the journey's device.
  phone: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: false },
  // The same phone turned: wider than the art, bars left and right.
  landscape: { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true },
  tablet: { width: 820, height: 1180, deviceScaleFactor: 2, isMobile: true, hasTouch: true, isLandscape: false },
  // The phone at ratio 2, whose canvas (780 x 1688) a desktop window of the same pixels can match.
  compare: { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true, isLandscape: false },
};

module.exports = { shapes };
