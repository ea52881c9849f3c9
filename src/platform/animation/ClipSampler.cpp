/*
 * Turns a clip and a time into values keyed by child path and property, mixes two such sets, and
 * writes a set to an object and its children. Keeping these steps apart lets a player blend two
 * clips before anything on the object changes. Events take a separate path, straight to the
 * components' registered methods. A target, property or receiver that cannot be found is logged
 * and skipped, and the rest still goes ahead.
 */
#include "platform/animation/ClipSampler.h"

#include <set>

#include "platform/animation/AnimationMethods.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/AlphaGroup.h"
#include "platform/widgets/Graphic.h"

namespace Platform {
namespace {

// Reads the whole colour and writes it back with one part changed, so the other parts survive.
// False means there is no graphic or no such part.
bool SetColorPart(Graphic* graphic, char part, float value)
{
    if (!graphic) return false;
    Color c = graphic->GetColor();
    switch (part) {
    case 'r':
        c.r = value;
        break;
    case 'g':
        c.g = value;
        break;
    case 'b':
        c.b = value;
        break;
    case 'a':
        c.a = value;
        break;
    default:
        return false;
    }
    graphic->SetColor(c);
    return true;
}

// Returns false when the target cannot take the property, which Apply reports. Setting one axis
// rereads the others, so bindings for x and y can follow one another without undoing each other.
bool ApplyOne(GameObject& target, const std::string& property, float value)
{
    RectTransform& t = target.Transform();
    if (property == "position.x")
        t.SetAnchoredPosition({value, t.AnchoredPosition().y});
    else if (property == "position.y")
        t.SetAnchoredPosition({t.AnchoredPosition().x, value});
    else if (property == "size.x")
        t.SetSizeDelta({value, t.SizeDelta().y});
    else if (property == "size.y")
        t.SetSizeDelta({t.SizeDelta().x, value});
    else if (property == "scale.x")
        t.SetLocalScale({value, t.LocalScale().y, t.LocalScale().z});
    else if (property == "scale.y")
        t.SetLocalScale({t.LocalScale().x, value, t.LocalScale().z});
    else if (property == "rotation.z")
        t.SetLocalEulerAngles({t.LocalEulerAngles().x, t.LocalEulerAngles().y, value});
    else if (property == "active")
        target.SetActive(value > 0.5f);
    else if (property == "alpha") {
        if (auto* group = target.GetComponent<AlphaGroup>())
            group->SetAlpha(value);
        else
            return SetColorPart(target.GetComponent<Graphic>(), 'a', value);
    } else if (property.size() == 7 && property.starts_with("color.")) {
        // The size test makes index 6 valid; for "color.g" it is the g.
        return SetColorPart(target.GetComponent<Graphic>(), property[6], value);
    } else if (property.starts_with("material.")) {
        auto* graphic = target.GetComponent<Graphic>();
        if (!graphic || !graphic->GetMaterial()) return false;
        graphic->GetMaterial()->SetFloat(property.substr(9), value);
    } else if (property.starts_with("float.")) {
        const std::string name = property.substr(6);
        // The first live component that registered the name gets the value; others with the same
        // name are left alone.
        for (const auto& component : target.Components()) {
            auto* methods = dynamic_cast<AnimationMethods*>(component.get());
            if (!methods || component->IsDestroyed()) continue;
            if (float* field = methods->AnimatedFloat(name)) {
                *field = value;
                return true;
            }
        }
        return false;
    } else {
        return false;
    }
    return true;
}

// Apply can run every frame, so a repeated problem would flood the log. The key uses the object's
// name, so objects that share a name also share one report.
void ReportOnce(const GameObject& root, const std::string& what)
{
    static std::set<std::string> reported;
    const std::string key = root.Name() + "|" + what;
    if (reported.insert(key).second) Log::Warning("animation: \"{}\" has no {}", root.Name(), what);
}

} // namespace

void ClipSampler::Sample(const AnimationClip& clip, float time, Values& out)
{
    // Adds to what out already holds. If two bindings name the same path and property, the later
    // one wins.
    for (const auto& binding : clip.Bindings()) out[{binding.path, binding.property}] = binding.curve.Evaluate(time);
}

// Values found in both sets are interpolated: 10 to 20 at weight 0.25 gives 12.5. A value found in
// only one set is taken in full, whatever the weight.
ClipSampler::Values ClipSampler::Blend(const Values& from, const Values& to, float weight)
{
    Values result = from;
    for (const auto& [key, value] : to) {
        auto it = from.find(key);
        result[key] = it == from.end() ? value : it->second + (value - it->second) * weight;
    }
    return result;
}

void ClipSampler::Apply(GameObject& root, const Values& values)
{
    for (const auto& [key, value] : values) {
        // An empty path means the root object itself.
        GameObject* target = key.first.empty() ? &root : root.Find(key.first);
        if (!target) {
            ReportOnce(root, "child \"" + key.first + "\" to animate");
            continue;
        }
        if (!ApplyOne(*target, key.second, value)) ReportOnce(root, "animatable \"" + key.second + "\"");
    }
}

void ClipSampler::FireEvents(GameObject& root, const AnimationClip& clip, float from, float to, bool includeEnd)
{
    // Copies: a handler may add events to the clip or components to the object.
    const std::vector<AnimationEvent> events = clip.Events();
    // These pointers do not own the components; one destroyed by an earlier handler is skipped
    // below.
    std::vector<Component*> components;
    for (const auto& c : root.Components()) components.push_back(c.get());
    for (const AnimationEvent& event : events) {
        // The end is normally left out, so steps 0 to 0.5 and 0.5 to 1 fire an event at 0.5 once.
        // Callers include it at the end of a clip, where no following step would pick it up.
        const bool inside = (event.time >= from && event.time < to) || (includeEnd && event.time == to);
        if (!inside) continue;
        bool handled = false;
        for (Component* component : components) {
            if (component->IsDestroyed()) continue;
            // Every component that registered the method is called, not just the first.
            if (auto* methods = dynamic_cast<AnimationMethods*>(component))
                handled |= methods->InvokeAnimationMethod(event.functionName);
        }
        if (!handled) ReportOnce(root, "receiver for animation event \"" + event.functionName + "\"");
    }
}

} // namespace Platform
