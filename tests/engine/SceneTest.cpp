// Scenes: deferred changes, the first request winning, the order of the lifecycle
// handlers, and nothing of a left scene living on.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/headless/Driver.h"
#include "TestFiles.h"

namespace {

using engine::Scene;
using engine::SceneEvent;
using engine::headless::Driver;

// A scene that records its handlers and can be told what to do in each.
class ScriptedScene : public Scene {
public:
    // The journal and the scripts are held by reference and belong to the fixture, so they must
    // outlive the scene. A script added after the scenes are registered still takes effect,
    // because it is looked up when the handler runs.
    ScriptedScene(engine::Engine& e, std::string name, std::vector<std::string>& journal,
                  std::map<std::string, std::function<void(ScriptedScene&)>>& scripts)
        : Scene(e), name_(std::move(name)), journal_(journal), scripts_(scripts) {}
    // Recorded apart from destroy, so a test can see when the object itself goes and not only when
    // its handler ran.
    ~ScriptedScene() override { journal_.push_back(name_ + ".deleted"); }

    void create(const SceneEvent&) override { run("create"); }
    void enter(const SceneEvent&) override { run("enter"); }
    void exit(const SceneEvent&) override { run("exit"); }
    void destroy(const SceneEvent&) override { run("destroy"); }

private:
    // Writes the line before running the script, so whatever the script causes comes later in the
    // journal. Scripts are keyed like the lines, for example "gui.exit", and a handler without a
    // script is just recorded.
    void run(const std::string& handler) {
        journal_.push_back(name_ + "." + handler);
        auto it = scripts_.find(name_ + "." + handler);
        if (it != scripts_.end()) it->second(*this);
    }
    std::string name_;
    std::vector<std::string>& journal_;
    std::map<std::string, std::function<void(ScriptedScene&)>>& scripts_;
};

class Scenes : public ::testing::Test {
protected:
    Scenes() {
        for (const std::string name : {"gui", "poster", "game", "stats"}) {
            // The factory runs at each visit and makes a new scene. It copies the name because the
            // loop variable is gone by the time it is called.
            engine().scenes().registerScene(name, [this, name] {
                return std::make_unique<ScriptedScene>(engine(), name, journal, scripts);
            });
        }
    }
    engine::Engine& engine() { return driver.engine(); }
    // gotoScene() records a request and settle() applies it, so the new scene is current when this
    // returns. Inside a handler the tests call gotoScene() alone.
    void go(const std::string& name) {
        engine().scenes().gotoScene(name);
        engine().settle();
    }

    // Declared before the driver: the scene still alive at the end writes to them.
    std::vector<std::string> journal;
    std::map<std::string, std::function<void(ScriptedScene&)>> scripts;
    Driver driver;
};

TEST_F(Scenes, OldSceneExitsAndIsDestroyedBeforeTheNewOneIsCreatedAndEntered) {
    go("gui");
    // Drops the lines from entering gui, so the comparison starts with its exit.
    journal.clear();
    go("stats");
    EXPECT_EQ(journal, (std::vector<std::string>{"gui.exit", "gui.destroy", "gui.deleted", "stats.create",
                                                 "stats.enter"}));
    EXPECT_EQ(engine().scenes().currentName(), "stats");
    EXPECT_EQ(engine().scenes().history(), (std::vector<std::string>{"gui", "stats"}));
}

TEST_F(Scenes, ChangesAskedForInAHandlerWaitForItAndTheFirstRequestWins) {
    go("gui");
    journal.clear();
    // Both requests come from one timer callback. "handler returns" stands first in the expected
    // list, which shows that gui was not taken down under the running callback; poster, asked for
    // first, wins over stats.
    engine().scheduler().after(100, [&] {
        engine().scenes().gotoScene("poster");
        engine().scenes().gotoScene("stats");
        journal.push_back("handler returns");
    });
    // No settle() is needed here: advancing the clock applies the change once the callback has
    // returned.
    driver.advance(100);
    EXPECT_EQ(journal, (std::vector<std::string>{"handler returns", "gui.exit", "gui.destroy", "gui.deleted",
                                                 "poster.create", "poster.enter"}));
}

TEST_F(Scenes, ARequestFromTheNewScenesCreateIsAppliedAfterItAndOneFromALeavingSceneIsNot) {
    // Asked for while gui is already on its way out to poster, so it must be dropped. Were it
    // kept, stats would appear in the history.
    scripts["gui.exit"] = [this](ScriptedScene&) { engine().scenes().gotoScene("stats"); };
    // This one comes from the scene being entered and counts. Poster still gets its place in the
    // history before game replaces it.
    scripts["poster.create"] = [this](ScriptedScene&) { engine().scenes().gotoScene("game"); };
    go("gui");
    go("poster");
    EXPECT_EQ(engine().scenes().currentName(), "game");
    EXPECT_EQ(engine().scenes().history(), (std::vector<std::string>{"gui", "poster", "game"}));
}

TEST_F(Scenes, ALeftScenesTimersTransitionsAndViewAreGone) {
    int fired = 0;
    int completed = 0;
    // Held outside the scene so that the star and the view can still be asked about after the
    // scene has been deleted.
    std::shared_ptr<engine::DisplayObject> star;
    std::shared_ptr<engine::Group> view;
    scripts["game.create"] = [&](ScriptedScene& s) {
        view = s.viewPtr();
        star = engine().display().newText(s.view(), "star", 0, 0, 10);
        // Due at 1000 ms, after the scene has left at 500, so it must not fire. The same holds for
        // the fade, which would end at 2000.
        s.timers().after(1000, [&] { ++fired; });
        engine::TweenTarget fade;
        fade.time = 2000;
        fade.alpha = 0.0;
        fade.onComplete = [&] { ++completed; };
        s.transitions().to(star, std::move(fade));
        // The scene leaves on its own timer; another of its timers falls due in the same instant.
        s.timers().after(500, [&] { engine().scenes().gotoScene("gui"); });
        // Made after the timer that leaves, so it is next in line at 500 ms. The change is applied
        // between the two callbacks and cancels it.
        s.timers().after(500, [&] { ++fired; });
    };
    go("game");
    EXPECT_EQ(driver.visibleTexts(), std::vector<std::string>{"star"});
    driver.advance(5000);
    EXPECT_EQ(fired, 0) << "the change applies right after its handler, before anything else of the scene";
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(view->isRemoved());
    EXPECT_TRUE(star->isRemoved());
    EXPECT_TRUE(driver.visibleTexts().empty());
    // The scene's timers live in the engine's scheduler, so a leftover would be counted here. The
    // gui scene makes none of its own.
    EXPECT_EQ(engine().scheduler().pendingCount(), 0U);
}

TEST_F(Scenes, AChangeAskedForWhenATransitionEndsAppliesBeforeTheScenesTimersDueThen) {
    int fired = 0;
    scripts["poster.create"] = [&](ScriptedScene& s) {
        auto banner = engine().display().newRect(s.view(), 0, 0, 10, 10, {});
        engine::TweenTarget fade;
        fade.time = 3000;
        fade.alpha = 0.0;
        fade.onComplete = [this] { engine().scenes().gotoScene("game"); };
        s.transitions().to(banner, std::move(fade));
        // Falls due at 3000 ms, the very instant the fade ends. The fade's onComplete has to run
        // first and its scene change has to take this timer away.
        s.timers().after(3000, [&] { ++fired; });
    };
    go("poster");
    // Stops 1 ms short, so the step after it contains nothing but the instant both are due.
    driver.advance(2999);
    EXPECT_EQ(engine().scenes().currentName(), "poster");
    driver.advance(1);
    EXPECT_EQ(engine().scenes().currentName(), "game");
    EXPECT_EQ(fired, 0);
}

TEST_F(Scenes, UnknownNamesAreLoggedAndIgnoredWithoutBlockingALaterRequest) {
    go("gui");
    engine().log().clear();
    // An unknown name must not count as the first request, or the one for stats that follows would
    // be ignored.
    engine().scenes().gotoScene("nowhere");
    engine().scenes().gotoScene("stats");
    engine().settle();
    EXPECT_TRUE(engine().log().contains("nowhere"));
    EXPECT_EQ(engine().scenes().currentName(), "stats");
}

TEST_F(Scenes, GoingToTheSameSceneRebuildsIt) {
    go("poster");
    journal.clear();
    // Asking for the current scene is not a shortcut: the old object is deleted before the new one
    // is created.
    go("poster");
    EXPECT_EQ(journal, (std::vector<std::string>{"poster.exit", "poster.destroy", "poster.deleted", "poster.create",
                                                 "poster.enter"}));
}

}  // namespace

namespace {

// A screen's images go with it: once it is discarded its textures are given back, and the
// next screen loads what it needs afresh.
TEST(SceneImages, TexturesOfADiscardedSceneAreReleasedBeforeTheNextIsBuilt) {
    // Declared before the driver, so the folder is still there while the driver is being
    // destroyed.
    boxing::testkit::ScratchFolder assets{"engine-test"};
    enginetest::writePng(assets.path() / "ring.png", 32, 48);
    engine::headless::HeadlessOptions options;
    options.assetDir = assets.path();
    Driver driver(options);
    engine::Engine& e = driver.engine();
    // -1 means the poster factory has not run, which keeps that apart from a run that found 0
    // textures released.
    int releasedWhenPosterBuilt = -1;
    e.scenes().registerScene("game", [&e] {
        struct Game : Scene {
            using Scene::Scene;
            void create(const SceneEvent&) override {
                engine().display().newImage(view(), "ring.png");
                engine().display().newImage(view(), "ring.png");  // one texture, shared
            }
        };
        return std::make_unique<Game>(e);
    });
    e.scenes().registerScene("poster", [&] {
        // Read in the factory, before the poster object exists. A count of 1 here therefore shows
        // that the release came before the new scene was built, not merely before it was entered.
        releasedWhenPosterBuilt = driver.platform().releasedTextureCount();
        return std::make_unique<Scene>(e);
    });
    e.scenes().gotoScene("game");
    e.settle();
    // Two images of the same file count as one texture, so leaving the scene must release one and
    // not two.
    EXPECT_EQ(e.display().loadedTextureCount(), 1U);
    e.scenes().gotoScene("poster");
    e.settle();
    EXPECT_EQ(releasedWhenPosterBuilt, 1);
    EXPECT_EQ(e.display().loadedTextureCount(), 0U);
}

}  // namespace
