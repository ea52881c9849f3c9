// The fantasy chat drawn offscreen as the game draws it: a dark backdrop in
// place of the animated background, the header, a conversation with a picked
// reply, and the choice bubbles of the next decision. The picture lands in
// the build folder (screens-chat-fancy.png) for review.

#include "screens-chat-fancy/FancyHarness.h"

#include "platform/render/FrameRenderer.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/window/Window.h"
#include "screens/chat/fantasy/FancyChoiceUI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace Ossel {
namespace {

// One window for the life of the process keeps the GL driver loaded, so a
// leak checker at exit does not report what an unloaded driver held. False
// when no GL context can be made.
bool KeepGlDriverLoaded()
{
    static Platform::Window* keeper = [] {
        std::string error;
        return Platform::Window::Open({"keeper", 16, 16, true, false}, &error).release();
    }();
    return keeper != nullptr;
}

TEST(FancyChatLook, BubblesDrawOnParchmentInHandwriting)
{
    std::string error;
    std::unique_ptr<Platform::Window> window;
    if (KeepGlDriverLoaded()) {
        window = Platform::Window::Open({"fancy", 621, 1344, true, false}, &error);
    }
    if (!window) {
        GTEST_SKIP() << "no GL context can be made here: " << error;
    }
    OsselTest::FancyHarness h;
    // The game's canvas root, so the panels sit where the game puts them.
    auto& root = *h.World.Find("UI");
    root.Transform().SetSizeDelta({1242.0f, 2688.0f});
    root.Transform().SetAnchoredPosition({621.0f, 1344.0f});
    root.AddComponent<Platform::Canvas>();
    auto& backdrop = h.World.CreateObject("Backdrop", &root);
    backdrop.Transform().SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    backdrop.Transform().SetSizeDelta({0.0f, 0.0f});
    backdrop.AddComponent<Platform::Image>().SetColor({0.16f, 0.12f, 0.27f, 1.0f});

    h.Open();
    h.Panels().ShowUI(UINameConfig::FancyInputPanel);
    h.Skip(Larkspur::TimeSpan::FromSeconds(60));
    h.Deliver("The stars here are wrong. Three moons, and none of them ours.");
    h.Deliver("Sillo says the runes on the wall answer when we speak.");
    h.WorldFrames(2);
    h.Driver().Messages.push_back({Larkspur::MessageType::Notification, TimeMaster::Instance()->GameTime(),
                                   "Then speak to them. Carefully.", std::nullopt, true, true, ""});
    h.Deliver("It is glowing now.");
    // To the decision's prompt, a minute of it gone already.
    const double prompt = OsselTest::FancyHarness::ChapterEnd + OsselTest::FancyHarness::PromptWait - 59.0;
    h.Skip(Larkspur::TimeSpan::FromSeconds(static_cast<std::int64_t>(prompt)));
    h.RunSeconds(1.5);
    auto* choice = dynamic_cast<FancyChoiceUI*>(h.Panels().GetUI(UINameConfig::FancyChoicePanel));
    ASSERT_NE(choice, nullptr);
    ASSERT_EQ(choice->Options().size(), 2u);

    Platform::FrameRenderer renderer;
    renderer.Render(h.World, window->Scaler(), window->DrawableWidth(), window->DrawableHeight(), false);
    ASSERT_TRUE(renderer.Gl().Errors().empty()) << renderer.Gl().Errors().front();
    const std::string png = OSSEL_BINARY_DIR "/screens-chat-fancy.png";
    ASSERT_TRUE(renderer.Screenshot(png));
    int width = 0;
    int height = 0;
    const auto pixels = renderer.ReadWindowPixels(width, height);

    // Parchment (a warm light tone) inside a received bubble, the backdrop's
    // violet beside it on the right. The replies raised the list to its
    // newest messages, so the bubble is the newest received one.
    const auto& messages = h.Driver().Messages;
    FancyMessageUI* first = nullptr;
    for (int i = static_cast<int>(messages.size()) - 1; i >= 0 && first == nullptr; --i) {
        const auto& message = messages[static_cast<std::size_t>(i)];
        if (message.Type == Larkspur::MessageType::Received && !message.Text.empty() && !message.CGId) {
            first = h.Cell(i);
        }
    }
    ASSERT_NE(first, nullptr);
    auto at = [&](Platform::Vector2 canvas) {
        const auto p = window->Scaler().CanvasToWindow(canvas);
        const int x = std::clamp(static_cast<int>(p.x), 0, width - 1);
        const int y = std::clamp(static_cast<int>(p.y), 0, height - 1);
        return &pixels[static_cast<std::size_t>(y * width + x) * 4];
    };
    const auto bubble = first->Object().Find("Bubble")->Transform().WorldRect();
    const auto* middle = at({bubble.x + bubble.width * 0.3f, bubble.y + bubble.height * 0.55f});
    EXPECT_GT(middle[0], 170);
    EXPECT_GT(middle[0], middle[2] + 30) << "not parchment";
    EXPECT_GT(middle[1], middle[2]);
    const auto* beside = at({1200.0f, bubble.y + bubble.height * 0.5f});
    EXPECT_LT(beside[0], 90);
}

} // namespace
} // namespace Ossel
