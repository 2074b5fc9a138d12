/*
 * Drives an engine on a headless platform as a player and a clock would. Input goes in as touches
 * and keys, advance() moves the engine's time on and then copies it to the platform, and results
 * are read back from the object layers, the rendered frame and the files in storage.
 */
#include "engine/headless/Driver.h"

#include <fstream>
#include <sstream>

namespace engine::headless {

Driver::Driver(HeadlessOptions options, std::unique_ptr<RandomSource> random)
    : platform_(std::move(options)), engine_(std::make_unique<Engine>(platform_, std::move(random))) {
    engine_->log().keepLines(true);
    // The engine is built from the platform, so its clock can be attached only once the engine
    // exists.
    platform_.attachClock(&engine_->clock());
    engine_->storage().setWriteObserver([this](const std::string& file) { writes_.push_back(file); });
}

void Driver::resize(int width, int height) {
    platform_.setWindowSize(width, height);
    engine_->refreshViewport();
}

void Driver::advance(Ms ms) {
    engine_->advance(ms);
    platform_.setTime(engine_->now());
    // A test reads like frames: its log so far is on the console should it crash next.
    engine_->log().flush();
}

std::shared_ptr<DisplayObject> Driver::find(const std::string& name) const {
    // The scene is searched first, so its object wins where both layers use the name.
    if (auto found = engine_->sceneLayer().findByName(name)) return found;
    return engine_->overlayLayer().findByName(name);
}

bool Driver::isShown(const std::string& name) const {
    const auto object = find(name);
    return object && object->isEffectivelyVisible();
}

void Driver::tap(Point p) {
    touch(TouchPhase::Began, p);
    touch(TouchPhase::Ended, p);
}

bool Driver::tap(const std::string& name) {
    const auto object = find(name);
    if (!object) return false;
    // The touch goes in by position, so something else may take it; true says just that the name
    // was found.
    tap(object->contentPosition());
    return true;
}

void Driver::touch(TouchPhase phase, Point p) { engine_->touch(phase, p); }

void Driver::pressKey(const std::string& keyName) {
    keyDown(keyName);
    keyUp(keyName);
}

bool Driver::keyDown(const std::string& keyName) { return engine_->key(KeyEvent{keyName, KeyPhase::Down}); }

bool Driver::keyUp(const std::string& keyName) { return engine_->key(KeyEvent{keyName, KeyPhase::Up}); }

bool Driver::alertOpen() const { return engine_->alerts().isOpen(); }

std::string Driver::alertTitle() const {
    const auto current = engine_->alerts().current();
    return current ? current->title : std::string{};
}

void Driver::answerAlert(int button) {
    engine_->alerts().click(button);
    engine_->settle();
}

nlohmann::json Driver::readSaved(const std::string& file) const {
    // What a test reads is what the game last saved: the writer thread finishes first.
    engine_->storage().flush();
    std::ifstream in(engine_->storage().pathOf(file), std::ios::binary);
    if (!in) return nlohmann::json();
    std::ostringstream buffer;
    buffer << in.rdbuf();
    // With exceptions switched off, broken text comes back as a discarded value, and the caller
    // gets null just as for a missing file.
    auto parsed = nlohmann::json::parse(buffer.str(), nullptr, false);
    if (parsed.is_discarded()) return nlohmann::json();
    return parsed;
}

std::vector<std::string> Driver::visibleTexts() {
    // Draws a fresh frame, so the texts match the present state; they come in drawing order.
    engine_->render();
    std::vector<std::string> texts;
    for (const auto& call : platform_.lastFrame()) {
        if (call.kind == DrawCall::Kind::Text) texts.push_back(call.text);
    }
    return texts;
}

}  // namespace engine::headless
