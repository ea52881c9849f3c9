/*
 * Keeps a component's hooks paired as its enabled flag and its object's activation change.
 * GameObject calls HandleActivated and HandleDeactivated, SetEnabled covers the flag, and both
 * routes lead to EnableIfDue and DisableIfDue, with m_OnEnableCalled recording which hook ran
 * last. Routines go to the world's runner with this component as owner.
 */
#include "platform/scene/Component.h"

#include "platform/log/Log.h"
#include "platform/scene/World.h"

namespace Platform {

Component::~Component() = default;

RectTransform& Component::Transform() const { return m_Object->Transform(); }

World& Component::GetWorld() const { return m_Object->GetWorld(); }

bool Component::IsActiveAndEnabled() const
{
    return m_Enabled && !m_Destroyed && m_Object != nullptr && m_Object->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled)
{
    if (m_Enabled == enabled) {
        return;
    }
    m_Enabled = enabled;
    // On an inactive object only the flag changes; HandleActivated applies it later.
    if (m_Destroyed || m_Object == nullptr || !m_Object->ActiveInHierarchy()) {
        return;
    }
    if (enabled) {
        EnableIfDue();
    } else {
        DisableIfDue();
    }
}

void Component::HandleActivated()
{
    if (m_Destroyed) {
        return;
    }
    if (!m_Awoken) {
        // Set before the call so that a nested activation from inside Awake cannot run it twice.
        m_Awoken = true;
        Awake();
    }
    EnableIfDue();
}

void Component::HandleDeactivated()
{
    DisableIfDue();
    if (m_RoutineCount > 0) {
        m_Object->GetWorld().Routines().StopAll(this);
    }
}

void Component::EnableIfDue()
{
    // Awake (or an earlier callback) may have changed the state we are acting on.
    if (!m_Enabled || m_OnEnableCalled || m_Destroyed || !m_Object->ActiveInHierarchy()) {
        return;
    }
    // Set before OnEnable so that a SetEnabled(false) inside it finds the flag and gets its
    // OnDisable.
    m_OnEnableCalled = true;
    if (!m_Started) {
        m_Object->GetWorld().QueueStart(*this);
    }
    OnEnable();
}

void Component::DisableIfDue()
{
    if (!m_OnEnableCalled) {
        return;
    }
    m_OnEnableCalled = false;
    OnDisable();
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    // The component's own enabled flag is not checked, so a disabled component can start routines.
    // A refused routine is destroyed unrun along with the parameter.
    if (m_Destroyed || m_Object == nullptr || !m_Object->ActiveInHierarchy()) {
        Log::Warning("Routine not started: object \"{}\" is inactive or destroyed",
                     m_Object != nullptr ? m_Object->Name() : std::string());
        return {};
    }
    return m_Object->GetWorld().Routines().Start(std::move(routine), this);
}

void Component::StopRoutine(const RoutineHandle& handle)
{
    if (m_Object == nullptr) {
        return;
    }
    const auto record = handle.Record().lock();
    // Handles to routines of other owners are ignored.
    if (record != nullptr && record->owner == this) {
        m_Object->GetWorld().Routines().Stop(handle);
    }
}

void Component::StopAllRoutines()
{
    if (m_Object != nullptr) {
        m_Object->GetWorld().Routines().StopAll(this);
    }
}

} // namespace Platform
