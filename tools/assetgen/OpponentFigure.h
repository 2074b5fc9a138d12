#pragma once
// A cartoon boxer seen from the front, facing the player, drawn from the joints of a pose.
// Model units: the floor is y = 0, the figure stands around x = 0, y grows downwards; an
// upright fighter is about 365 tall.

#include "OpponentLooks.h"

#include <cairo.h>

namespace assetgen::opponents {

struct Vec {
    double x = 0;
    double y = 0;
};

enum class Face { Guard, Fierce, Hurt, Dazed, Out };

// "Left" and "right" are as the player sees them.
struct Arm {
    Vec shoulder;
    Vec elbow;
    Vec glove;  // centre of the glove
    double gloveSize = 60;
    double gloveTurn = 0;  // radians; the thumb side turns with it
};

struct Pose {
    Vec footLeft, footRight;
    double shoeScale = 1;  // shoes seen end on (lying down) are flatter
    Vec kneeLeft, kneeRight;
    Vec hipLeft, hipRight;
    Vec waistLeft, waistRight;
    Vec shoulderLeft, shoulderRight;  // the top corners of the chest
    Vec neck;                         // base of the neck
    Vec head;                         // centre of the head
    double headScale = 1;
    double headTilt = 0;    // radians, positive tips the top of the head to the right
    double torsoSquash = 1; // below 1: the chest is seen leaning away
    Arm left, right;
    Face face = Face::Guard;
    bool armsBehind = false;  // arms flung back lie behind the body
};

void drawBoxer(cairo_t* cr, const Look& look, const Pose& pose);

}  // namespace assetgen::opponents
