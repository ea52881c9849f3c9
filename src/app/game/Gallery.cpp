/*
 * Builds a sample scene with a long recycled list and a button that jumps to its end. The
 * constructor loads fonts, makes two textures in memory and registers the scene's builder; Load
 * then asks for that scene by name. The builder instantiates the gallery template under a canvas
 * and adds GalleryList, which supplies the list's cells. Builder and list both use the template
 * library owned by Gallery, so the Gallery object must outlive the scene.
 */
#include "Gallery.h"

#include <cstdio>

#include "platform/log/Log.h"
#include "platform/scene/World.h"
#include "platform/scroll/CellView.h"
#include "platform/scroll/RecyclingScroller.h"
#include "platform/templates/FolderAssets.h"
#include "platform/templates/TemplateLibrary.h"
#include "platform/text/Font.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Text.h"

namespace Ossel {
namespace {

constexpr const char* kLatinFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kCjkFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr int kCells = 1000;

std::shared_ptr<Platform::Texture> Checker()
{
    auto t = std::make_shared<Platform::Texture>(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // Integer division groups the pixels into 16 by 16 squares, four each way. Pixel (0,
            // 0) sums to 0 and is dark; (16, 0) sums to 1 and is light.
            const bool dark = ((x / 16) + (y / 16)) % 2 == 0;
            // Four bytes per pixel, row by row: x 2, y 1 starts at byte (64 + 2) * 4 = 264.
            std::uint8_t* p = &t->Pixels()[static_cast<std::size_t>(y * 64 + x) * 4];
            p[0] = dark ? 40 : 250;
            p[1] = dark ? 40 : 200;
            p[2] = dark ? 40 : 30;
            p[3] = 255;
        }
    t->MarkDirty();
    return t;
}

std::shared_ptr<Platform::Texture> Noise()
{
    auto t = std::make_shared<Platform::Texture>(64, 64);
    // A fixed seed makes the same picture on each run.
    std::uint32_t seed = 12345;
    for (std::size_t i = 0; i < 64 * 64; ++i) {
        // Unsigned arithmetic wraps at 32 bits, which this kind of generator relies on. The top
        // byte is used below because the low bits repeat after short periods.
        seed = seed * 1664525u + 1013904223u;
        const auto v = static_cast<std::uint8_t>(seed >> 24);
        std::uint8_t* p = &t->Pixels()[i * 4];
        p[0] = p[1] = p[2] = v;
        p[3] = 255;
    }
    t->MarkDirty();
    return t;
}

// The gallery's list: answers the recycling list and drives the button.
class GalleryList : public Platform::Component, public Platform::ScrollListDataSource {
public:
    explicit GalleryList(Platform::TemplateLibrary& library) : library_(library) {}

    int GetNumberOfCells(Platform::RecyclingScroller&) override { return kCells; }
    // Cells 0, 4, 8 and so on are taller, the same ones that take the first of the four texts
    // below.
    float GetCellViewSize(Platform::RecyclingScroller&, int i) override { return i % 4 == 0 ? 150.0f : 100.0f; }
    Platform::CellView* GetCellView(Platform::RecyclingScroller& scroller, int i, int) override
    {
        Platform::CellView* view =
            scroller.GetCellView("Message", [&](Platform::GameObject& content) -> Platform::CellView* {
                auto made = library_.Instantiate("UI/SampleCell", content.GetWorld(), &content);
                // A template that can't be instantiated gives null, which GetCellView passes on to
                // the scroller.
                return made.ok() ? &made.value()->AddComponent<Platform::CellView>() : nullptr;
            });
        if (!view) return nullptr;
        static const char* texts[] = {"Message <b>%d</b> from <color=#2C6BEDFF>Brannoc</color>", "メッセージ %d です。",
                                      "消息 %d 到了。", "Nachricht %d von <i>Sillo</i>"};
        char buffer[96];
        // The text is written on each call, because a reused cell may still show another index.
        // Cell 6 takes texts[2] and reads "消息 6 到了。". The longest text, with a three-digit index,
        // fits the buffer.
        std::snprintf(buffer, sizeof buffer, texts[i % 4], i);
        if (Platform::GameObject* text = view->Object().Find("Bubble/Text"))
            if (auto* widget = text->GetComponent<Platform::Text>()) widget->SetText(buffer);
        return view;
    }

protected:
    void Start() override
    {
        scroller_ =
            Object().Find("List") ? Object().Find("List")->GetComponent<Platform::RecyclingScroller>() : nullptr;
        if (scroller_) {
            // The source is set before the reload, so the list has something to ask for its cells.
            scroller_->SetDataSource(this);
            scroller_->ReloadData();
        }
        if (Platform::GameObject* button = Object().Find("Button"))
            if (auto* b = button->GetComponent<Platform::Button>())
                click_ = b->OnClick().Connect([this] {
                    // The target is the last index, 999. The scroller is tested at click time, as
                    // the button is connected even when no list was found.
                    if (scroller_)
                        scroller_->JumpToDataIndex(kCells - 1, 1, 1, true, Platform::TweenType::EaseOutExpo, 0.25f);
                });
    }

private:
    Platform::TemplateLibrary& library_;
    Platform::RecyclingScroller* scroller_ = nullptr;
    Platform::Connection click_;
};

} // namespace

Gallery::Gallery(Platform::World& world, const std::string& contentRoot) : world_(world)
{
    assets_ = std::make_unique<Platform::FolderAssets>(contentRoot);
    library_ = std::make_unique<Platform::TemplateLibrary>(contentRoot, assets_.get());
    std::string error;
    auto latin = Platform::Font::FromFile(kLatinFont, &error);
    if (!latin) Platform::Log::Error("gallery: {}", error);
    auto cjk = Platform::Font::FromFile(kCjkFont, &error);
    if (!cjk) Platform::Log::Error("gallery: {}", error);
    // The Latin font comes first and the CJK font fills in for characters it lacks. If the Latin
    // font fails to load, the CJK font alone is registered as "Print".
    if (latin && cjk) latin->SetFallbacks({cjk});
    assets_->AddFont("Print", latin ? latin : cjk);
    assets_->AddTexture("checker", Checker());
    assets_->AddTexture("noise", Noise());
    // The builder captures `this` and runs later than this constructor, so it relies on the
    // library and assets created above staying alive.
    world_.Scenes().Register("Gallery", [this](Platform::World& w) {
        Platform::GameObject& canvas = Platform::Canvas::CreateRoot(w, "Canvas");
        auto gallery = library_->Instantiate("UI/SampleGallery", w, &canvas);
        // If the template fails, the scene is left with an empty canvas.
        if (gallery.ok()) gallery.value()->AddComponent<GalleryList>(*library_);
    });
}

Gallery::~Gallery() = default;

void Gallery::Load() { world_.Scenes().LoadScene("Gallery"); }

} // namespace Ossel
