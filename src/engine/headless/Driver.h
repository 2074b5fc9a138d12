#pragma once
// A small driver for tests: find objects by name, touch them or a point, press keys,
// answer the alert, advance time, and read what was saved.

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/headless/HeadlessPlatform.h"

namespace engine::headless {

class Driver {
public:
    explicit Driver(HeadlessOptions options = {}, std::unique_ptr<RandomSource> random = nullptr);

    Engine& engine() { return *engine_; }
    HeadlessPlatform& platform() { return platform_; }

    void advance(Ms ms);
    // The window becomes width by height device pixels, and the engine follows at once.
    void resize(int width, int height);

    // Objects of the current scene and the overlay, by name (depth first); null if none.
    std::shared_ptr<DisplayObject> find(const std::string& name) const;
    template <class T>
    std::shared_ptr<T> findAs(const std::string& name) const {
        return std::dynamic_pointer_cast<T>(find(name));
    }
    // Visible (through all parents) and not removed.
    bool isShown(const std::string& name) const;

    // A whole touch (began then ended) at a content point, or at an object's centre.
    void tap(Point p);
    bool tap(const std::string& name);  // false if no such object
    void touch(TouchPhase phase, Point p);

    void pressKey(const std::string& keyName);    // down then up
    bool keyDown(const std::string& keyName);
    bool keyUp(const std::string& keyName);

    bool alertOpen() const;
    std::string alertTitle() const;
    void answerAlert(int button);

    // Saved files, in the order they were handed over to be written.
    const std::vector<std::string>& writes() const { return writes_; }
    void clearWrites() { writes_.clear(); }
    // A saved file from the documents folder, once everything saved is on the disk.
    nlohmann::json readSaved(const std::string& file) const;

    // Texts drawn in the last rendered frame (render() is run first).
    std::vector<std::string> visibleTexts();

private:
    HeadlessPlatform platform_;
    std::unique_ptr<Engine> engine_;
    std::vector<std::string> writes_;
};

}  // namespace engine::headless
