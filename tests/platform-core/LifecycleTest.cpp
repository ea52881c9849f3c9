/*
 * Checks when a component's hooks run as its object is created, switched on and off, re-parented
 * and destroyed. The tests build objects in a World, advance it with a HeadlessDriver and compare
 * a shared journal of hook names with the expected sequence. Awake, OnEnable, OnDisable and
 * OnDestroy are expected inside the call that causes them, whereas Start and Update need a driver
 * step, so where a journal check stands relative to Step matters as much as its contents.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/frame/HeadlessDriver.h"
#include "platform/scene/World.h"

using namespace Platform;

namespace {

// Writes "<tag>.<Hook>" for every hook into a shared journal.
class Probe : public Component {
public:
    // The journal is held by address, so several probes write into one vector and their relative
    // order can be compared.
    Probe(std::vector<std::string>& journal, std::string tag) : m_Journal(&journal), m_Tag(std::move(tag)) {}

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) { m_Journal->push_back(m_Tag + "." + hook); }
    std::vector<std::string>* m_Journal;
    std::string m_Tag;
};

class LifecycleTest : public ::testing::Test {
protected:
    // Declared first: the world's teardown still writes OnDisable / OnDestroy into it.
    std::vector<std::string> journal;
    World world;
    // Built from world, so it must be declared after it and is destroyed before it.
    HeadlessDriver driver{world};
};

} // namespace

TEST_F(LifecycleTest, HooksRunInOrderOverALife)
{
    GameObject& object = world.CreateObject("A");
    object.AddComponent<Probe>(journal, "a");
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    // Two frames give one Start and two Updates: Start comes just before the first Update and is
    // not repeated.
    driver.Frames(2);
    // Switching off and on without a step between gives OnDisable and OnEnable but no second Awake
    // or Start.
    object.SetActive(false);
    object.SetActive(true);
    world.Destroy(object);
    driver.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update",
                                                 "a.OnDisable", "a.OnEnable", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, ComponentOnInactiveObjectWaitsForActivation)
{
    GameObject& parent = world.CreateObject("Parent");
    GameObject& child = world.CreateObject("Child", &parent);
    parent.SetActive(false);
    // The child's own flag is set, but its parent is inactive, so even Awake is held back and the
    // two frames below leave the journal empty.
    child.AddComponent<Probe>(journal, "c");
    driver.Frames(2);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());

    // Activating the parent runs the child's Awake and OnEnable before SetActive returns. The next
    // step then adds Start at index 2 and Update after it.
    parent.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    driver.Step();
    EXPECT_EQ(journal.back(), "c.Update");
    EXPECT_EQ(journal[2], "c.Start");
}

TEST_F(LifecycleTest, DisabledComponentAwakesButDoesNotStartOrUpdate)
{
    GameObject& parent = world.CreateObject("Parent");
    parent.SetActive(false);
    auto& probe = parent.AddComponent<Probe>(journal, "p");
    // Disabled before the first activation, so activating the object delivers Awake alone.
    // OnEnable, Start and Update wait for SetEnabled(true).
    probe.SetEnabled(false);
    parent.SetActive(true);
    driver.Frames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"p.Awake"}));
    probe.SetEnabled(true);
    driver.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update"}));
}

TEST_F(LifecycleTest, ActivationRunsParentsBeforeChildren)
{
    GameObject& root = world.CreateObject("Root");
    root.SetActive(false);
    GameObject& child = world.CreateObject("Child", &root);
    root.AddComponent<Probe>(journal, "root");
    child.AddComponent<Probe>(journal, "child");
    root.SetActive(true);
    // Deactivation also goes parent first. On activation each object finishes both hooks before
    // its child begins, so child.Awake follows root.OnEnable.
    root.SetActive(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable",
                                                 "root.OnDisable", "child.OnDisable"}));
}

TEST_F(LifecycleTest, DestroyIsVisibleAtOnceAndReleasedAtEndOfFrame)
{
    GameObject& root = world.CreateObject("Root");
    GameObject& child = world.CreateObject("Child", &root);
    auto& probe = child.AddComponent<Probe>(journal, "c");
    // Taken before the destruction, because the test is that they turn false within Destroy while
    // the memory behind them still exists.
    Ref<GameObject> rootRef(&root);
    Ref<Probe> probeRef(&probe);

    world.Destroy(root);
    EXPECT_FALSE(rootRef);
    EXPECT_FALSE(probeRef);
    EXPECT_EQ(world.Find("Root"), nullptr);
    // Destroying the root has already run the child's last two hooks, before any step.
    EXPECT_EQ(journal, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnDestroy"}));
    // Memory stays until the end of the frame, so the caller's pointers still work.
    EXPECT_EQ(child.Name(), "Child");
    // Releases both objects. The references root, child and probe must not be used after this
    // step.
    driver.Step();
    EXPECT_EQ(world.ObjectCount(), 0U);
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame)
{
    struct Spawner : Component {
        std::vector<std::string>* journal = nullptr;
        bool spawned = false;
        void Update() override
        {
            // Adds a single probe; without the flag every later frame would add another.
            if (!spawned) {
                spawned = true;
                Object().AddComponent<Probe>(*journal, "late");
            }
        }
    };
    GameObject& object = world.CreateObject("S");
    // Has to be set before the first step, since Update dereferences it.
    object.AddComponent<Spawner>().journal = &journal;
    driver.Step();
    // Awake and OnEnable ran inside AddComponent, in the middle of the frame. Start and Update do
    // not join that frame, even though the component was already enabled in it.
    EXPECT_EQ(journal, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
    driver.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"late.Awake", "late.OnEnable", "late.Start", "late.Update"}));
}

TEST_F(LifecycleTest, SelfDeactivationInsideOnEnableLeavesConsistentState)
{
    // Switches its own object off while the activation that called it is still in progress.
    struct Shy : Component {
        int enables = 0;
        int disables = 0;
        void OnEnable() override
        {
            ++enables;
            Object().SetActive(false);
        }
        void OnDisable() override { ++disables; }
    };
    GameObject& object = world.CreateObject("Shy");
    object.SetActive(false);
    auto& shy = object.AddComponent<Shy>();
    auto& second = object.AddComponent<Probe>(journal, "second");
    // Shy is added first, so its OnEnable ends the activation before the probe is reached. The
    // object is inactive again when this call returns, shy has one OnDisable for its one OnEnable,
    // and the probe has not even had Awake.
    object.SetActive(true);
    EXPECT_FALSE(object.ActiveInHierarchy());
    EXPECT_EQ(shy.enables, 1);
    EXPECT_EQ(shy.disables, 1);
    // The second component was never enabled, so it gets no OnDisable either.
    EXPECT_EQ(journal, (std::vector<std::string>{}));
    EXPECT_FALSE(second.IsActiveAndEnabled());
}

TEST_F(LifecycleTest, HierarchyFindSiblingsAndComponents)
{
    GameObject& panel = world.CreateObject("Panel");
    GameObject& bubble = world.CreateObject("Bubble", &panel);
    GameObject& text = world.CreateObject("Text", &bubble);
    GameObject& icon = world.CreateObject("Icon", &panel);
    text.AddComponent<Probe>(journal, "t");

    // A path is resolved relative to the object it is asked on. The world accepts a path from a
    // root object as well as the bare name of a nested one.
    EXPECT_EQ(panel.Find("Bubble/Text"), &text);
    EXPECT_EQ(panel.Find("Bubble/Missing"), nullptr);
    EXPECT_EQ(world.Find("Panel/Bubble/Text"), &text);
    EXPECT_EQ(world.Find("Text"), &text);
    EXPECT_NE(panel.GetComponentInChildren<Probe>(), nullptr);
    // An inactive parent hides its subtree from world.Find and from the default component search.
    // Passing true, or following a path from an object, still reaches it.
    bubble.SetActive(false);
    EXPECT_EQ(panel.GetComponentInChildren<Probe>(), nullptr);
    EXPECT_NE(panel.GetComponentInChildren<Probe>(true), nullptr);
    EXPECT_EQ(world.Find("Text"), nullptr);
    EXPECT_EQ(panel.Find("Bubble/Text"), &text);

    // Bubble was created first and holds index 0. Moving Icon to the front and back again changes
    // the order of the children only.
    EXPECT_EQ(icon.SiblingIndex(), 1U);
    icon.SetAsFirstSibling();
    EXPECT_EQ(panel.Child(0), &icon);
    icon.SetAsLastSibling();
    EXPECT_EQ(panel.Child(1), &icon);

    bubble.SetParent(&text); // its own descendant: refused
    EXPECT_EQ(bubble.Parent(), &panel);
    // As a root object, text no longer depends on the inactive bubble, so it becomes active in the
    // hierarchy.
    text.SetParent(nullptr);
    EXPECT_EQ(text.Parent(), nullptr);
    EXPECT_TRUE(text.ActiveInHierarchy());
}

TEST_F(LifecycleTest, ThrowingStartLeavesLaterComponentsQueued)
{
    struct Faulty : Component {
        // The exception leaves the first Step. The second Step must not throw, so this Start is
        // not tried again, while the probe behind it keeps its place and starts then.
        void Start() override { throw std::runtime_error("broken template"); }
    };
    GameObject& object = world.CreateObject("O");
    object.AddComponent<Faulty>();
    object.AddComponent<Probe>(journal, "after");
    EXPECT_THROW(driver.Step(), std::runtime_error);
    driver.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"after.Awake", "after.OnEnable", "after.Start", "after.Update"}));
}
