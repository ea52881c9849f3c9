/*
 * Turns a JSON script into settings and a list of steps, then plays the steps in order against a
 * host. Run hands a step to Perform, which picks the action by the first key it recognises,
 * delivers input, runs frames so that the game reacts, and returns one JSON line. Pointer steps
 * look their objects up by path and send positions, not objects, so the event system decides what
 * is hit. A quit signal is checked between steps; once it is raised, the rest of the script is
 * dropped and the host quits.
 */
#include "platform/headless/ScriptPlayer.h"

#include <algorithm>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <unistd.h>

#include "platform/core/QuitSignals.h"
#include "platform/headless/ObjectPath.h"
#include "platform/headless/ScriptHost.h"
#include "platform/input/EventSystem.h"
#include "platform/log/Log.h"
#include "platform/log/RecordingLogSink.h"
#include "platform/scene/World.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/UiSpace.h"

namespace Platform {
namespace {

using nlohmann::json;

constexpr double kFrame = 1.0 / 60.0;

// The result of a lookup. An object that was found but cannot be used is set together with an
// error, so input steps must test `error`, not `object`.
struct Target {
    GameObject* object = nullptr;
    Vector2 centre;
    std::string error;
};

// Finds the object through the host's panels and takes the centre of its bounds as the point to
// aim at. With mustBeUsable, an inactive object or a button that is not interactable is refused
// before any input goes out. A dump and the end of a drag pass false: the one reports inactive
// objects, the other needs just a place.
Target Locate(ScriptHost& host, const json& pathValue, bool mustBeUsable)
{
    Target t;
    if (!pathValue.is_string()) {
        t.error = "a path must be a text";
        return t;
    }
    const std::string path = pathValue.get<std::string>();
    t.object = ObjectPath::Resolve(path, [&](const std::string& name) { return host.FindPanel(name); });
    if (!t.object) {
        t.error = "not found: " + path;
        return t;
    }
    if (mustBeUsable) {
        if (!t.object->ActiveInHierarchy()) {
            t.error = "not active: " + path;
            return t;
        }
        // The search goes up the parents, so a path to a label inside a disabled button is refused
        // too. An object without a button passes.
        if (const Button* button = t.object->GetComponentInParent<Button>(); button && !button->IsInteractable()) {
            t.error = "not interactable: " + path;
            return t;
        }
    }
    // Something else may cover this point. The event system then gives the input to what lies
    // there, as it would for a real tap.
    t.centre = UiSpace::Bounds(UiSpace::Of(t.object->Transform())).Center();
    return t;
}

struct NamedKey {
    const char* name;
    Key key;
    bool shift;
};

// The names a "key" step accepts, compared exactly, case included. Shift belongs to the name, so a
// combination needs a row of its own. The error text for unknown keys is built from this table, so
// a new row shows up there as well.
constexpr NamedKey kKeys[] = {
    {"Escape", Key::Back, false},       {"F11", Key::ToggleFullscreen, false},
    {"Return", Key::Return, false},     {"Tab", Key::Tab, false},
    {"Shift+Tab", Key::Tab, true},      {"Up", Key::Up, false},
    {"Down", Key::Down, false},         {"Left", Key::Left, false},
    {"Right", Key::Right, false},       {"PageUp", Key::PageUp, false},
    {"PageDown", Key::PageDown, false}, {"Home", Key::Home, false},
    {"End", Key::End, false},           {"1", Key::Digit1, false},
    {"2", Key::Digit2, false},
};

// Sets just the key and shift of the event; its kind is left to the caller. An unknown name leaves
// the event untouched.
bool KeyNamed(const std::string& name, InputEvent& event)
{
    for (const NamedKey& k : kKeys) {
        if (name == k.name) {
            event.key = k.key;
            event.shift = k.shift;
            return true;
        }
    }
    return false;
}

std::string KeyNames()
{
    std::string names;
    for (const NamedKey& k : kKeys) names += (names.empty() ? "" : ", ") + std::string(k.name);
    return names;
}

// The path of an object from its root, names joined by "/".
std::string PathOf(const GameObject& object)
{
    std::string path = object.Name();
    // Built from the object upwards, each parent put in front: C under B under the root A gives
    // "C", "B/C", then "A/B/C".
    for (const GameObject* o = object.Parent(); o != nullptr; o = o->Parent()) path = o->Name() + "/" + path;
    return path;
}

// The pointer id keeps its default, so the down, moves and up of a step belong to the same
// pointer.
InputEvent Pointer(InputEvent::Kind kind, Vector2 at)
{
    InputEvent e;
    e.kind = kind;
    e.position = at;
    return e;
}

// The order matters: an input field answers with its own text before the texts inside it are
// considered, and the object's own text comes before a child's. Without any text the result is a
// JSON null, which a reader can tell from an empty text.
json TextOf(const GameObject& object)
{
    if (const auto* field = object.GetComponent<InputField>()) return field->GetText();
    if (const auto* text = object.GetComponent<Text>()) return text->GetText();
    if (const auto* text = object.GetComponentInChildren<Text>(true)) return text->GetText();
    return nullptr;
}

// Whether lines of the text fall below its rectangle and are cut away: what
// a player sees as a sentence that stops short.
bool TextClipped(const Text& text)
{
    // Other overflow modes do not cut lines away, so they are not measured. The half unit of slack
    // below absorbs rounding: in a rectangle 40 high, a text of 40.4 passes and one of 41 counts
    // as clipped.
    if (text.VerticalOverflow() != VerticalWrap::Truncate) return false;
    return text.GetLayoutSizes().preferredHeight > text.Transform().LocalRect().height + 0.5f;
}

// Throws rather than returning an error so that it can stand inside an expression; Perform catches
// the exception and makes it the step's error. Zero is accepted, and `what` names the key in the
// message.
double Seconds(const json& value, const char* what)
{
    if (!value.is_number() || value.get<double>() < 0)
        throw std::invalid_argument(std::string(what) + " must be a number of seconds");
    return value.get<double>();
}

// Waits until the terminal has a line or a quit signal came; a signal that
// lands just before a blocking read would otherwise wait for input forever.
bool WaitForLine(std::istream& in)
{
    // Only standard input has the descriptor polled below; another stream is read straight away.
    if (&in != &std::cin) return true;
    pollfd terminal{STDIN_FILENO, POLLIN, 0};
    while (!QuitSignals::Raised()) {
        // Wakes after at most 100 ms to look at the signals again. A result other than 0 means
        // input, the end of input or a failed poll, for instance one interrupted by a signal, so
        // the flag is read once more before a read is allowed.
        if (::poll(&terminal, 1, 100) != 0) return !QuitSignals::Raised();
    }
    return false;
}

} // namespace

// Checks the head of the script and that the steps are a list. The steps themselves are checked
// when they are performed, so a malformed one costs its own line and not the whole script.
Result<ScriptPlayer> ScriptPlayer::FromText(const std::string& text)
{
    // With exceptions turned off, broken JSON comes back as a discarded value, which the next line
    // tests.
    json script = json::parse(text, nullptr, false);
    if (script.is_discarded()) return Error{"script: not valid JSON"};
    if (!script.is_object()) return Error{"script: must be a JSON object"};
    if (!script.contains("steps") || !script["steps"].is_array()) return Error{"script: \"steps\" must be a list"};
    ScriptPlayer player;
    // A missing key counts as success and keeps the default from ScriptSettings; a key that is
    // present with another type fails.
    auto text_of = [&](const char* key, std::string& out) -> bool {
        if (!script.contains(key)) return true;
        if (!script[key].is_string()) return false;
        out = script[key].get<std::string>();
        return true;
    };
    if (!text_of("storage", player.settings_.storage) || !text_of("content", player.settings_.content) ||
        !text_of("system_language", player.settings_.systemLanguage) ||
        !text_of("wall_start", player.settings_.wallStart))
        return Error{"script: storage, content, system_language and wall_start must be texts"};
    if (script.contains("window")) {
        const json& w = script["window"];
        // The order of the tests matters: the size is known before the elements are read, and the
        // type before get<int>, which would throw on a text. Both sides may be 16 to 8192, limits
        // included.
        if (!w.is_array() || w.size() != 2 || !w[0].is_number_integer() || !w[1].is_number_integer() ||
            w[0].get<int>() < 16 || w[1].get<int>() < 16 || w[0].get<int>() > 8192 || w[1].get<int>() > 8192)
            return Error{"script: \"window\" must be [width, height] in pixels"};
        player.settings_.windowWidth = w[0].get<int>();
        player.settings_.windowHeight = w[1].get<int>();
    }
    if (script.contains("render")) {
        const json& render = script["render"];
        // A JSON value of another type compares unequal to a text, so a number or null ends in the
        // error branch as well.
        if (render == "every_frame") {
            player.settings_.drawEveryFrame = true;
        } else if (render == "screenshots") {
            player.settings_.drawEveryFrame = false;
        } else {
            return Error{"script: \"render\" must be \"every_frame\" or \"screenshots\""};
        }
    }
    for (const json& step : script["steps"]) player.steps_.push_back(step);
    return player;
}

Result<ScriptPlayer> ScriptPlayer::FromFile(const std::string& path)
{
    std::ifstream in(path);
    if (!in) return Error{"script: cannot read " + path};
    std::stringstream text;
    // An empty file is passed on as empty text and is then reported as invalid JSON.
    text << in.rdbuf();
    return FromText(text.str());
}

// The order of the branches decides when a step holds several action keys: the first match runs,
// the others are ignored. An action that succeeds falls through to "ok": true at the end; a dump
// returns its own line without it.
nlohmann::ordered_json ScriptPlayer::Perform(ScriptHost& host, const json& step, int index, RecordingLogSink& log)
{
    nlohmann::ordered_json line;
    line["step"] = index;
    // Returns the line as filled so far, so an error still carries its step number.
    auto fail = [&](const std::string& error) {
        line["error"] = error;
        return line;
    };
    if (!step.is_object() || step.empty()) return fail("a step must be an object with one action");
    try {
        if (step.contains("frames")) {
            if (!step["frames"].is_number_integer() || step["frames"].get<long long>() < 0)
                return fail("frames must be a count");
            // Whole frames, one by one, unlike run_s, where the host may choose longer steps. A
            // count of 0 runs nothing, and a quit signal ends the loop early; both still report
            // ok.
            for (long long i = 0; i < step["frames"].get<long long>() && !QuitSignals::Raised(); ++i)
                host.RunFrame(kFrame);
        } else if (step.contains("run_s")) {
            host.RunSeconds(Seconds(step["run_s"], "run_s"));
        } else if (step.contains("blur_s")) {
            // Read before the focus goes: a bad value throws here and cannot leave the game
            // unfocused. The minimise and away steps keep the same order.
            const double blurred = Seconds(step["blur_s"], "blur_s");
            host.SetFocus(false);
            host.RunSeconds(blurred);
            host.SetFocus(true);
            // Gives the game one frame to react to the focus before the next step looks at it.
            host.RunFrame(kFrame);
        } else if (step.contains("minimise_s")) {
            // As a window manager reports it: focus goes, then the window; back in the other order.
            const double minimised = Seconds(step["minimise_s"], "minimise_s");
            host.SetFocus(false);
            host.SetVisible(false);
            host.RunSeconds(minimised);
            host.SetVisible(true);
            host.SetFocus(true);
            host.RunFrame(kFrame);
        } else if (step.contains("away_s")) {
            const double away = Seconds(step["away_s"], "away_s");
            host.SetFocus(false);
            // The clock moves while the focus is lost and no frame runs in between, so the game
            // meets the whole absence at once when it gets the focus back. A blur, in contrast,
            // keeps running frames.
            host.MoveWallClock(away);
            host.SetFocus(true);
            host.RunFrame(kFrame);
        } else if (step.contains("pause")) {
            // Run waits once this step's line is out.
        } else if (step.contains("relaunch")) {
            std::string error;
            if (!host.Relaunch(error)) return fail(error);
        } else if (step.contains("tap")) {
            Target t = Locate(host, step["tap"], true);
            if (!t.error.empty()) return fail(t.error);
            host.Deliver(Pointer(InputEvent::Kind::PointerDown, t.centre));
            // A frame between down and up lets the game run once with the button held. The up goes
            // to the same point even if the object moved meanwhile; the click then depends on what
            // lies there.
            host.RunFrame(kFrame);
            host.Deliver(Pointer(InputEvent::Kind::PointerUp, t.centre));
            host.RunFrame(kFrame);
        } else if (step.contains("press")) {
            Target t = Locate(host, step["press"], true);
            if (!t.error.empty()) return fail(t.error);
            // Read before the pointer goes down, so a bad hold_s leaves nothing pressed. Without
            // it the hold lasts half a second.
            const double hold = step.contains("hold_s") ? Seconds(step["hold_s"], "hold_s") : 0.5;
            host.Deliver(Pointer(InputEvent::Kind::PointerDown, t.centre));
            host.RunSeconds(hold);
            host.Deliver(Pointer(InputEvent::Kind::PointerUp, t.centre));
            host.RunFrame(kFrame);
        } else if (step.contains("drag")) {
            const json& d = step["drag"];
            if (!d.is_object() || !d.contains("from") || !d.contains("to")) return fail("drag needs from and to");
            Target from = Locate(host, d["from"], true);
            if (!from.error.empty()) return fail(from.error);
            Target to = Locate(host, d["to"], false);
            if (!to.error.empty()) return fail(to.error);
            const double seconds = d.contains("s") ? Seconds(d["s"], "s") : 0.3;
            // Rounded to the nearest frame: 0.3 s gives 18.5, cut to 18. A drag of 0 s still gets
            // one frame, which also keeps the division below from dividing by zero.
            const int frames = std::max(1, static_cast<int>(seconds / kFrame + 0.5));
            host.Deliver(Pointer(InputEvent::Kind::PointerDown, from.centre));
            host.RunFrame(kFrame);
            for (int i = 1; i <= frames; ++i) {
                // Counting from 1 makes the last fraction exactly 1, so the pointer reaches the
                // target before it is let go. With 18 frames the first move covers 1/18 of the
                // way.
                const float f = static_cast<float>(i) / static_cast<float>(frames);
                host.Deliver(Pointer(InputEvent::Kind::PointerMove, Vector2::Lerp(from.centre, to.centre, f)));
                host.RunFrame(kFrame);
            }
            host.Deliver(Pointer(InputEvent::Kind::PointerUp, to.centre));
            host.RunFrame(kFrame);
        } else if (step.contains("scroll")) {
            Target t = Locate(host, step["scroll"], true);
            if (!t.error.empty()) return fail(t.error);
            if (!step.contains("by") || !step["by"].is_number()) return fail("scroll needs \"by\": pixels");
            InputEvent wheel = Pointer(InputEvent::Kind::Wheel, t.centre);
            wheel.wheel = step["by"].get<float>();
            host.Deliver(wheel);
            host.RunFrame(kFrame);
        } else if (step.contains("key")) {
            const std::string name = step["key"].is_string() ? step["key"].get<std::string>() : std::string();
            InputEvent key;
            key.kind = InputEvent::Kind::KeyDown;
            if (!KeyNamed(name, key)) return fail("unknown key \"" + name + "\" (" + KeyNames() + ")");
            host.Deliver(key);
            host.RunFrame(kFrame);
        } else if (step.contains("type")) {
            if (!step["type"].is_string()) return fail("type needs a text");
            InputEvent typed;
            typed.kind = InputEvent::Kind::Text;
            typed.text = step["type"].get<std::string>();
            // The whole text goes out as one event to the selected object, so a script taps the
            // field first. With nothing selected the event system drops it, and the step still
            // reports ok.
            host.Deliver(typed);
            host.RunFrame(kFrame);
        } else if (step.contains("screenshot")) {
            if (!step["screenshot"].is_string()) return fail("screenshot needs a file name");
            std::string error;
            if (!host.Screenshot(step["screenshot"].get<std::string>(), error)) return fail(error);
        } else if (step.contains("dump")) {
            const json& paths = step["dump"];
            // The whole list is checked before the line is filled, because each path is read as a
            // text below and becomes a key.
            if (!paths.is_array() ||
                std::any_of(paths.begin(), paths.end(), [](const json& p) { return !p.is_string(); }))
                return fail("dump needs a list of paths");
            line["scene"] = host.GetWorld().Scenes().ActiveScene();
            // The host writes into the line itself; a field it calls "objects", "focus" or "log"
            // is replaced further down.
            host.AddDumpFields(line);
            nlohmann::ordered_json objects = nlohmann::ordered_json::object();
            for (const json& path : paths) {
                Target t = Locate(host, path, false);
                // A missing object is a null entry and not an error, so a script can check that
                // something is gone. A path listed twice fills the same entry again.
                if (!t.object)
                    objects[path.get<std::string>()] = nullptr;
                else {
                    nlohmann::ordered_json entry;
                    entry["text"] = TextOf(*t.object);
                    entry["active"] = t.object->ActiveInHierarchy();
                    const Rect bounds = UiSpace::Bounds(UiSpace::Of(t.object->Transform()));
                    entry["rect"] = {bounds.x, bounds.y, bounds.width, bounds.height};
                    // What the text draws: no glyphs where its font is missing.
                    const Text* text = t.object->GetComponent<Text>();
                    if (text == nullptr) text = t.object->GetComponentInChildren<Text>(true);
                    // The glyph count may come from a child's text, whereas "clipped" is given
                    // only for a text on the object itself.
                    if (text != nullptr) entry["glyphs"] = text->Layout().glyphs.size();
                    if (const auto* own = t.object->GetComponent<Text>()) entry["clipped"] = TextClipped(*own);
                    objects[path.get<std::string>()] = entry;
                }
            }
            line["objects"] = objects;
            const EventSystem* events = EventSystem::Current();
            // Focused leaves out a button that is covered or hidden, so this names what Return
            // would press now, or null.
            GameObject* focused = events != nullptr ? events->Focused() : nullptr;
            line["focus"] = focused != nullptr ? json(PathOf(*focused)) : json(nullptr);
            json lines = json::array();
            // Information and debug lines are dropped here; warnings and worse stay.
            for (const LogLine& l : log.Take())
                if (l.level >= spdlog::level::warn) lines.push_back(l.text);
            line["log"] = lines;
            return line;
        } else {
            // The step has at least one key, since empty ones were refused at the top. Keys are
            // sorted, so this is the first by alphabet and not by its place in the script.
            return fail("unknown step " + step.begin().key());
        }
    } catch (const std::invalid_argument& e) {
        // A bad duration arrives here and costs this step alone. Other kinds of exception pass
        // through to Run and end the script.
        return fail(e.what());
    }
    line["ok"] = true;
    return line;
}

int ScriptPlayer::Run(ScriptHost& host, std::ostream& out, std::istream& in)
{
    auto log = std::make_shared<RecordingLogSink>();
    // The bare message, without time or level, which would differ between runs.
    log->set_pattern("%v");
    Log::AddSink(log);
    int status = 0;
    try {
        for (std::size_t i = 0; i < steps_.size(); ++i) {
            // Flushed at once, so that a harness sees the line before a pause begins and keeps it
            // if a later step takes the process down.
            out << Perform(host, steps_[i], static_cast<int>(i), *log).dump() << "\n" << std::flush;
            if (steps_[i].is_object() && steps_[i].contains("pause")) {
                std::string ignored;
                // What the line says does not matter, and the end of input lets the script go on
                // too. After a signal nothing is read.
                if (WaitForLine(in)) std::getline(in, ignored);
            }
            // Tested after the step, so the one that was running when the signal came still has
            // its line.
            if (QuitSignals::Raised()) break;
        }
        nlohmann::ordered_json end;
        end["end"] = true;
        // Counted before the quit below, so frames the host might run while quitting are not
        // included.
        end["frames"] = host.FrameCount();
        if (QuitSignals::Raised()) {
            // Told to quit from outside: the rest of the script is the player's time away.
            host.Quit();
            end["quit"] = "signal";
        }
        out << end.dump() << "\n";
    } catch (const std::exception& e) {
        // This line takes the place of the end line, and the host is not told to quit on this
        // path.
        out << json{{"error", e.what()}}.dump() << "\n";
        status = 3;
    }
    // Reached after a normal end and after a caught exception, so the sink does not go on
    // recording once Run is over.
    Log::RemoveSink(log);
    return status;
}

} // namespace Platform
