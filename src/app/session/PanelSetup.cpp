/*
 * Connects the panel manager to the runtime through a provider and two hooks. The provider and the
 * InitPanels hook both go through Configured, so whichever is called first sets the manager up and
 * the other finds it ready.
 */
#include "app/session/PanelSetup.h"

#include "runtime/core/ManagerHooks.h"
#include "runtime/core/UINameConfig.h"
#include "ui/LanguageUI.h"
#include "ui/SaveErrorPanel.h"
#include "ui/StorageNoticePanel.h"

namespace Ossel {

namespace {
// The panel manager, made and set up on first use: the start-up object shows
// its first panels before the managers start.
UIMaster* Configured(Platform::World& world, const UIMaster::TemplateLoader& loader, const PanelCatalogue& catalogue)
{
    auto* panels = UIMaster::Instance();
    // A missing world marks a manager not set up yet, so the registrations below run once per
    // manager.
    if (panels != nullptr && panels->World() == nullptr) {
        panels->SetWorld(&world);
        panels->SetTemplateLoader(loader);
        panels->RegisterPanel<SaveErrorPanel>(UINameConfig::SaveError);
        panels->RegisterPanel<StorageNoticePanel>(UINameConfig::StorageNotice);
        panels->RegisterPanel<LanguageUI>(UINameConfig::LanguagePanel);
        // The catalogue may be empty, and calling an empty std::function throws.
        if (catalogue) {
            catalogue(*panels);
        }
    }
    return panels;
}
} // namespace

void InstallPanelManager(Platform::World& world, UIMaster::TemplateLoader loader, PanelCatalogue catalogue)
{
    // The loader and catalogue are copied into the lambdas, but the world is held by reference.
    IPanelHost::SetProvider(
        [&world, loader, catalogue]() -> IPanelHost* { return Configured(world, loader, catalogue); });
    auto& hooks = ManagerHooks::Get();
    hooks.InitPanels = [&world, loader, catalogue] {
        if (auto* panels = Configured(world, loader, catalogue)) {
            panels->Init();
        }
    };
    hooks.RelaunchPanels = [] { UIMaster::Relaunch(); };
}

} // namespace Ossel
