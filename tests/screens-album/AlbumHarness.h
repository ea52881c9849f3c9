#pragma once

// The managers and the real panel manager with the album, the picture viewer
// and the bookmarks built from their shipped templates, on a small story of
// the four days (package/: chapters 1, 801, 822, 1301, 1323, 1801 and 1813,
// each two lines 10 s apart, 60 s for chapter 1). The twelve pictures are
// one small image each, delivered by the bundle loader at once.

#include "platform/templates/FolderAssets.h"
#include "platform/templates/TemplateLibrary.h"
#include "platform/widgets/Text.h"
#include "screens/menus/AlbumPanels.h"
#include "ui/PanelHarness.h"

#include <fstream>
#include <iterator>
#include <string>

namespace OsselTest {

class AlbumHarness : public PanelHarness {
public:
    AlbumHarness() : Content(std::string(OSSEL_SOURCE_DIR) + "/content"), Assets(Content), Library(Content, &Assets)
    {
        Package = Larkspur::Storyboard::DirectoryPlotScriptSource(std::string(OSSEL_ALBUM_TEST_DIR) + "/package");
        for (const char* name : {"AlbumPanel", "EnlargeCGUI", "BookmarkPanel"}) {
            const std::string path = std::string("UI/") + name;
            Templates[path] = [this, path](Platform::World& world) -> Platform::GameObject* {
                auto made = Library.Instantiate(path, world, nullptr);
                return made ? made.value() : nullptr;
            };
        }
        std::ifstream file(std::string(OSSEL_ALBUM_TEST_DIR) + "/picture.png", std::ios::binary);
        const std::string picture(std::istreambuf_iterator<char>(file), {});
        for (int id = 1; id <= 12; ++id) {
            const std::string name = std::to_string(id);
            Platform.Bundles.Add("Android/cg/" + name + ".data", name, picture);
        }
        Platform.Bundles.AutoComplete = true;
    }

    // Starts the game with the panels registered as the game does.
    void Open()
    {
        Launch();
        Ossel::RegisterAlbumPanels(Panels());
        WorldFrames(1);
    }

    void Seconds(float seconds) { WorldFrames(static_cast<int>(seconds / Frame + 0.5f)); }

    template <class T> T* Panel(const char* name) { return dynamic_cast<T*>(Panels().GetUI(name)); }
    Platform::GameObject* Child(const char* panel, const std::string& path)
    {
        auto* ui = Panels().GetUI(panel);
        return ui != nullptr ? ui->Object().Find(path) : nullptr;
    }
    std::string TextOf(const char* panel, const std::string& path)
    {
        auto* child = Child(panel, path);
        auto* text = child != nullptr ? child->GetComponent<Platform::Text>() : nullptr;
        return text != nullptr ? text->GetText() : "<missing>";
    }

    std::string Content;
    Platform::FolderAssets Assets;
    Platform::TemplateLibrary Library;
};

} // namespace OsselTest
