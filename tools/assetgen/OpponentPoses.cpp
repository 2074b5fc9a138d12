/*
 * Turns a frame name into the joint positions of one picture: poseFor picks the family by prefix,
 * reads the step number and calls a builder, which starts from guard and edits it. The feet stand
 * at y 0 and negative y is up. The shifting helpers add to what is there, so their effects pile
 * up, whereas setArm overwrites elbow and glove. Body moves therefore come before the setArm
 * calls, or the placed arms would be shifted again.
 */
#include "OpponentPoses.h"

#include <stdexcept>

namespace assetgen::opponents {

namespace {

// Shape of the upright guard, the pose every other one starts from.
Pose guard(const Look& look) {
    // Bulk widens hips, waist and shoulders only. At 1.2 the left shoulder goes from -76 to -91.2
    // while the left glove stays at -50.
    const double b = look.bulk;
    Pose p;
    p.footLeft = {-58, 0};
    p.footRight = {58, 0};
    p.kneeLeft = {-50, -90};
    p.kneeRight = {50, -90};
    p.hipLeft = {-34 * b, -166};
    p.hipRight = {34 * b, -166};
    p.waistLeft = {-46 * b, -204};
    p.waistRight = {46 * b, -204};
    p.shoulderLeft = {-76 * b, -286};
    p.shoulderRight = {76 * b, -286};
    p.neck = {0, -296};
    p.head = {0, -338};
    p.headScale = 1.22;
    p.left = {{-66 * b, -274}, {-112, -228}, {-50, -284}, 62, 0.15};
    p.right = {{66 * b, -274}, {112, -228}, {50, -284}, 62, -0.15};
    return p;
}

void shift(Vec& v, double dx, double dy) {
    v.x += dx;
    v.y += dy;
}

// Moves everything from the hips up (the legs bend to follow).
void moveUpperBody(Pose& p, double dx, double dy) {
    for (Vec* v : {&p.hipLeft, &p.hipRight, &p.waistLeft, &p.waistRight, &p.shoulderLeft, &p.shoulderRight, &p.neck,
                   &p.head, &p.left.shoulder, &p.left.elbow, &p.left.glove, &p.right.shoulder, &p.right.elbow,
                   &p.right.glove}) {
        shift(*v, dx, dy);
    }
    // The feet stay planted, so each knee takes half the move, between the fixed foot and the
    // shifted hip.
    shift(p.kneeLeft, dx * 0.5, dy * 0.5);
    shift(p.kneeRight, dx * 0.5, dy * 0.5);
}

// Leans the chest, head and arms sideways over the hips.
void lean(Pose& p, double dx, double dy = 0) {
    for (Vec* v : {&p.shoulderLeft, &p.shoulderRight, &p.neck, &p.head, &p.left.shoulder, &p.left.elbow,
                   &p.left.glove, &p.right.shoulder, &p.right.elbow, &p.right.glove}) {
        shift(*v, dx, dy);
    }
    // The waist follows by three tenths and the hips not at all, which bends the trunk instead of
    // sliding it: a lean of -40 moves the waist by -12.
    shift(p.waistLeft, dx * 0.3, dy * 0.3);
    shift(p.waistRight, dx * 0.3, dy * 0.3);
}

// Bends the knees outwards, lowering everything above them.
void crouch(Pose& p, double depth) {
    moveUpperBody(p, 0, depth);
    // Adds to the half drop moveUpperBody already gave the knees: at depth 20 the hips sink 20,
    // each knee sinks 10 + 2 = 12 and goes 9 outwards.
    shift(p.kneeLeft, -depth * 0.45, depth * 0.1);
    shift(p.kneeRight, depth * 0.45, depth * 0.1);
}

void setArm(Arm& a, Vec elbow, Vec glove, double size, double turn) {
    a.elbow = elbow;
    a.glove = glove;
    a.gloveSize = size;
    a.gloveTurn = turn;
}

Pose stance(const Look& look, int step) {
    Pose p = guard(look);
    // Breathing: the fighter rises a little from step to step, gloves bobbing with him.
    moveUpperBody(p, 0, -3.3 * step);
    shift(p.left.glove, 0, step % 2 ? -2 : 0);
    shift(p.right.glove, 0, step % 2 ? 0 : -2);
    return p;
}

Pose punch(const Look& look, int step) {
    Pose p = guard(look);
    p.face = Face::Fierce;
    // Both shoulders are read before any lean or crouch, so the arm targets below are measured
    // from the guard and their y values are plain heights. In step 5 at bulk 1 the left glove
    // lands at x -66 - 98 = -164 however far the body leans: changing a lean moves the shoulder
    // but not the glove.
    const Vec sl = p.left.shoulder;
    const Vec sr = p.right.shoulder;
    switch (step) {
        case 1:  // wind-up: the right arm draws back
            // An arm without a setArm call, like the left one here and in step 2, rides along in
            // its guard shape.
            lean(p, 6);
            setArm(p.right, {sr.x + 70, -238}, {sr.x + 44, -298}, 62, -0.3);
            break;
        case 2:
            lean(p, 12);
            moveUpperBody(p, 0, -2);
            setArm(p.right, {sr.x + 108, -250}, {sr.x + 96, -312}, 60, -0.5);
            break;
        case 3:  // the left swings out wide while the right is still cocked
            lean(p, -8);
            moveUpperBody(p, 0, -6);
            // Glove size gives the depth: the left one grows from 62 through 76, 90 and 108 to 112
            // at step 6, then shrinks again.
            setArm(p.left, {sl.x - 64, -270}, {sl.x - 114, -306}, 76, -0.4);
            setArm(p.right, {sr.x + 96, -246}, {sr.x + 86, -306}, 60, -0.5);
            break;
        case 4:
            lean(p, -16);
            moveUpperBody(p, 0, -2);
            setArm(p.left, {sl.x - 76, -278}, {sl.x - 132, -286}, 90, -0.2);
            setArm(p.right, {sr.x + 88, -240}, {sr.x + 72, -300}, 60, -0.4);
            break;
        case 5:  // the blow lands: the fighter drives forward and down
            crouch(p, 18);
            lean(p, -28);
            setArm(p.left, {sl.x - 56, -252}, {sl.x - 98, -268}, 108, 0);
            setArm(p.right, {sr.x + 40, -226}, {sr.x - 10, -282}, 62, -0.2);
            break;
        case 6:
            crouch(p, 26);
            lean(p, -34);
            setArm(p.left, {sl.x - 54, -246}, {sl.x - 92, -262}, 112, 0.1);
            setArm(p.right, {sr.x + 38, -222}, {sr.x - 14, -280}, 62, -0.2);
            break;
        case 7:
            crouch(p, 32);
            lean(p, -40);
            setArm(p.left, {sl.x - 44, -236}, {sl.x - 78, -250}, 104, 0.2);
            setArm(p.right, {sr.x + 20, -220}, {sr.x - 24, -276}, 62, -0.1);
            break;
        case 8:  // pulling back
            crouch(p, 20);
            lean(p, -26);
            setArm(p.left, {sl.x - 50, -236}, {sl.x - 62, -290}, 80, 0.2);
            setArm(p.right, {sr.x + 36, -226}, {sr.x + 6, -288}, 62, -0.1);
            break;
        case 9:  // the right comes round again on the way back to guard
            crouch(p, 8);
            lean(p, -6);
            setArm(p.left, {sl.x - 48, -230}, {sl.x + 8, -296}, 66, 0.2);
            setArm(p.right, {sr.x + 96, -236}, {sr.x + 70, -300}, 62, -0.4);
            break;
        // Numbers outside 1 to 9 all end up here, so a wrong frame number gives this pose and no
        // error; the default in knockout works the same way.
        default:  // 10: guard again, still a little wide
            lean(p, 2);
            moveUpperBody(p, 0, -4);
            setArm(p.right, {sr.x + 56, -232}, {sr.x - 4, -296}, 62, -0.2);
            break;
    }
    return p;
}

Pose punched(const Look& look, int step) {
    Pose p = guard(look);
    p.face = Face::Hurt;
    // Steps 1 to 4 give t from 0.25 to 1. At step 4 the lean takes the head 28 left and its own
    // shift 20 more, to x -48, and it sinks 40 + 2 + 8, to y -288.
    const double t = step / 4.0;
    crouch(p, 6 + 34 * t);
    lean(p, -10 - 18 * t, 2 * t);
    p.headTilt = -0.22 - 0.32 * t;
    shift(p.head, -8 - 12 * t, 4 + 4 * t);
    // Unlike in punch, the shoulders are read after the body has moved, so the arms hang from
    // where the fighter now is.
    const Vec sl = p.left.shoulder;
    const Vec sr = p.right.shoulder;
    // The guard opens: gloves fly apart and drop.
    setArm(p.left, {sl.x - 44, sl.y + 56}, {sl.x - 20 - 8 * t, sl.y + 4 + 18 * t}, 62, 0.5);
    setArm(p.right, {sr.x + 40, sr.y + 50}, {sr.x + 12 + 4 * t, sr.y - 6 + 20 * t}, 62, -0.6);
    return p;
}

Pose knockout(const Look& look, int step) {
    const double b = look.bulk;
    Pose p = guard(look);
    switch (step) {
        case 1: {  // knees buckle, arms fly up
            p.face = Face::Dazed;
            crouch(p, 58);
            lean(p, -28, 6);
            p.headTilt = -0.5;
            // Multiplies the guard's 1.22 instead of replacing it; over the five steps the head
            // shrinks to 0.92, 0.85, 0.8, 0.62 and 0.4 of that size.
            p.headScale *= 0.92;
            shift(p.head, -10, 12);
            const Vec sl = p.left.shoulder;
            const Vec sr = p.right.shoulder;
            setArm(p.left, {sl.x - 48, sl.y - 10}, {sl.x - 48, sl.y - 62}, 60, 0.6);
            setArm(p.right, {sr.x + 46, sr.y + 6}, {sr.x + 48, sr.y - 44}, 60, -0.6);
            break;
        }
        case 2: {  // falling back: the chest leans away from the player
            p.face = Face::Dazed;
            crouch(p, 78);
            moveUpperBody(p, 0, 0);
            lean(p, -32, 22);
            p.headTilt = -0.7;
            shift(p.head, -6, 16);
            p.headScale *= 0.85;
            const Vec sl = p.left.shoulder;
            const Vec sr = p.right.shoulder;
            setArm(p.left, {sl.x - 40, sl.y + 6}, {sl.x - 48, sl.y - 42}, 58, 0.8);
            setArm(p.right, {sr.x + 38, sr.y + 14}, {sr.x + 48, sr.y - 26}, 58, -0.8);
            break;
        }
        case 3: {  // sitting down hard, legs towards the player
            p.face = Face::Out;
            // From this step on the joints are written outright, and one left out would stay at
            // standing height. The -18 is outside the product with bulk, so the sideways slump is
            // the same for every build.
            p.footLeft = {-74, 0};
            p.footRight = {70, 0};
            p.kneeLeft = {-70, -44};
            p.kneeRight = {66, -46};
            p.hipLeft = {-32 * b, -64};
            p.hipRight = {32 * b, -64};
            p.waistLeft = {-44 * b, -84};
            p.waistRight = {44 * b, -84};
            p.shoulderLeft = {-74 * b - 18, -138};
            p.shoulderRight = {74 * b - 18, -140};
            p.neck = {-18, -146};
            p.head = {-30, -166};
            p.headTilt = -0.8;
            p.headScale *= 0.8;
            setArm(p.left, {-100 - 18, -104}, {-118, -70}, 58, 0.9);
            p.left.shoulder = {-64 * b - 18, -130};
            p.right.shoulder = {64 * b - 18, -132};
            setArm(p.right, {94, -110}, {110, -76}, 58, -0.9);
            break;
        }
        case 4: {  // toppling back
            p.face = Face::Out;
            p.shoeScale = 0.8;
            p.footLeft = {-70, 0};
            p.footRight = {62, 0};
            p.kneeLeft = {-58, -24};
            p.kneeRight = {54, -26};
            p.hipLeft = {-30 * b, -40};
            p.hipRight = {30 * b, -40};
            p.waistLeft = {-44 * b, -52};
            p.waistRight = {44 * b, -52};
            p.shoulderLeft = {-74 * b - 20, -80};
            p.shoulderRight = {74 * b - 20, -80};
            p.neck = {-20, -84};
            p.head = {-30, -94};
            p.headTilt = -1.0;
            p.headScale *= 0.62;
            p.left.shoulder = {-62 * b - 20, -76};
            p.right.shoulder = {62 * b - 20, -76};
            setArm(p.left, {-92 - 20, -70}, {-112, -84}, 52, 1.2);
            setArm(p.right, {76, -66}, {90, -84}, 52, -1.2);
            p.armsBehind = true;
            break;
        }
        default: {  // 5: flat on the canvas, seen from the feet
            p.face = Face::Out;
            p.shoeScale = 0.6;
            p.footLeft = {-58, 0};
            p.footRight = {56, 0};
            p.kneeLeft = {-48, -12};
            p.kneeRight = {46, -12};
            p.hipLeft = {-28 * b, -20};
            p.hipRight = {28 * b, -20};
            p.waistLeft = {-42 * b, -26};
            p.waistRight = {42 * b, -26};
            p.shoulderLeft = {-72 * b, -42};
            p.shoulderRight = {72 * b, -42};
            p.neck = {-2, -44};
            p.head = {-2, -50};
            p.headTilt = -0.2;
            p.headScale *= 0.4;
            p.left.shoulder = {-60 * b, -40};
            p.right.shoulder = {60 * b, -40};
            setArm(p.left, {-100, -36}, {-126, -42}, 40, 1.5);
            setArm(p.right, {100, -36}, {126, -42}, 40, -1.5);
            break;
        }
    }
    return p;
}

// Leading zeros are read as decimal, so "ko05" with prefix 2 gives 5. A name with no number after
// its prefix makes stoi throw std::invalid_argument.
int stepOf(const std::string& name, std::size_t prefix) { return std::stoi(name.substr(prefix)); }

}  // namespace

Pose poseFor(const std::string& frameName, const Look& look) {
    if (frameName.starts_with("stance")) {
        return stance(look, stepOf(frameName, 6) - 1);
    }
    // Has to be tested before "punch", which also matches these names: punched02 would then hand
    // "ed02" to stoi and throw.
    if (frameName.starts_with("punched")) {
        return punched(look, stepOf(frameName, 7));
    }
    if (frameName.starts_with("punch")) {
        return punch(look, stepOf(frameName, 5));
    }
    if (frameName.starts_with("ko")) {
        return knockout(look, stepOf(frameName, 2));
    }
    throw std::invalid_argument("no pose for frame " + frameName);
}

}  // namespace assetgen::opponents
