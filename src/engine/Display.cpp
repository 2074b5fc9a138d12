/*
 * Keeps the display tree and draws it. A group owns its children through shared pointers, while
 * each child points back with a plain parent_ pointer, so every change to a child list must keep
 * that pointer in step. Drawing walks down from a group, adding up positions and multiplying
 * alphas; the content position and effective visibility queries walk up through parent_ instead.
 * Removal is final and passes down the tree, whereas detach only unlinks an object and so also
 * serves to move it between groups.
 */
#include "engine/Display.h"

#include <algorithm>

#include "engine/Renderer.h"

namespace engine {

void drawPicture(Renderer& renderer, const Picture& picture, Point centre, double alpha) {
    if (picture.texture.id < 0) return;
    // For a 100 by 80 frame centred on (160, 240) the corner is (110, 200); with a stored offset
    // of (10, 5) the pixels start at (120, 205). Trimmed frames thus stay in place as their stored
    // sizes vary.
    const double left = centre.x - picture.drawnSize.width / 2;
    const double top = centre.y - picture.drawnSize.height / 2;
    const Rect destination{left + picture.storedOffset.x, top + picture.storedOffset.y, picture.storedSize.width,
                           picture.storedSize.height};
    renderer.drawTexture(picture.texture, picture.source, destination, alpha);
}

Rect DisplayObject::bounds() const {
    const Size s = size();
    return Rect{x - s.width / 2, y - s.height / 2, s.width, s.height};
}

Point DisplayObject::contentPosition() const {
    Point p{x, y};
    // Groups only shift their content, so adding the offsets is enough: x 10 in a group at 100
    // inside one at 50 gives 160.
    for (const Group* g = parent_; g != nullptr; g = g->parent_) {
        p.x += g->x;
        p.y += g->y;
    }
    return p;
}

Rect DisplayObject::contentBounds() const {
    const Point centre = contentPosition();
    const Size s = size();
    return Rect{centre.x - s.width / 2, centre.y - s.height / 2, s.width, s.height};
}

void DisplayObject::toFront() {
    if (parent_ != nullptr && !removed_) parent_->moveToFront(this);
}

void DisplayObject::toBack() {
    if (parent_ != nullptr && !removed_) parent_->moveToBack(this);
}

void DisplayObject::removeSelf() {
    if (removed_) return;
    // Set before the rest, so that a nested call for the same object returns at once.
    removed_ = true;
    // Keeps this object alive while its group lets go of it.
    const auto keepAlive = weak_from_this().lock();
    if (auto* group = asGroup()) {
        // A removed group takes its whole content with it, first to last. The group lets
        // go of them all at once rather than one search of its list per child.
        const auto children = std::move(group->children_);
        group->children_.clear();
        for (const auto& child : children) {
            // With no parent the child skips its own detach; the list it would be searched for in
            // has already been emptied.
            child->parent_ = nullptr;
            child->removeSelf();
        }
    }
    if (parent_ != nullptr) parent_->detach(this);
}

bool DisplayObject::isEffectivelyVisible() const {
    for (const DisplayObject* o = this; o != nullptr; o = o->parent_) {
        if (!o->isVisible || o->removed_) return false;
    }
    return true;
}

// Ignores isVisible: a hidden object can still give 1 here, so visibility has to be asked
// separately.
double DisplayObject::effectiveAlpha() const {
    double a = 1;
    for (const DisplayObject* o = this; o != nullptr; o = o->parent_) a *= o->alpha;
    return a;
}

Group::~Group() {
    // A child may outlive the group through a handle held elsewhere; clearing the pointer keeps it
    // from dangling. The child is not marked as removed.
    for (const auto& child : children_) child->parent_ = nullptr;
}

void Group::insert(const std::shared_ptr<DisplayObject>& child) {
    // Refused input is ignored without a log line. A removed object cannot come back, since
    // nothing resets removed_.
    if (!child || child.get() == this || child->removed_ || removed_) return;
    // A group cannot go inside itself or inside one of its own descendants.
    for (const Group* g = this; g != nullptr; g = g->parent_) {
        if (g == child.get()) return;
    }
    const auto keepAlive = child;
    if (child->parent_ != nullptr) child->parent_->detach(child.get());
    children_.push_back(child);
    child->parent_ = this;
}

std::shared_ptr<DisplayObject> Group::findByName(const std::string& childName) const {
    if (name == childName) {
        if (auto self = weak_from_this().lock()) return std::const_pointer_cast<DisplayObject>(self);
    }
    // Each child is compared before its own descendants, in drawing order, so with duplicate names
    // the first one met wins.
    for (const auto& child : children_) {
        if (child->name == childName) return child;
        if (const auto* group = child->asGroup()) {
            if (auto found = group->findByName(childName)) return found;
        }
    }
    return nullptr;
}

void Group::draw(Renderer& renderer, Point origin, double parentAlpha) const {
    if (!isVisible || isRemoved()) return;
    const double a = parentAlpha * alpha;
    // Alpha multiplies down the tree: 0.5 inside 0.5 draws at 0.25, and a zero skips the whole
    // subtree.
    if (a <= 0) return;
    const Point here{origin.x + x, origin.y + y};
    // A copy: nothing changes the list while drawing, but a backend may call back.
    const auto children = children_;
    for (const auto& child : children) child->draw(renderer, here, a);
}

std::optional<Ms> Group::nextChangeAt() const {
    // The same tests as in draw, so content that is not drawn asks for no redraw. Children that
    // answer 500, nothing and 300 give 300.
    if (!isVisible || isRemoved() || alpha <= 0) return std::nullopt;
    std::optional<Ms> earliest;
    for (const auto& child : children_) {
        const auto at = child->nextChangeAt();
        if (at && (!earliest || *at < *earliest)) earliest = at;
    }
    return earliest;
}

void Group::removeChildren() {
    // Each removal detaches the child from children_: take them all out first.
    const auto taken = children_;
    for (const auto& child : taken) child->removeSelf();
}

void Group::detach(DisplayObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [child](const auto& c) { return c.get() == child; });
    if (it == children_.end()) return;
    // Must come before the erase, which may drop the last reference and destroy the child.
    // removed_ stays untouched, because insert calls this to move a child that lives on.
    child->parent_ = nullptr;
    children_.erase(it);
}

void Group::moveToFront(DisplayObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [child](const auto& c) { return c.get() == child; });
    if (it == children_.end()) return;
    // Rotating keeps the order of the others: moving b in a, b, c, d gives a, c, d, b.
    std::rotate(it, it + 1, children_.end());
}

void Group::moveToBack(DisplayObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [child](const auto& c) { return c.get() == child; });
    if (it == children_.end()) return;
    // The mirror case: moving c in a, b, c, d gives c, a, b, d.
    std::rotate(children_.begin(), it, it + 1);
}

void Image::draw(Renderer& renderer, Point origin, double parentAlpha) const {
    if (!isVisible || isRemoved()) return;
    const double a = parentAlpha * alpha;
    if (a <= 0) return;
    drawPicture(renderer, picture_, Point{origin.x + x, origin.y + y}, a);
}

void Text::setText(std::string text) {
    text_ = std::move(text);
    // Without a measure function the previous size stays, and bounds() goes on using it.
    if (measure) measured_ = measure(text_, fontSize_);
}

void Text::draw(Renderer& renderer, Point origin, double parentAlpha) const {
    if (!isVisible || isRemoved()) return;
    const double a = parentAlpha * alpha;
    if (a <= 0) return;
    renderer.drawText(text_, fontSize_, color_, Point{origin.x + x, origin.y + y}, a);
}

void RectShape::draw(Renderer& renderer, Point origin, double parentAlpha) const {
    if (!isVisible || isRemoved()) return;
    const double a = parentAlpha * alpha;
    if (a <= 0) return;
    const Point centre{origin.x + x, origin.y + y};
    renderer.fillRect(Rect{centre.x - size_.width / 2, centre.y - size_.height / 2, size_.width, size_.height}, fill_,
                      a);
}

}  // namespace engine
