#pragma once

// The managers, the real panel manager and the shipped templates of the
// fantasy chat (message list, bubbles, header, input bar, choice panel
// and its bubbles), the parchment sprite bundles and the English handwriting and
// rune fonts, on the fixture story: its first message "Hello" arrives 60 s
// after the start, its first chapter ends after 9060 s in decision 1
// ("Left" to chapter 2, "Right" to chapter 3, replies "Go left" and
// "Go right"), shown 2 s after the chapter's end.

#include "platform/scroll/RecyclingScroller.h"
#include "platform/templates/FolderAssets.h"
#include "platform/templates/TemplateLibrary.h"
#include "runtime/core/UINameConfig.h"
#include "runtime/events/BusEvents.h"
#include "runtime/events/EventHandler.h"
#include "screens/chat/ReplyPanels.h"
#include "screens/chat/cells/FancyMessageUI.h"
#include "screens/chat/fantasy/FancyChatPanels.h"
#include "screens/chat/fantasy/FancyScrollerUI.h"
#include "ui/PanelHarness.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace OsselTest {

inline std::string FileBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

class FancyHarness : public PanelHarness {
public:
    static constexpr double ChapterEnd = 9060.0;
    static constexpr double PromptWait = 2.0;

    FancyHarness() : Content(std::string(OSSEL_SOURCE_DIR) + "/content"), Assets(Content), Library(Content, &Assets)
    {
        for (const char* name : {"FancyScrollerPanel", "FancyReceiveMessageUI", "FancySentMessageUI",
                                 "FancyHeaderPanel", "FancyChoicePanel", "FancyOptionUI", "FancyInputPanel"}) {
            const std::string path = std::string("UI/") + name;
            Templates[path] = [this, path](Platform::World& world) -> Platform::GameObject* {
                auto made = Library.Instantiate(path, world, nullptr);
                return made ? made.value() : nullptr;
            };
        }
        for (const char* sprite :
             {"end_chapter_message_recieved_3", "end_chapter_message_sent", "end_chapter_selection", "fancysettings"}) {
            Platform.Bundles.Add(std::string("Android/sprite/") + sprite + ".data", sprite,
                                 FileBytes(Content + "/bundles/sprite/" + sprite + ".png"));
        }
        AddFont("gochi_hand/gochihand-regular", FontFile("gochi_hand/gochihand-regular"));
        AddFont("larkspur2-regular", Content + "/bundles/font/larkspur2-regular.otf");
        Platform.Bundles.Add("Android/cg/3.data", "3", FileBytes(Content + "/bundles/cg/3.png"));
        Platform.Bundles.AutoComplete = true;
    }

    // Starts the game in the fantasy scene and opens the list and the
    // header; `spritesArrive` false keeps the parchment loads pending
    // until Platform.Bundles.Complete().
    void Open(bool spritesArrive = true)
    {
        Launch();
        Platform.Bundles.AutoComplete = spritesArrive;
        Ossel::SceneTracker::SceneLoaded(Ossel::SceneTracker::FancyScene);
        Ossel::RegisterFancyChatPanels(Panels());
        Ossel::RegisterReplyPanels(Panels());
        List = Panels().ShowUI<Ossel::FancyScrollerUI>(Ossel::UINameConfig::FancyScrollerPanel);
        Panels().ShowUI(Ossel::UINameConfig::FancyHeaderPanel);
        WorldFrames(3);
    }

    // A message from the story state, as its message task raises it.
    void Deliver(const std::string& text, Larkspur::MessageType type = Larkspur::MessageType::Received,
                 std::optional<std::string> picture = std::nullopt, bool rune = false)
    {
        Larkspur::MessageReceivedEventArgs args;
        args.Message.Type = type;
        args.Message.Text = text;
        args.Message.CGId = std::move(picture);
        args.Message.Rune = rune;
        args.Message.Time = Ossel::TimeMaster::Instance()->GameTime();
        auto& state = *Driver().State();
        state.MessageReceived.Raise(state, args);
    }

    void RunSeconds(double seconds) { WorldFrames(static_cast<int>(seconds / Frame + 0.5)); }

    Platform::RecyclingScroller& Scroller() { return *List->Scroller(); }

    // The view showing a data index, or null when it is not in sight.
    Ossel::FancyMessageUI* Cell(int dataIndex)
    {
        for (auto* view : Scroller().ActiveViews()) {
            if (view->DataIndex() == dataIndex) {
                return dynamic_cast<Ossel::FancyMessageUI*>(view);
            }
        }
        return nullptr;
    }

    std::string Content;
    Platform::FolderAssets Assets;
    Platform::TemplateLibrary Library;
    Ossel::FancyScrollerUI* List = nullptr;

private:
    // The font file a font reference names.
    std::string FontFile(const std::string& bundle) const
    {
        std::string path = FileBytes(Content + "/bundles/font/" + bundle + ".fontref");
        while (!path.empty() && (path.back() == '\n' || path.back() == ' ')) {
            path.pop_back();
        }
        return path;
    }
    void AddFont(const std::string& bundle, const std::string& file)
    {
        const std::string bytes = FileBytes(file);
        EXPECT_FALSE(bytes.empty()) << "font file missing: " << file;
        Platform.Bundles.Add("Android/font/" + bundle + ".data", bundle, bytes);
    }
};

} // namespace OsselTest
