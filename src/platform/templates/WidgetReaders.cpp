/*
 * Teaches the template library to build the stock widgets. RegisterWidgetReaders stores a reader
 * for each JSON type name; the library later calls it with the object, the JSON description and
 * itself, and the reader adds the component and fills it. Fields handles single values with a
 * fallback and a warning, ReadGraphic the part shared by drawable widgets, and the clip readers
 * serve both animation components. Readers keep no state between calls, and pictures and fonts are
 * asked from the library's assets, which may be absent.
 */
#include "platform/templates/WidgetReaders.h"

#include <string>

#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/log/Log.h"
#include "platform/render/ColorMath.h"
#include "platform/render/ShaderLibrary.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scroll/RecyclingScroller.h"
#include "platform/templates/TemplateAssets.h"
#include "platform/text/Font.h"
#include "platform/widgets/AlphaGroup.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/ContentSizeFitter.h"
#include "platform/widgets/GridLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/LayoutElement.h"
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/RawImage.h"
#include "platform/widgets/RectMask.h"
#include "platform/widgets/Text.h"

namespace Platform {
namespace {

using nlohmann::json;

// Field readers: a missing field keeps the default, a wrong one is logged.
struct Fields {
    // Used only for its name in warnings; the readers set the values on the component themselves.
    GameObject& object;
    // Borrowed, so a Fields must not outlive the description it was made from. If the node is not
    // a JSON object, contains is false for any key and the getters return their fallbacks.
    const json& node;
    // Prefix for messages: with type Text, a bad fontSize on an object called Title logs
    // "templates: Title: Text.fontSize must be a number".
    const char* type;

    void Warn(const char* key, const char* expected) const
    {
        Log::Warning("templates: {}: {}.{} must be {}", object.Name(), type, key, expected);
    }
    bool Has(const char* key) const { return node.contains(key); }
    float Float(const char* key, float fallback) const
    {
        // Presence has to be tested first: operator[] on a const JSON object has undefined
        // behaviour for a missing key. An explicit null counts as present, so it is warned about
        // instead of passing silently as a default.
        if (!Has(key)) return fallback;
        if (!node[key].is_number()) {
            Warn(key, "a number");
            return fallback;
        }
        return node[key].get<float>();
    }
    bool Bool(const char* key, bool fallback) const
    {
        if (!Has(key)) return fallback;
        if (!node[key].is_boolean()) {
            Warn(key, "true or false");
            return fallback;
        }
        return node[key].get<bool>();
    }
    std::string String(const char* key, const std::string& fallback) const
    {
        if (!Has(key)) return fallback;
        if (!node[key].is_string()) {
            Warn(key, "a text");
            return fallback;
        }
        return node[key].get<std::string>();
    }
    Vector2 Vector(const char* key, Vector2 fallback) const
    {
        if (!Has(key)) return fallback;
        const json& v = node[key];
        // The order of the tests matters: v[0] and v[1] may be indexed only once the value is
        // known to be an array of two.
        if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) {
            Warn(key, "[x, y]");
            return fallback;
        }
        return {v[0].get<float>(), v[1].get<float>()};
    }
    Color ColorValue(const char* key, Color fallback) const
    {
        if (!Has(key)) return fallback;
        // A value that is not a string and a string that does not parse both end as an empty
        // optional, so one warning covers them.
        auto c = node[key].is_string() ? ParseHexColor(node[key].get<std::string>()) : std::nullopt;
        if (!c) {
            Warn(key, "\"#RRGGBB\" or \"#RRGGBBAA\"");
            return fallback;
        }
        return *c;
    }
    // Maps a JSON name to an enum through a table whose length N is deduced from the array. The
    // comparison is exact, so "wrap" matches and "Wrap" does not; a value that is not a string
    // matches no table entry and gives the warning and the fallback.
    template <class Enum, std::size_t N>
    Enum Choice(const char* key, Enum fallback, const std::pair<const char*, Enum> (&choices)[N]) const
    {
        if (!Has(key)) return fallback;
        const std::string value = node[key].is_string() ? node[key].get<std::string>() : std::string();
        for (const auto& [name, e] : choices)
            if (value == name) return e;
        Warn(key, "one of the known names");
        return fallback;
    }
};

// Shared by Text and the layout groups. These names are part of the template format, so renaming
// one makes templates that use it fall back with a warning.
const std::pair<const char*, TextAnchor> kAnchors[] = {
    {"UpperLeft", TextAnchor::UpperLeft},       {"UpperCenter", TextAnchor::UpperCenter},
    {"UpperRight", TextAnchor::UpperRight},     {"MiddleLeft", TextAnchor::MiddleLeft},
    {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
    {"LowerLeft", TextAnchor::LowerLeft},       {"LowerCenter", TextAnchor::LowerCenter},
    {"LowerRight", TextAnchor::LowerRight},
};

// Fills what Image, RawImage and Text have in common. The fallbacks for colour and raycast target
// are the component's present values, so a field left out keeps the widget's own default rather
// than one fixed here.
void ReadGraphic(Graphic& graphic, const Fields& f, TemplateLibrary& library)
{
    graphic.SetColor(f.ColorValue("color", graphic.GetColor()));
    graphic.SetRaycastTarget(f.Bool("raycastTarget", graphic.RaycastTarget()));
    // Returning here leaves whatever material the component already has; SetMaterial is reached
    // only with a description that names a shader.
    if (!f.Has("material")) return;
    const json& m = f.node["material"];
    if (!m.is_object() || !m.contains("shader") || !m["shader"].is_string()) {
        f.Warn("material", "{\"shader\": NAME, ...}");
        return;
    }
    const std::string shader = m["shader"].get<std::string>();
    // An unknown shader is only reported. The material is still created with that name and its
    // properties are still read.
    if (!ShaderLibrary::Instance().Find(shader))
        Log::Warning("templates: {}: shader \"{}\" is not known", f.object.Name(), shader);
    // Each graphic gets a new Material, so two widgets naming the same shader can carry different
    // values.
    auto material = std::make_shared<Material>(shader);
    // A value in floats that is not a number is passed over without a message, and so is a value
    // in vectors that is not an array of four.
    if (m.contains("floats") && m["floats"].is_object())
        for (const auto& [k, v] : m["floats"].items())
            if (v.is_number()) material->SetFloat(k, v.get<float>());
    if (m.contains("vectors") && m["vectors"].is_object())
        for (const auto& [k, v] : m["vectors"].items())
            if (v.is_array() && v.size() == 4)
                material->SetVector(k, {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()});
    if (m.contains("textures") && m["textures"].is_object()) {
        for (const auto& [k, v] : m["textures"].items()) {
            if (!v.is_string()) continue;
            // The library may have been built without assets; that is treated like a texture that
            // was not found.
            auto texture = library.Assets() ? library.Assets()->FindTexture(v.get<std::string>()) : nullptr;
            // A missing texture leaves the property unset: the shader's default look remains.
            if (texture)
                material->SetTexture(k, std::move(texture));
            else
                Log::Warning("templates: {}: texture \"{}\" not found", f.object.Name(), v.get<std::string>());
        }
    }
    graphic.SetMaterial(std::move(material));
}

// Builds a curve from number pairs in file order. Malformed pairs are dropped silently: [[0, 0],
// ["x", 2], [0.5, 1]] gives two keys, {0, 0} and {0.5, 1}. Anything other than an array gives a
// curve with no keys.
AnimationCurve ReadCurve(const json& keys)
{
    std::vector<AnimationCurve::Key> out;
    if (keys.is_array())
        for (const json& k : keys)
            if (k.is_array() && k.size() == 2 && k[0].is_number() && k[1].is_number())
                out.push_back({k[0].get<float>(), k[1].get<float>()});
    return AnimationCurve(std::move(out));
}

// A missing name rejects the clip, because the clip map and the animator states find it by name.
// An absent length or loop flag, or one of the wrong type, is not set, so the clip keeps its own
// default.
std::shared_ptr<AnimationClip> ReadClip(const json& c, const std::string& owner)
{
    if (!c.is_object() || !c.contains("name") || !c["name"].is_string()) {
        Log::Warning("templates: {}: a clip needs a \"name\"", owner);
        return nullptr;
    }
    auto clip = std::make_shared<AnimationClip>(c["name"].get<std::string>());
    if (c.contains("length") && c["length"].is_number()) clip->SetLength(c["length"].get<float>());
    if (c.contains("loop") && c["loop"].is_boolean()) clip->SetLoop(c["loop"].get<bool>());
    // A curve needs its property; the path defaults to empty and missing keys give an empty curve.
    // The temporary that value() returns for the keys lives until the call ends, and ReadCurve
    // copies the numbers out of it.
    if (c.contains("curves") && c["curves"].is_array())
        for (const json& curve : c["curves"])
            if (curve.is_object() && curve.contains("property") && curve["property"].is_string())
                clip->AddBinding({curve.value("path", std::string()), curve["property"].get<std::string>(),
                                  ReadCurve(curve.value("keys", json::array()))});
    // An event counts only with both a numeric time and a function name; others are skipped
    // silently.
    if (c.contains("events") && c["events"].is_array())
        for (const json& e : c["events"])
            if (e.is_object() && e.contains("time") && e["time"].is_number() && e.contains("function") &&
                e["function"].is_string())
                clip->AddEvent({e["time"].get<float>(), e["function"].get<std::string>()});
    return clip;
}

// Collects clips by name, for Animator and Animation alike. Rejected clips are left out, and of
// two clips with the same name the later one replaces the earlier.
std::map<std::string, std::shared_ptr<AnimationClip>> ReadClips(const json& node, const std::string& owner)
{
    std::map<std::string, std::shared_ptr<AnimationClip>> clips;
    if (node.contains("clips") && node["clips"].is_array())
        for (const json& c : node["clips"])
            if (auto clip = ReadClip(c, owner)) clips[clip->Name()] = clip;
    return clips;
}

// Builds a whole controller from the description and only then adds the Animator. Clips are read
// first because states look them up by name; parameters, states and transitions follow, and any of
// these sections may be missing.
void ReadAnimator(GameObject& object, const json& node)
{
    auto controller = std::make_shared<AnimatorController>();
    const auto clips = ReadClips(node, object.Name());
    const std::pair<const char*, AnimatorController::ParameterType> types[] = {
        {"float", AnimatorController::ParameterType::Float},
        {"bool", AnimatorController::ParameterType::Bool},
        {"trigger", AnimatorController::ParameterType::Trigger}};
    if (node.contains("parameters") && node["parameters"].is_array())
        for (const json& p : node["parameters"]) {
            // Each list entry gets its own Fields with the entry as its node, so warnings name the
            // section, as in Animator.parameters.type.
            Fields f{object, p, "Animator.parameters"};
            AnimatorController::Parameter parameter;
            parameter.name = f.String("name", "");
            parameter.type = f.Choice("type", AnimatorController::ParameterType::Float, types);
            parameter.defaultFloat = f.Float("default", 0);
            parameter.defaultBool = p.contains("default") && p["default"].is_boolean() && p["default"].get<bool>();
            // Conditions refer to parameters by name, so an entry without one is dropped.
            if (!parameter.name.empty()) controller->AddParameter(parameter);
        }
    if (node.contains("states") && node["states"].is_array())
        for (const json& s : node["states"]) {
            Fields f{object, s, "Animator.states"};
            AnimatorController::State state;
            state.name = f.String("name", "");
            const std::string clipName = f.String("clip", "");
            if (!clipName.empty()) {
                // States naming the same clip share one object, and the shared pointer keeps it
                // alive after the local map is gone. An unknown clip is logged and the state is
                // still added without it, so transitions to that state keep their target.
                auto it = clips.find(clipName);
                if (it == clips.end())
                    Log::Warning("templates: {}: animator state clip \"{}\" not found", object.Name(), clipName);
                else
                    state.clip = it->second;
            }
            state.speed = f.Float("speed", 1);
            if (!state.name.empty()) controller->AddState(state);
        }
    const std::pair<const char*, AnimatorController::ConditionMode> modes[] = {
        {"if", AnimatorController::ConditionMode::If},
        {"ifNot", AnimatorController::ConditionMode::IfNot},
        {"greater", AnimatorController::ConditionMode::Greater},
        {"less", AnimatorController::ConditionMode::Less},
        {"equals", AnimatorController::ConditionMode::Equals},
        {"notEqual", AnimatorController::ConditionMode::NotEqual}};
    if (node.contains("transitions") && node["transitions"].is_array())
        for (const json& t : node["transitions"]) {
            Fields f{object, t, "Animator.transitions"};
            AnimatorController::Transition transition;
            transition.from = f.String("from", "");
            transition.to = f.String("to", "");
            // The presence of the key switches exit time on: "exitTime": 0.5 gives true and 0.5,
            // while no key gives false and 1.
            transition.hasExitTime = f.Has("exitTime");
            transition.exitTime = f.Float("exitTime", 1);
            transition.duration = f.Float("duration", 0);
            if (t.contains("conditions") && t["conditions"].is_array())
                for (const json& c : t["conditions"]) {
                    Fields cf{object, c, "Animator.conditions"};
                    // A condition that gives only its parameter becomes mode If with threshold 0.
                    transition.conditions.push_back({cf.String("parameter", ""),
                                                     cf.Choice("mode", AnimatorController::ConditionMode::If, modes),
                                                     cf.Float("threshold", 0)});
                }
            // State names are not compared here with the states read above; they go to the
            // controller as written, in file order.
            controller->AddTransition(std::move(transition));
        }
    if (node.contains("default") && node["default"].is_string())
        controller->SetDefaultState(node["default"].get<std::string>());
    // The controller is filled before the component receives it, so the Animator is not handed a
    // half-built one.
    object.AddComponent<Animator>().SetController(std::move(controller));
}

} // namespace

// Called from the TemplateLibrary constructor, before any template can be built. The strings are
// the values a template puts in "type". The lambdas run after this function has returned, so they
// must not capture its locals by reference.
void RegisterWidgetReaders(TemplateLibrary& library)
{
    library.RegisterComponent("Image", [](GameObject& o, const json& n, TemplateLibrary& lib) {
        Fields f{o, n, "Image"};
        auto& image = o.AddComponent<Image>();
        ReadGraphic(image, f, lib);
        const std::string sprite = f.String("sprite", "");
        // No name leaves the sprite untouched, whereas a name that is not found is logged and sets
        // null. RawImage and Text treat their texture and font the same way.
        if (!sprite.empty()) {
            auto found = lib.Assets() ? lib.Assets()->FindSprite(sprite) : nullptr;
            if (!found) Log::Warning("templates: {}: sprite \"{}\" not found", o.Name(), sprite);
            image.SetSprite(std::move(found));
        }
        const std::pair<const char*, Image::Type> types[] = {{"simple", Image::Type::Simple},
                                                             {"filled", Image::Type::Filled}};
        // The key is imageType because "type" in the same JSON object already names the component.
        image.SetType(f.Choice("imageType", Image::Type::Simple, types));
        const std::pair<const char*, Image::FillMethod> methods[] = {{"horizontal", Image::FillMethod::Horizontal},
                                                                     {"vertical", Image::FillMethod::Vertical}};
        image.SetFillMethod(f.Choice("fillMethod", Image::FillMethod::Horizontal, methods));
        // A missing amount means 1; a given one is handed on as written, without clamping here.
        image.SetFillAmount(f.Float("fillAmount", 1));
        image.SetPreserveAspect(f.Bool("preserveAspect", false));
    });
    library.RegisterComponent("RawImage", [](GameObject& o, const json& n, TemplateLibrary& lib) {
        Fields f{o, n, "RawImage"};
        auto& raw = o.AddComponent<RawImage>();
        ReadGraphic(raw, f, lib);
        const std::string texture = f.String("texture", "");
        if (!texture.empty()) {
            auto found = lib.Assets() ? lib.Assets()->FindTexture(texture) : nullptr;
            if (!found) Log::Warning("templates: {}: texture \"{}\" not found", o.Name(), texture);
            raw.SetTexture(std::move(found));
        }
    });
    library.RegisterComponent("Text", [](GameObject& o, const json& n, TemplateLibrary& lib) {
        Fields f{o, n, "Text"};
        auto& text = o.AddComponent<Text>();
        ReadGraphic(text, f, lib);
        text.SetText(f.String("text", ""));
        text.SetFontSize(f.Float("fontSize", 45));
        const std::string font = f.String("font", "");
        if (!font.empty()) {
            auto found = lib.Assets() ? lib.Assets()->FindFont(font) : nullptr;
            if (!found) Log::Warning("templates: {}: font \"{}\" not found", o.Name(), font);
            text.SetFont(std::move(found));
        }
        const std::pair<const char*, FontStyle> styles[] = {{"normal", FontStyle::Normal},
                                                            {"bold", FontStyle::Bold},
                                                            {"italic", FontStyle::Italic},
                                                            {"boldItalic", FontStyle::BoldItalic}};
        text.SetFontStyle(f.Choice("style", FontStyle::Normal, styles));
        text.SetAlignment(f.Choice("alignment", TextAnchor::UpperLeft, kAnchors));
        text.SetLineSpacing(f.Float("lineSpacing", 1));
        text.SetSupportRichText(f.Bool("richText", true));
        const std::pair<const char*, HorizontalWrap> h[] = {{"wrap", HorizontalWrap::Wrap},
                                                            {"overflow", HorizontalWrap::Overflow}};
        // Each direction has its own table because "overflow" maps to a different enum in each.
        // Without these fields the text wraps horizontally and is truncated vertically.
        text.SetHorizontalOverflow(f.Choice("horizontalOverflow", HorizontalWrap::Wrap, h));
        const std::pair<const char*, VerticalWrap> v[] = {{"truncate", VerticalWrap::Truncate},
                                                          {"overflow", VerticalWrap::Overflow}};
        text.SetVerticalOverflow(f.Choice("verticalOverflow", VerticalWrap::Truncate, v));
        text.SetKeepPunctuationOffLineStart(f.Bool("keepPunctuationOffLineStart", false));
    });
    library.RegisterComponent("Button", [](GameObject& o, const json& n, TemplateLibrary&) {
        Fields f{o, n, "Button"};
        o.AddComponent<Button>().SetInteractable(f.Bool("interactable", true));
    });
    library.RegisterComponent("AlphaGroup", [](GameObject& o, const json& n, TemplateLibrary&) {
        Fields f{o, n, "AlphaGroup"};
        auto& group = o.AddComponent<AlphaGroup>();
        group.SetAlpha(f.Float("alpha", 1));
        group.SetInteractable(f.Bool("interactable", true));
        group.SetBlocksRaycasts(f.Bool("blocksRaycasts", true));
    });
    // Reads no fields: listing the component is enough, and the description is ignored.
    library.RegisterComponent("RectMask",
                              [](GameObject& o, const json&, TemplateLibrary&) { o.AddComponent<RectMask>(); });
    // Common reader for horizontal and vertical groups, working through their base class. It is
    // copied into both lambdas below, since they outlive this local.
    auto linear = [](LinearLayoutGroup& g, const Fields& f) {
        const Vector2 lr = f.Vector("paddingLeftRight", {0, 0});
        const Vector2 tb = f.Vector("paddingTopBottom", {0, 0});
        // The two pairs become left, right, top, bottom: paddingLeftRight [10, 20] and
        // paddingTopBottom [5, 8] give {10, 20, 5, 8}.
        g.SetPadding({lr.x, lr.y, tb.x, tb.y});
        g.SetSpacing(f.Float("spacing", 0));
        g.SetChildAlignment(f.Choice("childAlignment", TextAnchor::UpperLeft, kAnchors));
        // The control and force-expand switches default to true, so a template has to write false
        // to turn one off.
        g.SetChildControlWidth(f.Bool("childControlWidth", true));
        g.SetChildControlHeight(f.Bool("childControlHeight", true));
        g.SetChildForceExpandWidth(f.Bool("childForceExpandWidth", true));
        g.SetChildForceExpandHeight(f.Bool("childForceExpandHeight", true));
        g.SetReverseArrangement(f.Bool("reverseArrangement", false));
    };
    library.RegisterComponent("HorizontalLayoutGroup", [linear](GameObject& o, const json& n, TemplateLibrary&) {
        // The temporary Fields lives until the end of the full expression, which covers the whole
        // call.
        linear(o.AddComponent<HorizontalLayoutGroup>(), Fields{o, n, "HorizontalLayoutGroup"});
    });
    library.RegisterComponent("VerticalLayoutGroup", [linear](GameObject& o, const json& n, TemplateLibrary&) {
        linear(o.AddComponent<VerticalLayoutGroup>(), Fields{o, n, "VerticalLayoutGroup"});
    });
    library.RegisterComponent("GridLayoutGroup", [](GameObject& o, const json& n, TemplateLibrary&) {
        Fields f{o, n, "GridLayoutGroup"};
        auto& grid = o.AddComponent<GridLayoutGroup>();
        const Vector2 lr = f.Vector("paddingLeftRight", {0, 0});
        const Vector2 tb = f.Vector("paddingTopBottom", {0, 0});
        grid.SetPadding({lr.x, lr.y, tb.x, tb.y});
        grid.SetCellSize(f.Vector("cellSize", {100, 100}));
        // Spacing is an [x, y] pair here, while the linear groups take one number; a plain number
        // is warned about and becomes {0, 0}.
        grid.SetSpacing(f.Vector("spacing", {0, 0}));
        grid.SetChildAlignment(f.Choice("childAlignment", TextAnchor::UpperLeft, kAnchors));
        const std::pair<const char*, GridLayoutGroup::Constraint> constraints[] = {
            {"flexible", GridLayoutGroup::Constraint::Flexible},
            {"fixedColumnCount", GridLayoutGroup::Constraint::FixedColumnCount},
            {"fixedRowCount", GridLayoutGroup::Constraint::FixedRowCount}};
        // The count is read as a float and truncated, so 3.7 becomes 3. It is passed for flexible
        // too, as 2 when absent.
        grid.SetConstraint(f.Choice("constraint", GridLayoutGroup::Constraint::Flexible, constraints),
                           static_cast<int>(f.Float("constraintCount", 2)));
    });
    library.RegisterComponent("LayoutElement", [](GameObject& o, const json& n, TemplateLibrary&) {
        Fields f{o, n, "LayoutElement"};
        auto& e = o.AddComponent<LayoutElement>();
        // Absent sizes are passed as -1, which keeps them apart from a 0 written in the template.
        // The other size fields below follow the same rule.
        e.SetPreferredWidth(f.Float("preferredWidth", -1));
        e.SetPreferredHeight(f.Float("preferredHeight", -1));
        e.SetMinWidth(f.Float("minWidth", -1));
        e.SetMinHeight(f.Float("minHeight", -1));
        e.SetFlexibleWidth(f.Float("flexibleWidth", -1));
        e.SetFlexibleHeight(f.Float("flexibleHeight", -1));
        e.SetIgnoreLayout(f.Bool("ignoreLayout", false));
    });
    library.RegisterComponent("ContentSizeFitter", [](GameObject& o, const json& n, TemplateLibrary&) {
        Fields f{o, n, "ContentSizeFitter"};
        const std::pair<const char*, ContentSizeFitter::Fit> fits[] = {
            {"unconstrained", ContentSizeFitter::Fit::Unconstrained},
            {"min", ContentSizeFitter::Fit::MinSize},
            {"preferred", ContentSizeFitter::Fit::PreferredSize}};
        auto& fitter = o.AddComponent<ContentSizeFitter>();
        // Each axis is chosen separately from the same table, so a template can fit the height
        // alone and leave the width unconstrained.
        fitter.SetHorizontalFit(f.Choice("horizontalFit", ContentSizeFitter::Fit::Unconstrained, fits));
        fitter.SetVerticalFit(f.Choice("verticalFit", ContentSizeFitter::Fit::Unconstrained, fits));
    });
    library.RegisterComponent("InputField", [](GameObject& o, const json& n, TemplateLibrary&) {
        Fields f{o, n, "InputField"};
        auto& field = o.AddComponent<InputField>();
        // Truncated to a whole number, 0 when absent. The limit is set before the text, so the
        // field already has it when the initial text arrives.
        field.SetCharacterLimit(static_cast<int>(f.Float("characterLimit", 0)));
        field.SetHideMobileInput(f.Bool("hideMobileInput", false));
        field.SetText(f.String("text", ""));
    });
    library.RegisterComponent("RecyclingScroller", [](GameObject& o, const json& n, TemplateLibrary&) {
        Fields f{o, n, "RecyclingScroller"};
        auto& scroller = o.AddComponent<RecyclingScroller>();
        scroller.SetSpacing(f.Float("spacing", 0));
        // The pair is top then bottom: [12, 30] becomes SetPadding(12, 30).
        const Vector2 padding = f.Vector("paddingTopBottom", {0, 0});
        scroller.SetPadding(padding.x, padding.y);
    });
    library.RegisterComponent("Animator", [](GameObject& o, const json& n, TemplateLibrary&) { ReadAnimator(o, n); });
    library.RegisterComponent("Animation", [](GameObject& o, const json& n, TemplateLibrary&) {
        auto& animation = o.AddComponent<Animation>();
        // The map hands the clips over in name order, not file order. ReadClips has already
        // dropped the rejected ones, so no pointer here is null.
        for (auto& [name, clip] : ReadClips(n, o.Name())) animation.AddClip(clip);
        // Set after the clips are added, so the name can refer to one of them; whether it does is
        // not checked here.
        if (n.contains("default") && n["default"].is_string())
            animation.SetDefaultClip(n["default"].get<std::string>());
    });
}

} // namespace Platform
