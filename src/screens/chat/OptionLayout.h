#pragma once

// Where the reply options of a decision stand, and how a choice panel
// builds and drops them. n rows of 96 units share a column of 792 units
// below `top`, with equal gaps above, between and below them, the first at
// the top.

#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "screens/chat/SmoothSlide.h"
#include "story/state/ProgressEventArgs.h"
#include "ui/UIMaster.h"

#include <memory>
#include <string>
#include <vector>

namespace Ossel {

inline constexpr float OptionRowHeight = 96.0f;
inline constexpr float OptionColumnHeight = 792.0f;

// The centre height of option `k` (from 0) of `n`.
constexpr float OptionCentreY(int k, int n, float top)
{
    const float gap = (OptionColumnHeight - OptionRowHeight * static_cast<float>(n)) / static_cast<float>(n + 1);
    return top - ((static_cast<float>(k) + 0.5f) * OptionRowHeight + gap * static_cast<float>(k + 1));
}

// One option per branch of the decision, built from the element template
// under the panel and laid out in the column; stops at the first option
// that cannot be built (the template is missing, logged).
template <class Option>
std::vector<Option*> BuildOptions(Platform::GameObject& panel, const std::string& templateName,
                                  const std::shared_ptr<const Larkspur::DecisionEventArgs>& args, float top)
{
    std::vector<Option*> options;
    auto* panels = UIMaster::Instance();
    const auto& branches = args->Decision.Branches;
    const int count = static_cast<int>(branches.size());
    for (int k = 0; k < count && panels != nullptr; ++k) {
        auto* made = panels->InstantiateTemplate("UI/" + templateName, panel);
        if (made == nullptr) {
            break;
        }
        auto* option = made->GetComponent<Option>();
        if (option == nullptr) {
            option = &made->AddComponent<Option>();
        }
        PlaceAt(made->Transform(), {0.0f, OptionCentreY(k, count, top)});
        option->SetTextString(branches[static_cast<std::size_t>(k)].Text);
        option->SetOptionID(k);
        option->SetDecisionArgs(args);
        options.push_back(option);
    }
    return options;
}

// Destroys the options' objects in list order and forgets them.
template <class Option> void DestroyOptions(std::vector<Option*>& options)
{
    for (auto* option : options) {
        if (option != nullptr && !option->IsDestroyed()) {
            option->GetWorld().Destroy(option->Object());
        }
    }
    options.clear();
}

} // namespace Ossel
