#pragma once

// The managers, the real panel manager and the shipped templates of the
// message list, its cells, the header and the banners, with the print fonts
// of English and Japanese from their font references, on the fixture story
// (its first message "Hello" arrives 60 s after the start). More messages
// are delivered through the story state's own event, as its tasks would.

#include "platform/scroll/RecyclingScroller.h"
#include "platform/templates/FolderAssets.h"
#include "platform/templates/TemplateLibrary.h"
#include "platform/widgets/Button.h"
#include "runtime/core/UINameConfig.h"
#include "screens/chat/NotificationUI.h"
#include "screens/chat/classic/HeaderUI.h"
#include "screens/chat/classic/MessageListPanels.h"
#include "screens/chat/classic/ScrollerUI.h"
#include "ui/PanelHarness.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace OsselTest {

inline std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

class ListHarness : public PanelHarness {
public:
    ListHarness() : Content(std::string(OSSEL_SOURCE_DIR) + "/content"), Assets(Content), Library(Content, &Assets)
    {
        for (const char* name : {"ScrollerPanel", "HeaderPanel", "NotificationPanel", "ReceiveMessageUI",
                                 "SentMessageUI", "UnreadLineUI", "PushMessageUI"}) {
            const std::string path = std::string("UI/") + name;
            Templates[path] = [this, path](Platform::World& world) -> Platform::GameObject* {
                auto made = Library.Instantiate(path, world, nullptr);
                return made ? made.value() : nullptr;
            };
        }
        AddFont("nunito_sans/nunitosans-regular");
        AddFont("notosansjp-regular");
        Platform.Bundles.Add("Android/cg/3.data", "3", ReadFile(Content + "/bundles/cg/3.png"));
        Platform.Bundles.AutoComplete = true;
    }

    // Starts the game and opens the three panels in the chat scene's order.
    void Open()
    {
        Launch();
        Ossel::RegisterMessageListPanels(Panels());
        Scroller = Panels().ShowUI<Ossel::ScrollerUI>(Ossel::UINameConfig::ScrollerPanel);
        Header = Panels().ShowUI<Ossel::HeaderUI>(Ossel::UINameConfig::HeaderPanel);
        Banners = Panels().ShowUI<Ossel::NotificationUI>(Ossel::UINameConfig::NotificationPanel);
        WorldFrames(3);
    }

    // A message from the story state, as its message task raises it.
    void Deliver(const std::string& text, Larkspur::MessageType type = Larkspur::MessageType::Received,
                 std::optional<std::string> picture = std::nullopt)
    {
        Larkspur::MessageReceivedEventArgs args;
        args.Message.Type = type;
        args.Message.Text = text;
        args.Message.CGId = std::move(picture);
        args.Message.Time = Ossel::TimeMaster::Instance()->GameTime();
        auto& state = *Driver().State();
        state.MessageReceived.Raise(state, args);
    }
    void DeliverMany(int count)
    {
        for (int i = 0; i < count; ++i) {
            Deliver("message number " + std::to_string(i));
        }
    }

    void RunSeconds(double seconds) { WorldFrames(static_cast<int>(seconds / Frame + 0.5)); }

    Platform::RecyclingScroller& List() { return *Scroller->Scroller(); }
    bool AtBottom() { return List().EndDataIndex() == List().NumberOfCells() - 1; }

    std::string Content;
    Platform::FolderAssets Assets;
    Platform::TemplateLibrary Library;
    Ossel::ScrollerUI* Scroller = nullptr;
    Ossel::HeaderUI* Header = nullptr;
    Ossel::NotificationUI* Banners = nullptr;

private:
    // A font bundle holds the font file its reference names.
    void AddFont(const std::string& bundle)
    {
        std::string path = ReadFile(Content + "/bundles/font/" + bundle + ".fontref");
        while (!path.empty() && (path.back() == '\n' || path.back() == ' ')) {
            path.pop_back();
        }
        const std::string bytes = ReadFile(path);
        EXPECT_FALSE(bytes.empty()) << "font file missing: " << path;
        Platform.Bundles.Add("Android/font/" + bundle + ".data", bundle, bytes);
    }
};

} // namespace OsselTest
