#pragma once
// The display list: groups, images, texts, rectangles, buttons and sprites.
//
// Every object is positioned by its centre, in content units, relative to its parent
// group. Objects draw in the order they sit in their group (later ones on top);
// toFront/toBack move an object within its group. Removal detaches the object from its
// group, drops its transitions and is idempotent; a removed object is never drawn or
// touched again. Objects are shared: a screen may keep a handle after removal safely.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Anchor.h"
#include "engine/Types.h"

namespace engine {

class Group;
class Renderer;

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    virtual ~DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    std::string name;  // for tests and logs; optional

    double x = 0;
    double y = 0;
    double alpha = 1;
    bool isVisible = true;
    // The screen edges it keeps its distance to when the screen changes shape.
    Anchor anchor;

    // Size in content units (for groups: zero).
    virtual Size size() const { return {}; }
    // The object's bounds in its parent's coordinates.
    Rect bounds() const;
    // Bounds in content (stage) coordinates, through every parent group.
    Rect contentBounds() const;
    Point contentPosition() const;

    Group* parent() const { return parent_; }
    void toFront();
    void toBack();
    void removeSelf();  // idempotent
    bool isRemoved() const { return removed_; }
    // Visible itself and through every parent, and not removed.
    bool isEffectivelyVisible() const;
    double effectiveAlpha() const;

    // True for objects that take touches (buttons); images and texts let touches through.
    virtual bool takesTouches() const { return false; }
    // This object as a group, or null: the walks of the display tree ask it of every object.
    virtual Group* asGroup() { return nullptr; }
    virtual const Group* asGroup() const { return nullptr; }

    virtual void draw(Renderer& renderer, Point origin, double parentAlpha) const = 0;
    // The clock time at which what this object draws changes by itself (an animation's
    // next frame), if it is drawn and will; nothing for an object that changes only when
    // it is changed.
    virtual std::optional<Ms> nextChangeAt() const { return std::nullopt; }

protected:
    DisplayObject() = default;

private:
    friend class Group;
    Group* parent_ = nullptr;
    bool removed_ = false;
};

class Group : public DisplayObject {
public:
    Group() = default;
    ~Group() override;
    Group* asGroup() override { return this; }
    const Group* asGroup() const override { return this; }
    // Inserts at the top of the drawing order. An object already in a group moves here.
    void insert(const std::shared_ptr<DisplayObject>& child);
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }
    // Removes every child (each as by removeSelf).
    void removeChildren();
    std::size_t numChildren() const { return children_.size(); }
    // Depth-first search by name, this group included; nullptr if none.
    std::shared_ptr<DisplayObject> findByName(const std::string& childName) const;
    void draw(Renderer& renderer, Point origin, double parentAlpha) const override;
    // The earliest of the changes its drawn content makes by itself.
    std::optional<Ms> nextChangeAt() const override;

private:
    friend class DisplayObject;
    void detach(DisplayObject* child);
    void moveToFront(DisplayObject* child);
    void moveToBack(DisplayObject* child);
    std::vector<std::shared_ptr<DisplayObject>> children_;
};

// A texture as the backend loaded it: an id and the pixel size of the file actually read.
struct Texture {
    int id = -1;  // -1: the file could not be loaded (nothing is drawn)
    int pixelWidth = 0;
    int pixelHeight = 0;
    double scale = 1;  // pixels per content unit of the file (2 for an "@2x" file)
};

// A picture: a whole image file, or one frame of an image sheet.
struct Picture {
    Texture texture;
    Rect source;        // pixels of the texture
    Size drawnSize;     // content units of the whole (untrimmed) frame
    Point storedOffset; // content units from the frame's top-left corner to the stored pixels
    Size storedSize;    // content units of the stored pixels
};

class Image : public DisplayObject {
public:
    explicit Image(Picture picture) : picture_(std::move(picture)) {}
    Size size() const override { return picture_.drawnSize; }
    const Picture& picture() const { return picture_; }
    void setPicture(Picture picture) { picture_ = std::move(picture); }
    void draw(Renderer& renderer, Point origin, double parentAlpha) const override;

private:
    Picture picture_;
};

// Draws a picture's whole frame centred on `centre`: the stored pixels go where they sit
// inside the untrimmed frame. Nothing is drawn for a texture that failed to load.
void drawPicture(Renderer& renderer, const Picture& picture, Point centre, double alpha);

class Text : public DisplayObject {
public:
    Text(std::string text, double fontSize, Color color, Size measured)
        : text_(std::move(text)), fontSize_(fontSize), color_(color), measured_(measured) {}
    const std::string& text() const { return text_; }
    // Changing the text re-measures it through the display that made it.
    void setText(std::string text);
    double fontSize() const { return fontSize_; }
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    Size size() const override { return measured_; }
    void draw(Renderer& renderer, Point origin, double parentAlpha) const override;

    std::function<Size(const std::string&, double)> measure;  // set by the display

private:
    std::string text_;
    double fontSize_;
    Color color_;
    Size measured_;
};

class RectShape : public DisplayObject {
public:
    RectShape(Size size, Color fill) : size_(size), fill_(fill) {}
    Size size() const override { return size_; }
    Color fill() const { return fill_; }
    void setFill(Color fill) { fill_ = fill; }
    void draw(Renderer& renderer, Point origin, double parentAlpha) const override;

private:
    Size size_;
    Color fill_;
};

}  // namespace engine
