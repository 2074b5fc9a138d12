#pragma once
// Makes display objects and image sheets, loading what they show through the platform.
// Every new object goes on top of the group it is inserted into.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Button.h"
#include "engine/Display.h"
#include "engine/ImageSheet.h"
#include "engine/Platform.h"
#include "engine/Sprite.h"

namespace engine {

class Logger;

// One look of a button or image: a whole file, or a frame of a sheet.
struct Look {
    std::string file;                          // used when sheet is null
    std::shared_ptr<const ImageSheet> sheet;
    int frame = 0;
    static Look fromFile(std::string f) { return Look{std::move(f), nullptr, 0}; }
    static Look fromSheet(std::shared_ptr<const ImageSheet> s, int k) { return Look{{}, std::move(s), k}; }
};

class DisplayFactory {
public:
    DisplayFactory(Platform& platform, const Clock& clock, Logger& log);

    // Loaded once per file and kept until releaseTextures: textures are shared by every
    // image of that file.
    Texture texture(const std::string& file);
    // Gives every loaded texture back to the platform. The engine calls it when a scene
    // has been discarded, so a screen's images go with it.
    void releaseTextures();
    std::size_t loadedTextureCount() const { return textures_.size(); }
    Picture picture(const Look& look);

    std::shared_ptr<ImageSheet> newImageSheet(const std::string& file, const SheetDescription& description);
    std::shared_ptr<Group> newGroup(Group& parent);
    std::shared_ptr<Image> newImage(Group& parent, const Look& look, double x = 0, double y = 0);
    std::shared_ptr<Image> newImage(Group& parent, const std::string& file, double x = 0, double y = 0);
    std::shared_ptr<Text> newText(Group& parent, const std::string& text, double x, double y, double fontSize,
                                  Color color = {});
    std::shared_ptr<RectShape> newRect(Group& parent, double x, double y, double width, double height, Color fill);
    std::shared_ptr<Button> newButton(Group& parent, const Look& released, const Look& pressed,
                                      std::function<void()> onRelease, double x = 0, double y = 0);
    std::shared_ptr<Button> newTapButton(Group& parent, const Look& face, std::function<void()> onTap, double x = 0,
                                         double y = 0);
    // A tap button with a pressed look, shown while the finger is on it.
    std::shared_ptr<Button> newTapButton(Group& parent, const Look& released, const Look& pressed,
                                         std::function<void()> onTap, double x = 0, double y = 0);
    std::shared_ptr<Sprite> newSprite(Group& parent, std::shared_ptr<const ImageSheet> sheet,
                                      std::vector<SequenceData> sequences, double x = 0, double y = 0);

private:
    Platform& platform_;
    const Clock& clock_;
    Logger& log_;
    std::unordered_map<std::string, Texture> textures_;
};

}  // namespace engine
