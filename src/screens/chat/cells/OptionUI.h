#pragma once

// OptionUI: one reply button of the classic choice panel. A tap sends the
// choice on the bus with the decision it belongs to and its position among
// the decision's options.

#include "platform/core/Signal.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "story/state/ProgressEventArgs.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Ossel {

class OptionUI : public Platform::Component {
public:
    void SetTextString(const std::string& text);
    std::string TextString() const;
    std::int32_t OptionID() const { return m_OptionID; }
    void SetOptionID(std::int32_t id) { m_OptionID = id; }
    void SetDecisionArgs(std::shared_ptr<const Larkspur::DecisionEventArgs> args) { m_DecisionArgs = std::move(args); }

    // The tap: sends OnSelectChoice with this option.
    void Choose();

protected:
    void Awake() override;

private:
    void FindParts();

    Platform::Button* m_Button = nullptr;
    Platform::Text* m_Text = nullptr;
    std::int32_t m_OptionID = 0;
    std::shared_ptr<const Larkspur::DecisionEventArgs> m_DecisionArgs;
    Platform::Connection m_Click;
};

} // namespace Ossel
