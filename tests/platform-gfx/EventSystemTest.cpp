/*
 * Checks the way from a raw input event to the widget that answers it. The fixture builds boxes on
 * a canvas and feeds events to an EventSystem, which finds the topmost object under the pointer
 * and turns presses, moves and releases into clicks, drags and hover calls. Text and keys go to
 * the focused input field or to the back signal instead. Small recorder components note the calls,
 * so that order and amounts can be compared.
 */
#include <gtest/gtest.h>

#include "platform/input/EventSystem.h"
#include "platform/input/RectTransformUtility.h"
#include "platform/scene/World.h"
#include "platform/widgets/AlphaGroup.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/RectMask.h"
#include "platform/widgets/Text.h"

namespace Platform {
namespace {

class DragRecorder : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    void OnBeginDrag(const PointerEventData&) override { events.push_back("begin"); }
    // Adds up the vertical steps, so the total shows which part of the movement was reported as a
    // drag.
    void OnDrag(const PointerEventData& d) override { moved += d.delta.y; }
    void OnEndDrag(const PointerEventData&) override { events.push_back("end"); }
    std::vector<std::string> events;
    float moved = 0;
};

class HoverRecorder : public Component, public IPointerEnterHandler, public IPointerExitHandler {
public:
    // The trail belongs to the test and is shared by several recorders, which keeps the order of
    // calls across objects; it must outlive them.
    explicit HoverRecorder(std::vector<std::string>& trail) : trail_(trail) {}
    void OnPointerEnter(const PointerEventData&) override { trail_.push_back("enter " + Object().Name()); }
    void OnPointerExit(const PointerEventData&) override { trail_.push_back("exit " + Object().Name()); }

private:
    std::vector<std::string>& trail_;
};

class EventSystemTest : public ::testing::Test {
protected:
    // The position is the offset of the box's centre from its parent's centre, so a box at {0, 0}
    // covers the middle of its parent.
    GameObject& Box(const char* name, GameObject& parent, Vector2 position, Vector2 size)
    {
        GameObject& o = world.CreateObject(name, &parent);
        o.Transform().SetAnchoredPosition(position);
        o.Transform().SetSizeDelta(size);
        o.AddComponent<Image>();
        return o;
    }
    void Press(Vector2 at) { Send(InputEvent::Kind::PointerDown, at); }
    void Move(Vector2 at) { Send(InputEvent::Kind::PointerMove, at); }
    void Release(Vector2 at) { Send(InputEvent::Kind::PointerUp, at); }
    // Pointer 0 is the one used by Press, Move and Release; another id stands for a finger.
    void Send(InputEvent::Kind kind, Vector2 at, int pointerId = 0)
    {
        InputEvent e;
        e.kind = kind;
        e.position = at;
        e.pointerId = pointerId;
        events.Process(e);
    }
    World world;
    // Holds on to world, so it is declared after it and destroyed before it.
    EventSystem events{world};
    GameObject& canvas = Canvas::CreateRoot(world, "Canvas");
};

// The canvas centre is (621, 1344); boxes are placed relative to it.
TEST_F(EventSystemTest, ClickGoesToTopmostInteractableButton)
{
    GameObject& under = Box("Under", canvas, {0, 0}, {400, 400});
    GameObject& over = Box("Over", canvas, {0, 0}, {200, 200});
    auto& underButton = under.AddComponent<Button>();
    auto& overButton = over.AddComponent<Button>();
    int underClicks = 0, overClicks = 0, presses = 0, releases = 0;
    // The Connection has to stay in a variable: when it is destroyed the slot is disconnected and
    // the counter would stay at 0.
    Connection a = underButton.OnClick().Connect([&] { ++underClicks; });
    Connection b = overButton.OnClick().Connect([&] { ++overClicks; });
    Connection c = overButton.OnPress().Connect([&] { ++presses; });
    Connection d = overButton.OnRelease().Connect([&] { ++releases; });
    Press({621, 1344});
    Release({621, 1344});
    EXPECT_EQ(overClicks, 1);
    EXPECT_EQ(underClicks, 0);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(releases, 1);
    // Released elsewhere: released, but no click.
    Press({621, 1344});
    // Over reaches 100 from the centre and Under 200, so an offset of 150 leaves the first but
    // stays on the second.
    Release({621 + 150, 1344});
    EXPECT_EQ(overClicks, 1);
    EXPECT_EQ(releases, 2);
    // Outside the top box, inside the lower one.
    Press({621 + 150, 1344});
    Release({621 + 150, 1344});
    EXPECT_EQ(underClicks, 1);
    // The count must stay at 1 although the press lands on the button.
    overButton.SetInteractable(false);
    Press({621, 1344});
    Release({621, 1344});
    EXPECT_EQ(overClicks, 1);
}

TEST_F(EventSystemTest, AlphaGroupsAndMasksKeepInputOut)
{
    GameObject& behind = Box("Behind", canvas, {0, 0}, {400, 400});
    int behindClicks = 0;
    Connection b = behind.AddComponent<Button>().OnClick().Connect([&] { ++behindClicks; });
    GameObject& panel = Box("Panel", canvas, {0, 0}, {400, 400});
    auto& group = panel.AddComponent<AlphaGroup>();
    GameObject& inner = Box("Inner", panel, {0, 0}, {100, 100});
    int clicks = 0;
    Connection c = inner.AddComponent<Button>().OnClick().Connect([&] { ++clicks; });
    auto click = [&] {
        Press({621, 1344});
        Release({621, 1344});
    };
    // Hidden: the pointer passes through to what is behind.
    group.SetAlpha(0);
    click();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(behindClicks, 1);
    // Shown but not interactable: the panel still covers what is behind.
    group.SetAlpha(1);
    // Differs from alpha 0: the raycast still finds the inner button, which swallows the click
    // without acting on it, so neither counter moves.
    group.SetInteractable(false);
    click();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(behindClicks, 1);
    EXPECT_EQ(events.Raycast({621, 1344}), &inner);
    group.SetInteractable(true);
    click();
    EXPECT_EQ(clicks, 1);
    // The group stays visible and interactable here; this switch alone takes its children out of
    // the raycast.
    group.SetBlocksRaycasts(false);
    EXPECT_NE(events.Raycast({621, 1344}), &inner);
    group.SetBlocksRaycasts(true);
    EXPECT_EQ(events.Raycast({621, 1344}), &inner);

    GameObject& viewport = Box("Viewport", canvas, {0, 600}, {200, 200});
    viewport.AddComponent<RectMask>();
    // The viewport covers y 1844 to 2044 and the cell 1994 to 2194, so only the strip from 1994 to
    // 2044 can be hit.
    GameObject& cell = Box("Cell", viewport, {0, 150}, {200, 200});
    // The part of the cell above the viewport is clipped away.
    EXPECT_EQ(events.Raycast({621, 1344 + 600 + 50}), &cell);
    // y 2094 is the middle of the cell but above the viewport's edge at 2044, and no other box
    // lies there.
    EXPECT_EQ(events.Raycast({621, 1344 + 600 + 150}), nullptr);
}

TEST_F(EventSystemTest, DragPastThresholdIsNoLongerAClick)
{
    GameObject& list = Box("List", canvas, {0, 0}, {600, 600});
    auto& drag = list.AddComponent<DragRecorder>();
    // The cell has a button but no drag handler, so the drag has to climb to the list, its parent.
    GameObject& cell = Box("Cell", list, {0, 0}, {600, 100});
    int clicks = 0;
    Connection c = cell.AddComponent<Button>().OnClick().Connect([&] { ++clicks; });
    Press({621, 1344});
    Move({621, 1344 + 10});
    // Ten units are still below the threshold, so no drag has begun.
    EXPECT_TRUE(drag.events.empty());
    Move({621, 1344 + 60});
    Release({621, 1344 + 60});
    EXPECT_EQ(drag.events, (std::vector<std::string>{"begin", "end"}));
    // Movement before the threshold is not part of the drag.
    EXPECT_FLOAT_EQ(drag.moved, 50);
    EXPECT_EQ(clicks, 0);
    // A small wobble still clicks.
    Press({621, 1344});
    Move({621, 1344 + 5});
    Release({621, 1344 + 5});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, EnterAndExitFollowThePointerPressedOrNot)
{
    std::vector<std::string> trail;
    GameObject& left = Box("Left", canvas, {-200, 0}, {200, 200});
    GameObject& right = Box("Right", canvas, {200, 0}, {200, 200});
    left.AddComponent<HoverRecorder>(trail);
    right.AddComponent<HoverRecorder>(trail);
    // A child without a handler of its own counts as its parent.
    Box("Label", left, {0, 0}, {50, 50});
    const Vector2 leftCentre{621 - 200, 1344}, rightCentre{621 + 200, 1344}, nowhere{621, 200};

    Move(leftCentre);
    // Still on the same object, so no second enter may follow.
    Move(leftCentre + Vector2{10, 0});
    Press(leftCentre);
    // Moves with the pointer held down; exit and enter must come just as they do without a press.
    Move(rightCentre);
    Release(rightCentre);
    // The boxes cover y 1244 to 1444, so y 200 is over neither.
    Move(nowhere);
    EXPECT_EQ(trail, (std::vector<std::string>{"enter Left", "exit Left", "enter Right", "exit Right"}));

    // A finger hovers only while it touches.
    trail.clear();
    Send(InputEvent::Kind::PointerDown, rightCentre, 1);
    Send(InputEvent::Kind::PointerUp, rightCentre, 1);
    EXPECT_EQ(trail, (std::vector<std::string>{"enter Right", "exit Right"}));
}

TEST_F(EventSystemTest, InputFieldTakesTextWhileFocusedAndBackFlags)
{
    GameObject& box = Box("InputField", canvas, {0, 0}, {600, 100});
    // Created before the InputField, which picks up the Text of this child as the component it
    // shows its text in.
    GameObject& label = world.CreateObject("Text", &box);
    auto& text = label.AddComponent<Text>();
    auto& field = box.AddComponent<InputField>();
    EXPECT_EQ(field.TextComponent(), &text);
    InputEvent typed;
    typed.kind = InputEvent::Kind::Text;
    typed.text = "hé";
    // Nothing has the focus yet, so the text must be lost rather than kept for later.
    events.Process(typed);
    EXPECT_EQ(field.GetText(), "");
    field.ActivateInputField();
    EXPECT_TRUE(field.IsFocused());
    events.Process(typed);
    InputEvent back;
    back.kind = InputEvent::Kind::KeyDown;
    back.key = Key::Backspace;
    events.Process(back);
    // The accented letter is two bytes in UTF-8; backspace must remove both, or a broken character
    // would remain.
    EXPECT_EQ(field.GetText(), "h");
    field.SetText("Hello there");
    field.MoveTextEnd();
    // Hello there has 11 characters, so the caret stands behind the last one.
    EXPECT_EQ(field.CaretPosition(), 11);
    EXPECT_EQ(text.GetText(), "Hello there");
    // Pressing elsewhere takes the focus away.
    Press({10, 10});
    EXPECT_FALSE(field.IsFocused());

    InputEvent escape;
    escape.kind = InputEvent::Kind::KeyDown;
    escape.key = Key::Back;
    int backs = 0;
    Connection c = events.OnBack().Connect([&] { ++backs; });
    events.Process(escape);
    // The signal fires while the event is processed, but the flag stays up for code that polls it,
    // until EndFrame clears it.
    EXPECT_TRUE(events.BackPressed());
    EXPECT_EQ(backs, 1);
    events.EndFrame();
    EXPECT_FALSE(events.BackPressed());
}

TEST_F(EventSystemTest, ScreenPointToLocalPointUndoesRotationAndScale)
{
    GameObject& image = Box("RawImage", canvas, {100, 0}, {400, 200});
    image.Transform().SetLocalEulerAngles({0, 0, 90});
    image.Transform().SetLocalScale({2, 2, 1});
    Vector2 local;
    ASSERT_TRUE(
        RectTransformUtility::ScreenPointToLocalPointInRectangle(image.Transform(), {721, 1344 + 100}, nullptr, local));
    // The point lies 100 above the image's centre at (721, 1344). Undoing the quarter turn makes
    // (0, 100) into (100, 0), and undoing the scale of 2 gives (50, 0).
    EXPECT_NEAR(local.x, 50, 1e-3);
    EXPECT_NEAR(local.y, 0, 1e-3);
    // A scale of zero cannot be undone, so the call must report failure instead of dividing by it.
    image.Transform().SetLocalScale({0, 0, 1});
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(image.Transform(), {0, 0}, nullptr, local));
}

} // namespace
} // namespace Platform
