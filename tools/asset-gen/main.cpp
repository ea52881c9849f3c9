// ossel-asset-gen: regenerates the game's music, sound effects, story pictures,
// sprites, icons and rune face into the content folder. Every asset comes from fixed seeds
// (the rune face from the installed Debian font it is made of), so a run on an
// unchanged generator rewrites the committed files byte for byte.
//
//   ossel-asset-gen CONTENT_DIR [music|effects|pictures|sprites|icons|fonts]...

#include "audio/AudioFile.h"
#include "audio/SoundEffects.h"
#include "audio/Tracks.h"
#include "font/RuneFont.h"
#include "image/Icons.h"
#include "image/Pictures.h"
#include "image/PngFile.h"
#include "image/Sprites.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr int kSampleRate = 44100;
constexpr double kVorbisQuality = 0.3;

// Takes the size from the disk, so the file must be completely written by then; file_size throws
// if it is not there, which ends the run through main's handler. The cast matches what %ju
// expects.
void Report(const fs::path& path)
{
    std::printf("  %s (%ju bytes)\n", path.generic_string().c_str(), static_cast<uintmax_t>(fs::file_size(path)));
}

void MakeMusic(const fs::path& content)
{
    // Like the other steps, this one creates its folder if needed and accepts one that exists, so
    // it works on an empty content folder as well as on a filled one.
    fs::path dir = content / "bundles" / "audio";
    fs::create_directories(dir);
    for (const AssetGen::Track& track : AssetGen::ComposeTracks(kSampleRate)) {
        fs::path path = dir / (track.Name + ".ogg");
        AssetGen::WriteOggVorbis(path.string(), track.Audio, kVorbisQuality);
        Report(path);
    }
}

void MakeEffects(const fs::path& content)
{
    fs::path dir = content / "Effects";
    fs::create_directories(dir);
    for (const AssetGen::SoundEffect& effect : AssetGen::MakeSoundEffects(kSampleRate)) {
        fs::path path = dir / (effect.Name + ".wav");
        AssetGen::WriteWav(path.string(), effect.Audio);
        Report(path);
    }
}

void MakePictures(const fs::path& content)
{
    fs::path dir = content / "bundles" / "cg";
    fs::create_directories(dir);
    // Picture numbers start at 1 and include kPictureCount; the number is also the file name, so
    // the first is 1.png.
    for (int id = 1; id <= AssetGen::kPictureCount; ++id) {
        fs::path path = dir / (std::to_string(id) + ".png");
        AssetGen::WritePng(path.string(), AssetGen::PaintPicture(id), false);
        Report(path);
    }
}

void MakeSprites(const fs::path& content)
{
    fs::path dir = content / "bundles" / "sprite";
    fs::create_directories(dir);
    for (const AssetGen::Sprite& sprite : AssetGen::PaintSprites()) {
        fs::path path = dir / (sprite.Name + ".png");
        // Sprites choose their alpha channel one by one, whereas pictures are written without one
        // and icons with one.
        AssetGen::WritePng(path.string(), sprite.Image, sprite.Alpha);
        Report(path);
    }
}

// The icon of the desktop's menus and notifications, at every size of the
// hicolor theme; `make install` puts them there.
void MakeIcons(const fs::path& content)
{
    fs::path dir = content / "icons";
    fs::create_directories(dir);
    for (const AssetGen::Icon& icon : AssetGen::PaintIcons()) {
        // The size is part of the name, so two icons of the same size would overwrite each other.
        fs::path path = dir / ("ossel-" + std::to_string(icon.Size) + ".png");
        AssetGen::WritePng(path.string(), icon.Image, true);
        Report(path);
    }
}

// From the fonts-junicode package (scripts/deps.txt); its licence allows derived fonts
// under the same licence (content/fonts/LICENSES.md).
constexpr const char* kRuneSource = "/usr/share/fonts/opentype/junicode/JunicodeTwoBeta-Regular.otf";

// Reads the whole source font into memory, derives the rune face from it and writes that out. The
// source is opened before the folder is created, so a missing package stops this step before it
// changes anything.
void MakeFonts(const fs::path& content)
{
    std::ifstream in(kRuneSource, std::ios::binary);
    if (!in) {
        throw std::runtime_error(std::string("cannot read ") + kRuneSource + " (is fonts-junicode installed?)");
    }
    // The stream buffer iterators copy raw bytes; formatted reading would skip those that look
    // like white space.
    const AssetGen::Bytes source{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const AssetGen::Bytes font = AssetGen::MakeRuneFont(source, {"Larkspur Runes", "LarkspurRunes-Regular"});
    fs::path dir = content / "bundles" / "font";
    fs::create_directories(dir);
    fs::path path = dir / "larkspur2-regular.otf";
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(font.data()), static_cast<std::streamsize>(font.size()));
    // One test covers both failures: if the file could not be opened, the stream is already in a
    // failed state and the write does nothing.
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
    // Closing hands the buffered bytes to the file; without it Report could print too small a
    // size.
    out.close();
    Report(path);
}

} // namespace

// Returns 0 on success, 1 when a step throws and 2 for bad arguments. The first argument is taken
// as the folder whatever it says: given only "music", the program makes all groups in a folder of
// that name.
int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s CONTENT_DIR [music|effects|pictures|sprites|icons|fonts]...\n", argv[0]);
        return 2;
    }
    fs::path content = argv[1];
    // A set, so a group named twice is made once. The order on the command line has no effect,
    // because the steps run in the order of the table below.
    std::set<std::string> wanted;
    for (int i = 2; i < argc; ++i) {
        wanted.insert(argv[i]);
    }
    const std::pair<const char*, void (*)(const fs::path&)> steps[] = {
        {"music", MakeMusic},     {"effects", MakeEffects}, {"pictures", MakePictures},
        {"sprites", MakeSprites}, {"icons", MakeIcons},     {"fonts", MakeFonts}};
    // Checks all names before any step runs, so a misspelt last argument does not leave some
    // groups already rewritten.
    for (const std::string& name : wanted) {
        bool known = false;
        for (const auto& step : steps) {
            known = known || name == step.first;
        }
        if (!known) {
            std::fprintf(stderr, "unknown asset group: %s\n", name.c_str());
            return 2;
        }
    }
    try {
        for (const auto& [name, make] : steps) {
            // An empty set means that no group was named, and then every step runs.
            if (!wanted.empty() && wanted.count(name) == 0) {
                continue;
            }
            // The steady clock keeps the measured time right even if the system time is changed
            // during a step.
            auto begin = std::chrono::steady_clock::now();
            std::printf("%s:\n", name);
            make(content);
            double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
            std::printf("  done in %.1f s\n", seconds);
        }
    } catch (const std::exception& e) {
        // The first failure ends the run: later steps are not started, and files already written
        // stay in place.
        std::fprintf(stderr, "asset generation failed: %s\n", e.what());
        return 1;
    }
    return 0;
}
