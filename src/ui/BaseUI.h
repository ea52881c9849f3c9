#pragma once

// BaseUI: the base of every panel. A panel is a scene object built from a
// panel template and driven by a class derived from BaseUI; the panel
// manager alone creates, names, shows, hides and destroys it. The hooks are
// empty here and run in this order for a new panel: OnInit (named by the
// manager), OnAwake (first activation), the enable callback (where panels
// register on the bus), OnShow.

#include "platform/input/InputEvent.h"
#include "platform/scene/Component.h"
#include "runtime/core/IPanelHost.h"

#include <any>
#include <functional>
#include <string>

namespace Ossel {

class BaseUI : public Platform::Component, public IPanel {
public:
    using Callback = std::function<void()>;

    // The name the manager keeps the panel under (empty until set).
    const std::string& UIName() const { return m_UIName; }
    void SetUIName(std::string name) { m_UIName = std::move(name); }

    // Activates the object, then OnShow(param).
    void Show(const std::any& param);
    // Activates the object, then OnShow(callback, param).
    void Show(Callback callback, const std::any& param);
    // Deactivates the object, then OnHide().
    void Hide();
    // Whether the panel's own object is active.
    bool IsShow() const;
    // OnInit().
    void UIInit() { OnInit(); }
    // The Back key (Escape, the mouse's back button) reached this panel, the
    // topmost open one not yet asked: closes what it shows the way its own
    // back control does and returns true, or returns false (the default) to
    // pass Back on to the panel below.
    virtual bool OnBack() { return false; }
    // A key of keyboard play (the digits, the arrows, the page keys, Return
    // with no button focused) reached this panel, the topmost open one not yet
    // asked: acts on it and returns true, or returns false (the default) to
    // pass it on to the panel below.
    virtual bool OnKey(Platform::Key) { return false; }

protected:
    // The panel was shown with a parameter (may be empty).
    virtual void OnShow(const std::any& param);
    // The panel was shown with a completion callback and a parameter.
    virtual void OnShow(Callback callback, const std::any& param);
    virtual void OnHide() {}
    // Once, right after the manager created and named the panel.
    virtual void OnInit() {}
    // Once, when the panel's object is first activated.
    virtual void OnAwake() {}
    // When the panel's object is destroyed.
    virtual void OnPanelDestroy() {}

    void Awake() final { OnAwake(); }
    void OnDestroy() final { OnPanelDestroy(); }

private:
    std::string m_UIName;
};

} // namespace Ossel
