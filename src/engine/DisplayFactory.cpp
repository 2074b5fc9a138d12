/*
 * Turns file names and sheet frames into display objects. Every image file goes through texture(),
 * which loads it through the platform once and answers later requests from a map; picture() then
 * converts a look into pixels to read and content units to fill. The new... methods build an
 * object from that, set its position and insert it into the parent group, which shares ownership
 * with the returned handle. A file that fails to load still yields an object, only one without a
 * drawable picture.
 */
#include "engine/DisplayFactory.h"

#include "engine/Log.h"

namespace engine {

// All three are kept as references, so they must outlive the factory.
DisplayFactory::DisplayFactory(Platform& platform, const Clock& clock, Logger& log)
    : platform_(platform), clock_(clock), log_(log) {}

Texture DisplayFactory::texture(const std::string& file) {
    // The key is the name exactly as given; two spellings of one path load two textures.
    auto it = textures_.find(file);
    if (it != textures_.end()) return it->second;
    Texture loaded = platform_.loadTexture(file);
    // A missing file is remembered too, so it is reported once, not on every visit.
    if (loaded.id < 0) log_.warn("Could not load image \"" + file + "\": nothing will be drawn for it");
    // Failed files are stored as well, so loadedTextureCount includes them.
    textures_.emplace(file, loaded);
    return loaded;
}

// Pictures hold their own copy of the Texture, which this does not reach. Objects made from these
// files must no longer be drawn afterwards; a later request for a file loads it anew.
void DisplayFactory::releaseTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // Files that could not be loaded stay remembered, so each is reported once.
        if (it->second.id < 0) {
            ++it;
            continue;
        }
        platform_.releaseTexture(it->second);
        // erase returns the next entry, so the loop steps forward exactly once on either path.
        it = textures_.erase(it);
    }
}

Picture DisplayFactory::picture(const Look& look) {
    if (look.sheet) {
        Picture p = look.sheet->frame(look.frame);
        // Frames count from 1. A number out of range is only logged; the caller still gets
        // whatever picture the sheet returned.
        if (look.frame < 1 || look.frame > look.sheet->frameCount()) {
            log_.warn("No frame " + std::to_string(look.frame) + " in an image sheet of " +
                      std::to_string(look.sheet->frameCount()) + " frames");
        }
        return p;
    }
    // An empty look gives a picture with texture id -1 and no size. As a pressed look it makes the
    // button keep its released face while held.
    if (look.file.empty()) return {};
    const Texture t = texture(look.file);
    if (t.id < 0) return {};
    Picture p;
    p.texture = t;
    p.source = Rect{0, 0, static_cast<double>(t.pixelWidth), static_cast<double>(t.pixelHeight)};
    // A 128 by 64 pixel file at scale 2 is drawn 64 by 32 units large, while source stays in
    // pixels. A scale of zero or less counts as 1, which avoids dividing by zero.
    const double scale = t.scale > 0 ? t.scale : 1;
    p.drawnSize = Size{t.pixelWidth / scale, t.pixelHeight / scale};
    p.storedSize = p.drawnSize;
    return p;
}

std::shared_ptr<ImageSheet> DisplayFactory::newImageSheet(const std::string& file,
                                                          const SheetDescription& description) {
    return std::make_shared<ImageSheet>(texture(file), description);
}

std::shared_ptr<Group> DisplayFactory::newGroup(Group& parent) {
    auto group = std::make_shared<Group>();
    // A removed parent refuses the insert; the caller then holds an object that has no parent and
    // is not drawn.
    parent.insert(group);
    return group;
}

std::shared_ptr<Image> DisplayFactory::newImage(Group& parent, const Look& look, double x, double y) {
    auto image = std::make_shared<Image>(picture(look));
    image->x = x;
    image->y = y;
    parent.insert(image);
    return image;
}

std::shared_ptr<Image> DisplayFactory::newImage(Group& parent, const std::string& file, double x, double y) {
    return newImage(parent, Look::fromFile(file), x, y);
}

std::shared_ptr<Text> DisplayFactory::newText(Group& parent, const std::string& text, double x, double y,
                                              double fontSize, Color color) {
    auto object = std::make_shared<Text>(text, fontSize, color, platform_.measureText(text, fontSize));
    // The function captures the platform rather than the factory, so setText works after the
    // factory is gone but not after the platform is.
    Platform* platform = &platform_;
    object->measure = [platform](const std::string& t, double size) { return platform->measureText(t, size); };
    object->x = x;
    object->y = y;
    parent.insert(object);
    return object;
}

std::shared_ptr<RectShape> DisplayFactory::newRect(Group& parent, double x, double y, double width, double height,
                                                   Color fill) {
    auto rect = std::make_shared<RectShape>(Size{width, height}, fill);
    rect->x = x;
    rect->y = y;
    parent.insert(rect);
    return rect;
}

std::shared_ptr<Button> DisplayFactory::newButton(Group& parent, const Look& released, const Look& pressed,
                                                  std::function<void()> onRelease, double x, double y) {
    auto button = std::make_shared<Button>(picture(released), picture(pressed), ButtonMode::Release,
                                           std::move(onRelease));
    button->x = x;
    button->y = y;
    parent.insert(button);
    return button;
}

std::shared_ptr<Button> DisplayFactory::newTapButton(Group& parent, const Look& face, std::function<void()> onTap,
                                                     double x, double y) {
    Picture p = picture(face);
    // Both looks are the same picture, so a press changes nothing on screen.
    auto button = std::make_shared<Button>(p, p, ButtonMode::Tap, std::move(onTap));
    button->x = x;
    button->y = y;
    parent.insert(button);
    return button;
}

std::shared_ptr<Button> DisplayFactory::newTapButton(Group& parent, const Look& released, const Look& pressed,
                                                     std::function<void()> onTap, double x, double y) {
    auto button = std::make_shared<Button>(picture(released), picture(pressed), ButtonMode::Tap, std::move(onTap));
    button->x = x;
    button->y = y;
    parent.insert(button);
    return button;
}

std::shared_ptr<Sprite> DisplayFactory::newSprite(Group& parent, std::shared_ptr<const ImageSheet> sheet,
                                                  std::vector<SequenceData> sequences, double x, double y) {
    // Both arguments were taken by value and are moved on here; a caller that keeps its own sheet
    // handle shares the sheet with the sprite.
    auto sprite = std::make_shared<Sprite>(clock_, std::move(sheet), std::move(sequences));
    sprite->x = x;
    sprite->y = y;
    parent.insert(sprite);
    return sprite;
}

}  // namespace engine
