/*
 * Checks how a world swaps scenes: a registered callback fills the world, and loading another
 * scene destroys the objects the last one made unless they are marked to be kept. The fixture
 * registers two scenes, and the Counter on Title's UI object reports its destruction through an
 * int in the fixture. A plain load takes effect inside the call, while an asynchronous one waits
 * for the driver's next step.
 */
#include <gtest/gtest.h>

#include "common/LogCapture.h"
#include "platform/frame/HeadlessDriver.h"
#include "platform/scene/World.h"

using namespace Platform;

namespace {

struct Counter : Component {
    int* destroyed = nullptr;
    void OnDestroy() override { ++*destroyed; }
};

class SceneTest : public ::testing::Test {
protected:
    // Declared before world, so it is destroyed after it and an OnDestroy during the world's
    // teardown still has a live int to raise.
    int destroyed = 0;
    World world;
    HeadlessDriver driver{world};

    void SetUp() override
    {
        world.Scenes().Register("Title", [this](World& w) {
            w.CreateObject("UI").AddComponent<Counter>().destroyed = &destroyed;
            w.CreateObject("Camera");
        });
        world.Scenes().Register("ScrollScene", [](World& w) { w.CreateObject("UI"); });
    }
};

} // namespace

TEST_F(SceneTest, LoadingDestroysAllButKeptObjects)
{
    ASSERT_TRUE(world.Scenes().LoadScene("Title").ok());
    GameObject& master = world.CreateObject("GameMaster");
    GameObject& child = world.CreateObject("Save", &master);
    master.KeepAcrossSceneLoads();
    Ref<GameObject> oldUi(world.Find("UI"));

    ASSERT_TRUE(world.Scenes().LoadScene("ScrollScene").ok());
    EXPECT_EQ(world.Scenes().ActiveScene(), "ScrollScene");
    EXPECT_FALSE(oldUi);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(world.Find("Camera"), nullptr);
    EXPECT_EQ(world.Find("GameMaster/Save"), &child);
    // The old UI is already gone, so this one was made by ScrollScene.
    ASSERT_NE(world.Find("UI"), nullptr);
    driver.Step();
    // GameMaster, its child Save and the new UI: keeping the parent kept the child too.
    EXPECT_EQ(world.ObjectCount(), 3U);
}

TEST_F(SceneTest, AsyncLoadCompletesInTheNextFrame)
{
    world.Scenes().LoadScene("Title");
    bool completed = false;
    auto request = world.Scenes().LoadSceneAsync("ScrollScene", [&](const SceneLoadRequest& r) {
        completed = true;
        EXPECT_TRUE(r.error.empty());
    });
    EXPECT_FALSE(request->done);
    EXPECT_EQ(world.Scenes().ActiveScene(), "Title");
    driver.Step();
    EXPECT_TRUE(completed);
    EXPECT_TRUE(request->done);
    EXPECT_EQ(world.Scenes().ActiveScene(), "ScrollScene");
}

TEST_F(SceneTest, UnknownSceneIsAnErrorAndDestroysNothing)
{
    LogCapture log;
    world.Scenes().LoadScene("Title");
    // The plain load reports failure in its return value, the asynchronous one in its request once
    // a step has run.
    EXPECT_FALSE(world.Scenes().LoadScene("Nowhere").ok());
    auto request = world.Scenes().LoadSceneAsync("Nowhere");
    driver.Step();
    EXPECT_TRUE(request->done);
    EXPECT_FALSE(request->error.empty());
    EXPECT_NE(world.Find("UI"), nullptr);
    EXPECT_TRUE(log.Contains("Scene \"Nowhere\" is not registered"));
}

TEST_F(SceneTest, SceneLoadFromAnUpdateOfAnObjectItDestroys)
{
    struct Loader : Component {
        int updates = 0;
        void Update() override
        {
            ++updates;
            GetWorld().Scenes().LoadScene("ScrollScene");
        }
    };
    world.Scenes().Register("Menu", [](World& w) { w.CreateObject("Menu").AddComponent<Loader>(); });
    world.Scenes().LoadScene("Menu");
    Loader* loader = world.Find("Menu")->GetComponent<Loader>();
    // Only ref is asked after the step, because loader dangles once its object is destroyed.
    Ref<Loader> ref(loader);
    driver.Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(world.Scenes().ActiveScene(), "ScrollScene");
    driver.Step();
    EXPECT_NE(world.Find("UI"), nullptr);
    EXPECT_EQ(world.Find("Menu"), nullptr);
}
