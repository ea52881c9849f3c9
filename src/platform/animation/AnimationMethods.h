#pragma once

#include <functional>
#include <map>
#include <string>

namespace Platform {

// Mixed into a component to receive animation events by method name and to
// expose floats to animation clips ("float.NAME" bindings). The component
// registers its methods and fields, usually in its constructor or Awake.
class AnimationMethods {
public:
    virtual ~AnimationMethods() = default;

    // Calls the method registered under that name; false when there is none.
    bool InvokeAnimationMethod(const std::string& name)
    {
        auto it = methods_.find(name);
        if (it == methods_.end()) return false;
        it->second();
        return true;
    }
    // The float registered under that name, or null.
    float* AnimatedFloat(const std::string& name)
    {
        auto it = floats_.find(name);
        return it == floats_.end() ? nullptr : it->second;
    }

protected:
    void RegisterAnimationMethod(const std::string& name, std::function<void()> method)
    {
        methods_[name] = std::move(method);
    }
    // The field must live as long as the component.
    void RegisterAnimatedFloat(const std::string& name, float* field) { floats_[name] = field; }

private:
    std::map<std::string, std::function<void()>> methods_;
    std::map<std::string, float*> floats_;
};

} // namespace Platform
